/*
 * Starts a child with posix_spawnp and reaps it with waitpid; a nonzero id_ marks a child still to
 * be waited for. SplitCommandLine makes an argument list from one line.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <platform/core/process.h>
#include <platform/core/text.h>

bool WProcess::Create(std::vector<std::string> arguments) {
  if (arguments.empty() || IsActive()) return false;
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // These pointers lead into the strings of arguments, which must stay unchanged until the spawn
  // returns.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t id = 0;
  if (posix_spawnp(&id, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  id_ = id;
  return true;
}

void WProcess::Wait() {
  while (IsActive()) {
    // A signal only interrupts the wait, so EINTR tries again; other errors end it.
    if (waitpid(id_, nullptr, 0) == id_ || errno != EINTR) id_ = 0;
  }
}

std::vector<std::string> platform::SplitCommandLine(std::string_view line) {
  std::vector<std::string> arguments;
  bool quoted = false;
  bool between = true;
  for (const char c : line) {
    if (IsSpace(c) && !quoted) {
      between = true;
      continue;
    }
    // A quote opens an argument too, so "" gives an empty one.
    if (between) arguments.emplace_back();
    between = false;
    if (c == '"') {
      quoted = !quoted;
    } else {
      arguments.back() += c;
    }
  }
  return arguments;
}
