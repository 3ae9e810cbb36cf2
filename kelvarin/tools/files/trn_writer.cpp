/*
 * Builds and writes the text of a TRN file. HeaderLike takes title, feature count and class sizes
 * from a source, and WriteHeader ends with the #data line that the patterns must follow. All
 * output goes through TargetFile, which throws on failure.
 */
#include <utility>

#include <kelvarin/tools/files/trn_writer.h>
#include <ombrel/failure.h>

namespace tools {

WString Quoted(std::string_view text) { return '\'' + platform::OneLine(text) + '\''; }

const char* ListBreakAfter(std::size_t count) {
  constexpr std::size_t kNumbersPerLine = 200;
  // Breaks after 200, 400 and so on, and also at 0. The new line begins with ";" to stay in the
  // comment.
  return count % kNumbersPerLine == 0 ? "\n;   " : "";
}

TrnHeader HeaderLike(const TFileInfo& source, WString comments) {
  TrnHeader header{Quoted(source.title), std::move(comments), source.features, {}};
  for (const TClassRange& range : ombrel::ClassRanges(source)) {
    header.classSizes.push_back(range.size);
  }
  return header;
}

void TrnWriter::WriteHeader(const TrnHeader& header) {
  Write("#datafile\n#title Modified: " + header.origin + "\n\n" + header.comments + "\n");
  Write(platform::Format("#features       %ld\n#classes        %zu       ", header.features,
                         header.classSizes.size()));
  for (const long size : header.classSizes) {
    ombrel::Require(std::in_range<int>(size), ombrel::kBadData);  // or it could not be read back
  }
  Write(platform::Joined(header.classSizes, ",") + "\n\n#data\n");
}

void TrnWriter::WriteFeatures(std::span<const double> pattern, std::span<const int> features) {
  selected_.clear();
  // The indexes count from 0, must lie within `pattern`, and set the order of the output.
  for (const int feature : features) selected_.push_back(pattern[feature]);
  WritePattern(selected_);
}

}  // namespace tools
