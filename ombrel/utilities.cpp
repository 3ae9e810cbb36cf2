/*
 * Implements the kernel's helper calls for arithmetic, block allocation, elapsed time and file
 * names. The arithmetic calls only forward to other functions. Text results are built as
 * std::string first and then copied into the caller's buffer, and BuildFileName also probes the
 * disk for a name that is still free.
 */
#include <cstdlib>
#include <string>
#include <string_view>

#include <ombrel/arrays.h>
#include <ombrel/kernel.h>
#include <ombrel/protocol.h>
#include <ombrel/safe_math.h>
#include <platform/core/input_file.h>
#include <platform/core/memory.h>

using namespace ombrel;

namespace {

void CopyOut(char* out, const std::string& text) { out[text.copy(out, text.size())] = '\0'; }

// The strict comparison keeps one byte free for the NUL that CopyOut adds.
void StorePath(char* out, const std::string& path) {
  Require(path.size() < kPathCapacity, kStringTooLong);
  CopyOut(out, path);
}

}  // namespace

void* ombrel::AllocateBlock(long bytes) {
  // Zero gives null as well, since malloc(0) may return either null or a pointer.
  if (bytes <= 0 || static_cast<std::size_t>(bytes) > platform::LargestBlock()) return nullptr;
  return std::malloc(bytes);
}

std::string ombrel::ElapsedText(long hundredths) {
  // Example: 366125 hundredths are 3661 seconds, printed as 01:01:01.25.
  const long seconds = hundredths / 100;
  return platform::Format("%02ld:%02ld:%02ld.%02ld", seconds / 3600, seconds / 60 % 60,
                          seconds % 60, hundredths % 100);
}

double kernel::pow2(double x) { return Square(x); }
double kernel::safepow2(double x) { return SafeSquare(x); }
double kernel::safediv(double a, double b) { return SafeQuotient(a, b); }
double kernel::safemul(double a, double b) { return SafeProduct(a, b); }

void* kernel::SafeAlloc(long size, int /*flag*/, const char* /*variable*/,
                        const char* /*function*/) {
  return AllocateBlock(size);
}

int kernel::FileExists(const char* path) { return platform::InputFile(path).IsOpen() ? 1 : 0; }

int kernel::BuildFileName(char* out, const char* base, int number, const char* ext) {
  constexpr std::size_t kNumberedStemLength = 5;
  constexpr int kLastNumber = 999;
  return Guarded([&] {
    const std::string_view path = base;
    // Without a slash, rfind gives npos, which wraps to 0 and leaves the folder empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    const std::string_view name = path.substr(folder.size());
    // Searched in the name alone, so a point in a folder's name cuts nothing.
    const std::string stem(name.substr(0, name.find('.')));
    if (number == 0) return StorePath(out, folder + stem + ext);

    const std::string start = folder + std::string(platform::Truncate(stem, kNumberedStemLength));
    do {
      // Checked before each attempt, so 999 itself is still tried.
      Require(number <= kLastNumber, kNumberingExhausted);
      StorePath(out, start + platform::Format("%03d", number++) + ext);
    } while (FileExists(out) != 0);
  });
}

void kernel::TimeString(char* out, long hundredths) { CopyOut(out, ElapsedText(hundredths)); }
