#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <platform/core/descriptor.h>
#include <platform/core/paths.h>

namespace platform {

/// Reads a text file through a buffer, by lines or by words of any length.
class InputFile {
 public:
  /// Only a regular file opens: a pipe or a device might never end.
  explicit InputFile(const WFilePath& path);

  bool IsOpen() const { return file_.IsOpen(); }

  /// Whether the system failed to deliver the file's content. Reading then acts as at the end.
  bool Failed() const { return failed_; }

  long Position() const { return bufferPosition_ + static_cast<long>(next_); }
  long BytesLeft() const { return size_ - Position(); }
  void Seek(long position);

  /// Reads the next line without its LF or CR LF. False at the end of the file.
  bool ReadLine(std::string& line);

  /// The next word, empty at the end of the file. Valid until the next call of any member.
  std::string_view ReadWord();

  /// For parsers that work in place: the bytes that are buffered and not yet read. A NUL follows
  /// them. There may be none although the file goes on.
  std::string_view Buffered() const { return {buffer_.data() + next_, end_ - next_}; }
  void Consume(std::size_t bytes) { next_ += bytes; }

  /// Adds to Buffered(). False if the file has no more.
  bool Refill();

 private:
  /// Consumes and returns the bytes before the first that `isEnd`, or all up to the file's end.
  template <class Predicate>
  std::string_view ReadUntil(Predicate isEnd);

  Descriptor file_;
  long size_ = 0;
  bool failed_ = false;
  std::vector<char> buffer_;
  long bufferPosition_ = 0;  ///< file offset of the buffer's first byte
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

}  // namespace platform
