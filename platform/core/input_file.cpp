/*
 * Reads through a buffer whose unread bytes lie between next_ and end_, with a NUL behind them.
 * Lines and words both come from ReadUntil, which calls Refill until a delimiter or the file's end
 * appears. File offsets are worked out from bufferPosition_ and passed to pread, so the
 * descriptor's own offset plays no part.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <platform/core/input_file.h>
#include <platform/core/memory.h>
#include <platform/core/text.h>

namespace platform {

constexpr std::size_t kBufferBytes = 1 << 16;

// O_NONBLOCK keeps open from waiting for a writer when the path is a pipe.
InputFile::InputFile(const WFilePath& path)
    : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)), buffer_(kBufferBytes) {
  struct stat status {};
  if (IsOpen() && (fstat(file_.Number(), &status) != 0 || !S_ISREG(status.st_mode))) file_.Close();
  size_ = status.st_size;
}

void InputFile::Seek(long position) {
  bufferPosition_ = position;
  next_ = end_ = 0;
  buffer_[end_] = '\0';
}

bool InputFile::Refill() {
  std::memmove(buffer_.data(), buffer_.data() + next_, end_ - next_);
  // Position needs the old next_, so this comes before the reset.
  bufferPosition_ = Position();
  end_ -= next_;
  next_ = 0;
  // One byte stays reserved for the NUL. A full buffer doubles, so a long line or word still fits.
  if (end_ + 1 == buffer_.size()) {
    buffer_.resize(CheckedCount<char>({2, static_cast<long>(buffer_.size())}));
  }

  ssize_t bytes = 0;
  do {
    bytes = pread(file_.Number(), buffer_.data() + end_, buffer_.size() - 1 - end_,
                  bufferPosition_ + static_cast<long>(end_));
  } while (bytes < 0 && errno == EINTR);
  failed_ |= bytes < 0;
  end_ += std::max<ssize_t>(bytes, 0);
  buffer_[end_] = '\0';
  return bytes > 0;
}

template <class Predicate>
std::string_view InputFile::ReadUntil(Predicate isEnd) {
  std::size_t length = 0;
  do {
    const std::string_view bytes = Buffered();
    // Resumes after the bytes already searched; Refill may have moved them, hence the fresh view.
    length = std::find_if(bytes.begin() + length, bytes.end(), isEnd) - bytes.begin();
  } while (length == Buffered().size() && Refill());
  const std::string_view taken = Buffered().substr(0, length);
  Consume(length);
  return taken;
}

bool InputFile::ReadLine(std::string& line) {
  line = ReadUntil([](char c) { return c == '\n'; });
  // A last line without LF still counts.
  if (Buffered().empty() && line.empty()) return false;
  if (!Buffered().empty()) Consume(1);
  if (line.ends_with('\r')) line.pop_back();
  return true;
}

std::string_view InputFile::ReadWord() {
  do {
    Consume(Buffered().size() - SkipSpace(Buffered()).size());
  } while (Buffered().empty() && Refill());
  return ReadUntil(IsSpace);
}

}  // namespace platform
