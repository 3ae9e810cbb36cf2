#pragma once

#include <span>
#include <string>
#include <vector>

#include <platform/core/output_file.h>

namespace tools {

/// A file that a tool writes: completely, by Commit, or not at all. A failed write is refused at
/// once.
class TargetFile {
 public:
  /// Refuses with `cannotOpen` a file that cannot be written, or that is one of `untouchable` by
  /// whatever name or link.
  TargetFile(const WFilePath& path, const std::vector<WFilePath>& untouchable,
             const char* cannotOpen);

  void Write(std::string_view text);

  /// Writes each value as "%g", followed by `separator`.
  void WriteValues(std::span<const double> values, char separator);

  /// Does all that may fail for lack of space. Of files that belong together, all are finished
  /// before the first is committed.
  void Finish();
  void Commit();

 private:
  void RefuseUnless(bool written) const;

  WFilePath path_;
  platform::OutputFile file_;
  std::string text_;  ///< kept for its capacity
};

}  // namespace tools
