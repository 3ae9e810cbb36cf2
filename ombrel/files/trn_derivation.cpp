/*
 * Writes a data file made of classes and features of one or two open sources. The header comes
 * first and must already give the size of each new class, so WriteHeader sums the range counts
 * that CopyPatterns goes by later. The patterns follow class by class and part by part, each
 * reduced to the chosen features in their chosen order.
 */
#include <algorithm>

#include <ombrel/files/trn_derivation.h>
#include <platform/core/numbers.h>
#include <platform/core/text.h>

namespace ombrel {
namespace {

using platform::Format;
using Origin = TrnDerivation::Origin;

void WriteHeader(platform::OutputFile& file, const TrnDerivation& derivation,
                 std::span<const TrnSource> sources) {
  std::string title = sources[0].info.title;
  if (sources.size() > 1) title += Format(", %s", sources[1].info.title);
  file.Write("#datafile\n#title Manipulated: " + platform::OneLine(title) + "\n\n");
  file.Write(derivation.comment + "\n\n");
  file.Write(Format("#features       %zu\n#classes        %zu", derivation.features.size(),
                    derivation.classes.size()));
  // Blanks precede the first size and a comma each later one, so sizes 30 and 20 end the line with
  // "30,20".
  const char* separator = "       ";
  for (const std::vector<Origin>& parts : derivation.classes) {
    long size = 0;
    for (const Origin& part : parts)
      size += sources[part.source].info.dstart[part.index].rangeCount;
    file.Write(Format("%s%ld", separator, size));
    separator = ",";
  }
  file.Write("\n#data\n\n");
}

void CopyPatterns(platform::OutputFile& file, const Origin& part, std::span<const Origin> features,
                  std::span<TrnSource> sources) {
  const bool sideBySide = std::ranges::find(features, 1, &Origin::source) != features.end();
  TrnSource& source = sources[part.source];
  const TClassRange& range = source.info.dstart[part.index];
  source.reader.Seek(range.rangePos);
  // Both sources are read in step, each from its own range of the class with this index. The part
  // has to be from source 0 here: with source 1, one reader would serve both reads, and the second
  // would overwrite the first pattern.
  if (sideBySide) sources[1].reader.Seek(sources[1].info.dstart[part.index].rangePos);

  std::string lines;
  // Once writing has failed, reading the remaining patterns would be wasted.
  for (int i = 0; i < range.rangeCount && !file.Failed(); ++i) {
    std::span<const double> patterns[2] = {source.reader.Next()};
    if (sideBySide) patterns[1] = sources[1].reader.Next();
    lines.clear();
    for (const Origin& feature : features) {
      platform::AppendFixed(lines, patterns[feature.source][feature.index]);
      lines += '\n';
    }
    file.Write(lines);
  }
}

}  // namespace

void WriteDerivedFile(platform::OutputFile& file, const TrnDerivation& derivation,
                      std::span<TrnSource> sources) {
  WriteHeader(file, derivation, sources);
  for (const std::vector<Origin>& parts : derivation.classes) {
    for (const Origin& part : parts) CopyPatterns(file, part, derivation.features, sources);
    file.Write("\n");
  }
}

}  // namespace ombrel
