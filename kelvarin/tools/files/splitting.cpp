/*
 * Splits a TRN file in two, class by class, in one pass over its patterns. Split locates the
 * classes, opens the reader and both targets, writes the headers, then deals out the patterns as
 * they are read. SplitCounts sets both the sizes in the headers and the shares dealt, so the two
 * agree.
 */
#include <algorithm>

#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/files/splitting.h>
#include <kelvarin/tools/files/trn_writer.h>

using namespace ombrel;

namespace tools {
namespace {

using Counts = std::array<long, 2>;

/// The part that is furthest behind with its share, or else the larger one. A part that is complete
/// is never behind.
int NextPart(const Counts& dealt, const Counts& shares) {
  // Compares dealt[0] / shares[0] with dealt[1] / shares[1] by cross-multiplying, which also works
  // for a share of 0. With shares 6 and 4 the parts follow as 0, 1, 0, 1, 0 and once more 0, 1, 0,
  // 1, 0.
  const long lead = dealt[0] * shares[1] - dealt[1] * shares[0];
  if (lead != 0) return lead < 0 ? 0 : 1;
  return shares[0] > shares[1] ? 0 : 1;
}

TrnHeader PartHeader(const TFileInfo& source, int ratio, int part, const WString& otherPath) {
  TrnHeader header = HeaderLike(
      source, platform::Format("; This file was generated from %s by splitting\n"
                               "; together with %s  to contain %d%% of the original data.\n",
                               Quoted(source.fileName).c_str(), Quoted(otherPath).c_str(),
                               part == 0 ? ratio : 100 - ratio));
  for (long& size : header.classSizes) size = SplitCounts(static_cast<int>(size), ratio)[part];
  return header;
}

}  // namespace

Counts SplitCounts(int size, int ratio) {
  // Single precision makes 70 % of 10 patterns 6. It stays, so that a split can be reproduced.
  const double fraction = static_cast<float>(ratio / 100.0);
  // The lower limit gives a single pattern at 50 % to the first file, {1, 0}, while an empty class
  // stays {0, 0}.
  const long first = std::max(static_cast<long>(size * fraction), std::min<long>(size, 1));
  return {first, size - first};
}

void Split(kernel& k, TFileInfo& source, int ratio, const StatusLine& status) {
  status.Show("Locating classes in Source File ...");
  Locate(k, source, kConsoleOutput);
  k.SetStopFlag(kFinished);

  PatternReader reader = OpenSource(source, "Error opening Source file.");
  const std::size_t extension = FindTrnExtension(source.fileName, Occurrence::kFirst);
  const WString paths[] = {WString(source.fileName).insert(extension, "_1"),
                           WString(source.fileName).insert(extension, "_2")};
  // The second target must not be the first one either, which a link could make the same file.
  TrnWriter parts[] = {{paths[0], {source.fileName}, "Error opening Target file 1."},
                       {paths[1], {source.fileName, paths[0]}, "Error opening Target file 2."}};

  status.Show("Writing target headers ...");
  for (const int part : {0, 1}) {
    parts[part].WriteHeader(PartHeader(source, ratio, part, paths[1 - part]));
  }

  status.Show("Writing target data ...");
  for (const TClassRange& range : ClassRanges(source)) {
    const Counts shares = SplitCounts(range.size, ratio);
    // NextPart never picks a complete part, so `dealt` meets `shares` exactly and the loop ends.
    for (Counts dealt{}; dealt != shares;) {
      const int part = NextPart(dealt, shares);
      parts[part].WritePattern(reader.Next());
      ++dealt[part];
    }
  }
  for (TrnWriter& part : parts) part.Finish();
  for (TrnWriter& part : parts) part.Commit();
}

}  // namespace tools
