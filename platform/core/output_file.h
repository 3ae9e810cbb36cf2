#pragma once

#include <string>
#include <string_view>

#include <platform/core/descriptor.h>
#include <platform/core/paths.h>

namespace platform {

/// Writes a file so that it is replaced completely or not at all: the content goes to a temporary
/// file beside the target, which takes the target's place in Commit. A link is followed and the old
/// file's permissions are kept. Without a successful Commit nothing is left behind.
///
/// A device or a pipe cannot be replaced, and is written directly.
class OutputFile {
 public:
  explicit OutputFile(const WFilePath& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// False if the target's folder or an existing target is not writable.
  bool IsOpen() const { return file_.IsOpen(); }

  /// Whether a write has failed, so that a long writer can give up early. Commit reports it too.
  bool Failed() const { return failed_; }

  void Write(std::string_view bytes);

  /// Gets the content onto the disk without touching the target yet. A caller with several files
  /// that belong together finishes them all before it commits the first.
  [[nodiscard]] bool Finish();

  /// Finishes and puts the new file in the target's place. False leaves the target as it was.
  [[nodiscard]] bool Commit();

 private:
  void CreateTemporary();
  void Flush();

  WFilePath target_;
  WFilePath temporary_;  ///< empty when there is none
  Descriptor file_;
  std::string pending_;
  bool failed_ = false;
};

}  // namespace platform
