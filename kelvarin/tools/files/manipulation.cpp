/*
 * Builds the target of a checked plan class by class, from one source or two. Manipulate locates
 * the classes, opens the files and writes the header before the data. Header and WriteClass both
 * work on the shares that SharesOf finds for a target class, so the sizes announced and the
 * patterns written agree. The ranges come from the sources' descriptions, where the planning has
 * stored them.
 */
#include <algorithm>

#include <kelvarin/tools/files/manipulation.h>
#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/files/trn_writer.h>

using namespace ombrel;
using platform::Format;
using platform::Joined;

namespace tools {
namespace {

/// What one source gives to a class of the target.
struct Share {
  int source;
  int cls;
  // Refers into the source's description, which must outlive the share.
  const TClassRange& range;
};

std::vector<Share> SharesOf(const Manipulation& plan, const Manipulation::TargetClass& target) {
  std::vector<Share> shares;
  for (const int s : {0, 1}) {
    // A missing source leaves no gap, so shares[0] belongs to the second source if the class comes
    // from that one alone.
    if (target[s]) shares.push_back({s, *target[s], plan.sources[s].info->dstart[*target[s]]});
  }
  return shares;
}

WString ClassComment(const Manipulation& plan, const std::vector<Share>& shares) {
  const auto describe = [&](const Share& share) {
    return (plan.sources.size() > 1 ? Format("source %d ", share.source + 1) : "") +
           Format("class %d <%d,%d>", share.cls + 1, share.range.rangeFirst,
                  share.range.rangeCount);
  };
  return "; - " + Joined(shares, plan.appendFeatures ? " and " : " with appended ", describe) +
         '\n';
}

WString FeatureComment(const Manipulation::Source& source, int number) {
  WString text = Format("; - source %d features :", number);
  for (int feature = 0; feature < source.info->features; ++feature) {
    // The search relies on the features being ascending. Of 4 features, a selection of 0 and 2
    // gives " 1 0 1 0".
    text += std::ranges::binary_search(source.features, feature) ? " 1" : " 0";
    text += ListBreakAfter(feature + 1);
  }
  return text + '\n';
}

TrnHeader Header(const Manipulation& plan) {
  TrnHeader header;
  header.origin = Joined(plan.sources, " and ", [](auto& s) { return Quoted(s.info->title); });
  header.comments =
      "; This file was generated from " +
      Joined(plan.sources, " and ", [](auto& s) { return Quoted(s.info->fileName); }) +
      (plan.appendFeatures ? " by appending features from:\n" : " by copying:\n");
  header.features = std::ssize(plan.sources[0].features);
  if (plan.appendFeatures) header.features += std::ssize(plan.sources[1].features);

  for (const Manipulation::TargetClass& target : plan.classes) {
    const std::vector<Share> shares = SharesOf(plan, target);
    header.comments += ClassComment(plan, shares);
    long size = shares[0].range.rangeCount;
    // Appended patterns are joined one to one, so the count stays: 30 and 30 make 30. Copied ones
    // follow each other: 30 and 20 make 50.
    if (shares.size() > 1 && !plan.appendFeatures) size += shares[1].range.rangeCount;
    header.classSizes.push_back(size);
  }
  int number = 0;
  for (const auto& source : plan.sources) header.comments += FeatureComment(source, ++number);
  return header;
}

void WriteClass(const Manipulation& plan, const std::vector<Share>& shares,
                std::vector<PatternReader>& readers, TrnWriter& writer) {
  const auto copyPattern = [&](const Share& share) {
    writer.WriteFeatures(readers[share.source].Next(), plan.sources[share.source].features);
  };
  // Each source has its own reader, so both can be positioned before patterns are taken from them
  // in turn.
  for (const Share& share : shares) readers[share.source].Seek(share.range.rangePos);
  if (plan.appendFeatures) {
    // Each round writes the first source's features and then the second's, which together make one
    // target pattern. Only the first count is consulted; the plan guarantees that the second
    // equals it.
    for (int i = 0; i < shares[0].range.rangeCount; ++i) std::ranges::for_each(shares, copyPattern);
    return;
  }
  for (const Share& share : shares) {
    for (int i = 0; i < share.range.rangeCount; ++i) copyPattern(share);
  }
}

}  // namespace

void Manipulate(kernel& k, const Manipulation& plan, const StatusLine& status) {
  const int sources = static_cast<int>(plan.sources.size());
  for (int s = 0; s < sources; ++s) {
    status.Show(Format("Locating classes in Source %d ...", s + 1));
    Locate(k, *plan.sources[s].info, s == 0 ? kConsoleOutput : kSilent);
  }
  k.SetStopFlag(kFinished);

  std::vector<PatternReader> readers;
  std::vector<WFilePath> paths;
  for (int s = 0; s < sources; ++s) {
    const TFileInfo& info = *plan.sources[s].info;
    // Share::source indexes this vector, so the readers must stand in the order of the sources.
    readers.push_back(OpenSource(info, Format("Error opening Source %d file.", s + 1).c_str()));
    paths.emplace_back(info.fileName);
  }
  TrnWriter writer(plan.target, paths, "Error opening Target file.");

  status.Show("Writing target header ...");
  writer.WriteHeader(Header(plan));
  status.Show("Writing target data ...");
  for (const auto& target : plan.classes) WriteClass(plan, SharesOf(plan, target), readers, writer);
  writer.Commit();
}

}  // namespace tools
