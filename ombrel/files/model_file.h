#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include <ombrel/records.h>
#include <platform/core/keyword_reader.h>
#include <platform/core/output_file.h>

// What DST and APX files have in common: keyword lines, some followed by a block of value lines.

namespace ombrel {

class ModelReader {
 public:
  /// Reading ends once the keywords `required` have been met. Fails with kCannotOpenFile.
  ModelReader(const char* path, std::span<const platform::Keyword> table,
              platform::KeywordSet required);

  /// Moves to the next keyword line; false when reading has ended. Fails on a line that is out of
  /// place, and with kMissingKeyword if the file ends too early.
  bool Next();

  int CurrentKeyword() const { return keywords_.CurrentKeyword(); }
  std::string_view Title() const { return keywords_.Title(); }

  /// Reads the next integer of the current line. Stores -1 and fails with kBadNumber if there is
  /// none.
  void ReadInt(int& value);

  /// Replaces `array` by the next `count` integers of the current line. Fails with kBadNumber if
  /// one is missing.
  void ReadInts(int*& array, int count);

  /// Replaces `array` by the block that follows: as many lines as the product of `extents`, each
  /// with `valuesPerLine` numbers. Fails with kBadNumber if one is missing.
  void ReadBlock(double*& array, std::initializer_list<long> extents, int valuesPerLine = 1);

 private:
  /// Whether the current line is the stump of a keyword at the very end. Moves the file's position.
  bool EndsWithinKeyword();

  platform::InputFile file_;
  platform::KeywordReader keywords_;
  platform::KeywordSet required_;
  std::string_view unread_;  ///< the rest of the current keyword line
};

/// Has `write` fill the file at `path`, and returns the status of the whole.
int SaveModelFile(const char* path, bool overwrite,
                  const std::function<void(platform::OutputFile&)>& write);

/// Writes a block of one value per line, with all the digits that reading it back needs.
void WriteBlock(platform::OutputFile& file, const double* values, long count);

}  // namespace ombrel
