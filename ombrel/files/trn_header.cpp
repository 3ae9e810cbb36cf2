/*
 * Reads the header of a data file into the record: title, feature count, class sizes and where the
 * data starts. GetFileParams calls ReadHeaderLine until it reports the end, which is the #data
 * line, a plain line once #datafile and #features are known, or the end of the file. KeywordReader
 * remembers the keywords met, and the table tells it which ones each keyword needs before it.
 */
#include <array>
#include <vector>

#include <ombrel/arrays.h>
#include <ombrel/kernel.h>
#include <platform/core/keyword_reader.h>
#include <platform/core/numbers.h>

using namespace ombrel;
using platform::KeywordReader;
using platform::KeywordsOf;

namespace {

enum TrnKeyword { kDatafile, kTitle, kFeatures, kClasses, kData };

// The order is that of TrnKeyword, since CurrentKeyword is compared with its values. #data does
// not ask for #classes; GetFileParams tests for that after the last line.
constexpr std::array<platform::Keyword, 5> kKeywords{{
    {"#datafile"},
    {"#title", KeywordsOf({kDatafile})},
    {"#features", KeywordsOf({kDatafile})},
    {"#classes", KeywordsOf({kDatafile})},
    {"#data", KeywordsOf({kDatafile, kFeatures})},
}};

void ReadCount(int& count, std::string_view& text, Status otherwise) {
  const std::optional<int> number = platform::TakeIntWord(text);
  // Stored before the test, so a count that cannot be read is left as -1.
  count = number.value_or(-1);
  Require(number.has_value(), otherwise);
}

void ReadClasses(TFileInfo& info, std::string_view text) {
  ReadCount(info.classes, text, kNoClassCount);
  if (info.classes <= 0) return;

  // Collected first, so that a wild count costs no more memory than its line holds sizes.
  std::vector<int> sizes;
  while (std::ssize(sizes) < info.classes) ReadCount(sizes.emplace_back(), text, kNoClassSize);
  // Reached only when every size was read: a count of 3 with two sizes fails before pocprv or
  // dstart is touched.
  Assign(info.pocprv, sizes);
  Reallocate(info.dstart, {info.classes});
  for (int c = 0; c < info.classes; ++c) info.dstart[c].size = sizes[c];
}

/// Takes in the next line of the header. False when the header has ended.
bool ReadHeaderLine(TFileInfo& info, platform::InputFile& file, KeywordReader& reader) {
  const KeywordReader::Line line = reader.Next();
  // A plain line that ends the header is itself data, so the data starts where that line does.
  // #data sets the position behind itself instead.
  info.dataStart = reader.LineStart();
  Require(line != KeywordReader::Line::kRepeated, kDuplicateKeyword);
  Require(line != KeywordReader::Line::kPremature, kMissingKeyword);
  if (line == KeywordReader::Line::kEnd) {
    Require(!file.Failed(), kCannotOpenFile);
    Require(reader.HasSeen(KeywordsOf({kDatafile})), kEmptyFile);
    return false;
  }
  if (line == KeywordReader::Line::kPlain) {
    Require(reader.HasSeen(KeywordsOf({kDatafile})), kUndefinedKeyword);
    Require(reader.HasSeen(KeywordsOf({kFeatures})), kMissingKeyword);
    return false;
  }

  std::string_view argument = reader.Argument();
  switch (reader.CurrentKeyword()) {
    case kTitle:
      platform::SetText(info.title, reader.Title());
      return true;
    case kFeatures:
      ReadCount(info.features, argument, kNoFeatureCount);
      return true;
    case kClasses:
      ReadClasses(info, argument);
      return true;
    case kData:
      info.dataStart = file.Position();
      return false;
    default:
      return true;
  }
}

}  // namespace

int kernel::GetFileParams(TFileInfo* info) {
  info->valid = info->headerRead = 0;
  return Guarded([&] {
    platform::InputFile file(info->fileName);
    Require(file.IsOpen(), kCannotOpenFile);
    platform::SetText(info->title, "no title");
    info->features = 0;  // a header may end without a count, and the last file's must not stay

    KeywordReader reader(file, kKeywords);
    Check(GuardedFilling(*info, [&] {
      while (ReadHeaderLine(*info, file, reader)) continue;
    }));
    info->headerRead = 1;
    // Failing here leaves headerRead at 1 and valid at 0, which tells this case from a header that
    // could not be read.
    if (!reader.HasSeen(KeywordsOf({kClasses}))) {
      info->classes = 0;
      Fail(kNoClassCount);
    }
    info->valid = 1;
  });
}
