#pragma once

#include <span>
#include <vector>

#include <kelvarin/tools/files/target_file.h>
#include <ombrel/records.h>
#include <platform/core/text.h>

namespace tools {

/// A path or a title as a header names it: between single quotes, and on one line.
WString Quoted(std::string_view text);

/// What follows the `count`-th number of a long list in a comment: now and then a new line.
const char* ListBreakAfter(std::size_t count);

struct TrnHeader {
  WString origin;    ///< the quoted titles of the sources
  WString comments;  ///< whole lines, each empty or beginning with ";"
  long features;
  std::vector<long> classSizes;
};

/// The header of a file with the same features and classes as `source`.
TrnHeader HeaderLike(const TFileInfo& source, WString comments);

/// Writes a TRN file in the layout that all tools share.
class TrnWriter : public TargetFile {
 public:
  using TargetFile::TargetFile;

  void WriteHeader(const TrnHeader& header);

  void WritePattern(std::span<const double> pattern) { WriteValues(pattern, '\n'); }

  /// Writes the values at the indexes `features` only.
  void WriteFeatures(std::span<const double> pattern, std::span<const int> features);

  void WriteEmptyLine() { Write("\n"); }

 private:
  std::vector<double> selected_;  ///< kept for its capacity
};

}  // namespace tools
