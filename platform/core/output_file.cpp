#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <platform/core/output_file.h>
#include <platform/core/text.h>

namespace platform {
namespace {

constexpr std::size_t kFlushBytes = 1 << 16;

/// The file at the end of a chain of links, which need not exist. Empty if the chain is a loop.
WFilePath FollowLinks(WFilePath path) {
  constexpr int kLongestChain = 40;
  for (int step = 0; step < kLongestChain; ++step) {
    std::error_code noLink;
    const WFilePath next = std::filesystem::read_symlink(path, noLink);
    if (noLink) return path;
    path = path.parent_path() / next;
  }
  return {};
}

}  // namespace

OutputFile::OutputFile(const WFilePath& path) : target_(FollowLinks(path)) {
  struct stat old {};
  if (stat(path.c_str(), &old) != 0) {
    if (errno == ENOENT && target_.has_filename()) CreateTemporary();
  } else if (!S_ISREG(old.st_mode)) {
    // Opened without blocking, since a pipe that nobody reads would wait for ever.
    file_ = Descriptor(open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (IsOpen()) fcntl(file_.Number(), F_SETFL, 0);
  } else if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) {
    CreateTemporary();
    if (IsOpen()) {
      // Only root may give a file away, and some file systems keep no modes: neither is a failure.
      [[maybe_unused]] const int owned = fchown(file_.Number(), old.st_uid, old.st_gid);
      fchmod(file_.Number(), old.st_mode & ALLPERMS);
    }
  }
  failed_ = !IsOpen();
}

OutputFile::~OutputFile() {
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void OutputFile::CreateTemporary() {
  static std::atomic<unsigned> serial = 0;
  WFilePath name;
  do {
    name = target_.parent_path() / Format(".saving-%d-%u", getpid(), serial++);
    file_ = Descriptor(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));
  } while (!IsOpen() && errno == EEXIST);
  if (IsOpen()) temporary_ = name;
}

void OutputFile::Write(std::string_view bytes) {
  pending_ += bytes;
  if (pending_.size() >= kFlushBytes) Flush();
}

void OutputFile::Flush() {
  std::string_view rest = pending_;
  while (!rest.empty() && !failed_) {
    const ssize_t written = write(file_.Number(), rest.data(), rest.size());
    if (written > 0) {
      rest.remove_prefix(written);
    } else {
      failed_ = written == 0 || errno != EINTR;
    }
  }
  pending_.clear();
}

bool OutputFile::Finish() {
  Flush();
  if (IsOpen() && !temporary_.empty() && !failed_) failed_ = fsync(file_.Number()) != 0;
  failed_ |= !file_.Close();
  return !failed_;
}

bool OutputFile::Commit() {
  if (!Finish()) return false;
  if (!temporary_.empty() && std::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
  temporary_.clear();
  return true;
}

}  // namespace platform
