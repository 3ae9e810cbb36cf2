#pragma once

#include <ctime>
#include <string>

namespace platform {

/// The calendar time in whole seconds.
inline std::time_t Now() { return std::time(nullptr); }

/// The local time as ctime prints it, with its line end: "Thu Mar  7 09:05:03 2002\n".
std::string CtimeText(std::time_t time = Now());

}  // namespace platform
