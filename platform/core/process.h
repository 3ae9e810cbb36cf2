#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

/// A child process. It is waited for at the latest when the object is destroyed.
class WProcess {
 public:
  WProcess() = default;
  ~WProcess() { Wait(); }
  WProcess(const WProcess&) = delete;
  WProcess& operator=(const WProcess&) = delete;

  /// Starts the program that the first argument names, by its path or from PATH. No shell is
  /// involved, so no character of an argument has a special meaning.
  bool Create(std::vector<std::string> arguments);

  void Wait();

  /// Whether the process was started and has not been seen to end.
  bool IsActive() const { return id_ != 0; }

 private:
  pid_t id_ = 0;
};

namespace platform {

/// Splits a command line at white space outside double quotes, and drops the quotes.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace platform
