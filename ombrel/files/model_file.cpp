/*
 * Holds what the model files have in common. ModelReader walks through a keyword file: Next finds
 * a keyword and keeps the rest of its line in `unread_`, from which ReadInt and ReadInts take
 * numbers, while ReadBlock reads the lines that follow. SaveModelFile and WriteBlock are the
 * writing side. Bad input raises a Failure, which the caller's Guarded turns into a status.
 */
#include <limits>
#include <string>

#include <ombrel/arrays.h>
#include <ombrel/files/model_file.h>
#include <platform/core/numbers.h>
#include <platform/core/text.h>

namespace ombrel {

ModelReader::ModelReader(const char* path, std::span<const platform::Keyword> table,
                         platform::KeywordSet required)
    : file_(path), keywords_(file_, table), required_(required) {
  Require(file_.IsOpen(), kCannotOpenFile);
}

bool ModelReader::Next() {
  using Line = platform::KeywordReader::Line;
  // Reading ends with the last required keyword, so whatever follows its data is never looked at.
  if (keywords_.HasSeen(required_)) return false;
  const Line line = keywords_.Next();
  if (line == Line::kPlain) Fail(EndsWithinKeyword() ? kMissingKeyword : kUnexpectedCommand);
  Require(line != Line::kRepeated, kDuplicateKeyword);
  Require(line == Line::kKeyword, kMissingKeyword);
  unread_ = keywords_.Argument();
  return true;
}

// Tells a file cut off inside a keyword, such as one ending in "#wei", from a stray line. It moves
// the file position, which does no harm because Next fails either way.
bool ModelReader::EndsWithinKeyword() {
  file_.Seek(keywords_.LineStart());
  return file_.ReadWord().starts_with('#') && file_.BytesLeft() == 0;
}

void ModelReader::ReadInt(int& value) {
  const std::optional<int> number = platform::TakeIntWord(unread_);
  // Leaves -1 behind on failure, so the caller's count does not keep an earlier value.
  value = number.value_or(-1);
  Require(number.has_value(), kBadNumber);
}

void ModelReader::ReadInts(int*& array, int count) {
  // Each number takes at least one character, so a count beyond the rest of the line is refused
  // before memory is taken for it.
  Require(count <= std::ssize(unread_), kBadNumber);
  for (int& value : Reallocate(array, {count})) ReadInt(value);
}

void ModelReader::ReadBlock(double*& array, std::initializer_list<long> extents,
                            int valuesPerLine) {
  // The counts are believed only as far as the file is long enough to bear them out.
  double count = valuesPerLine;
  for (const long extent : extents) {
    // Checked one at a time, because two negative extents would multiply to a positive count.
    Require(extent > 0, kOutOfMemory);
    count *= static_cast<double>(extent);
  }
  // N values need at least N digits and N - 1 separators, so 6 values need 11 bytes. Counting in
  // double avoids integer overflow, and this bound comes before the conversion to long.
  Require(2 * count - 1 <= static_cast<double>(file_.BytesLeft()), kBadNumber);

  const std::span<double> values = Reallocate(array, {static_cast<long>(count)});
  std::string line;
  for (auto next = values.begin(); next != values.end();) {
    Require(file_.ReadLine(line) && !file_.Failed(), kBadNumber);
    std::string_view rest = line;
    // The total is a multiple of `valuesPerLine`, so `next` cannot pass the end inside this loop.
    // Further words on the line are ignored.
    for (int place = 0; place < valuesPerLine; ++place) {
      const std::optional<double> value = platform::LeadingDouble(platform::TakeWord(rest));
      if (!value) Fail(kBadNumber);
      *next++ = *value;
    }
  }
}

int SaveModelFile(const char* path, bool overwrite,
                  const std::function<void(platform::OutputFile&)>& write) {
  return Guarded([&] {
    Require(overwrite || !platform::Exists(path), kOverwriteRefused);
    platform::OutputFile file(path);
    Require(file.IsOpen(), kCannotOpenFile);
    // A Failure thrown in here skips the commit and becomes the returned status.
    write(file);
    Require(file.Commit(), kCannotCloseFile);
  });
}

void WriteBlock(platform::OutputFile& file, const double* values, long count) {
  Require(values != nullptr && count > 0, kBadData);
  std::string line;
  for (const double value : std::span(values, count)) {
    line = ' ';
    // Written with max_digits10 digits, so that reading gives back the same double.
    platform::AppendGeneral(line, value, std::numeric_limits<double>::max_digits10);
    line += '\n';
    file.Write(line);
  }
}

}  // namespace ombrel
