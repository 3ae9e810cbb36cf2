/*
 * Wraps platform::OutputFile so that a failed open, write, finish or commit throws a ToolError.
 * Callers write, then call Finish, then Commit; RefuseUnless checks each of these results and
 * names the path.
 */
#include <kelvarin/tools/files/target_file.h>
#include <kelvarin/tools/files/tool_error.h>
#include <platform/core/numbers.h>

namespace tools {

TargetFile::TargetFile(const WFilePath& path, const std::vector<WFilePath>& untouchable,
                       const char* cannotOpen)
    : path_(path), file_(path) {
  if (!file_.IsOpen()) Refuse(cannotOpen);
  for (const WFilePath& other : untouchable) {
    if (platform::SameFile(path, other)) Refuse(cannotOpen);
  }
}

void TargetFile::Write(std::string_view text) {
  file_.Write(text);
  RefuseUnless(!file_.Failed());
}

void TargetFile::WriteValues(std::span<const double> values, char separator) {
  // Gathers the values so that one Write takes them all; the separator also follows the last
  // value.
  text_.clear();
  for (const double value : values) {
    platform::AppendGeneral(text_, value);
    text_ += separator;
  }
  Write(text_);
}

void TargetFile::Finish() { RefuseUnless(file_.Finish()); }
void TargetFile::Commit() { RefuseUnless(file_.Commit()); }

void TargetFile::RefuseUnless(bool written) const {
  if (!written) Refuse("Error writing file '" + path_.native() + "'.");
}

}  // namespace tools
