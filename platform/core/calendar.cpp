/*
 * Formats local time with ctime_r; a failed conversion yields a lone line end.
 */
#include <array>

#include <platform/core/calendar.h>

namespace platform {

std::string CtimeText(std::time_t time) {
  std::array<char, 32> text{};
  return ctime_r(&time, text.data()) != nullptr ? text.data() : "\n";
}

}  // namespace platform
