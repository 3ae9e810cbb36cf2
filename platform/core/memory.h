#pragma once

#include <cstddef>
#include <initializer_list>

namespace platform {

/// The largest block worth asking for: half of the machine's memory. The system grants larger ones
/// too, and then kills the process that uses them.
std::size_t LargestBlock();

/// The product of `extents`, for an array whose size comes from outside. Throws std::bad_alloc if
/// an extent is negative or the array would exceed LargestBlock.
std::size_t CheckedCount(std::size_t elementSize, std::initializer_list<long> extents);

template <class Element>
std::size_t CheckedCount(std::initializer_list<long> extents) {
  return CheckedCount(sizeof(Element), extents);
}

}  // namespace platform
