/*
 * Bounds block sizes by physical memory and checks element counts against that bound.
 */
#include <unistd.h>

#include <new>

#include <platform/core/memory.h>

namespace platform {

std::size_t LargestBlock() {
  static const std::size_t kBytes = sysconf(_SC_PHYS_PAGES) / 2 * sysconf(_SC_PAGESIZE);
  return kBytes;
}

std::size_t CheckedCount(std::size_t elementSize, std::initializer_list<long> extents) {
  std::size_t count = 1;
  for (const long extent : extents) {
    if (extent < 0 || __builtin_mul_overflow(count, extent, &count)) throw std::bad_alloc();
  }
  // Dividing the limit avoids the overflow that count times elementSize could cause.
  if (count > LargestBlock() / elementSize) throw std::bad_alloc();
  return count;
}

}  // namespace platform
