/*
 * Tests each feature alone with the criterion and copies the source without those that fail. The
 * indexes that pass are gathered first, so a pointless run is refused before a target is opened.
 * The same list then gives the header its count and comment, and picks the values of each pattern.
 */
#include <kelvarin/tools/files/derivation.h>
#include <kelvarin/tools/files/feature_removal.h>
#include <kelvarin/tools/files/tool_error.h>

using namespace ombrel;

namespace tools {
namespace {

std::vector<int> UsableFeatures(const Calculator& calculator, int features) {
  constexpr double kFailureBound = -4.5e300;
  std::vector<int> usable;
  for (int feature = 0; feature < features; ++feature) {
    // A NaN compares false, so it drops the feature as well.
    if (calculator.Value({&feature, 1}) > kFailureBound) usable.push_back(feature);
  }
  return usable;
}

WString Comments(const TFileInfo& source, const Calculator& calculator,
                 const std::vector<int>& usable) {
  WString text = platform::Format(
      "; This file was generated from %s by removing unusable features.\n"
      "; (i.e. features yielding errorous criterion value even if evaluated separately.)\n"
      "; Criterion: %d, multiclass rule: %d\n\n"
      "; Original indexes of selected features:\n;   ",
      Quoted(source.fileName).c_str(), calculator.Criterion(), calculator.MulticlassRule());
  std::size_t listed = 0;
  // Breaks go by the number of indexes listed, not by the index itself, so gaps between the
  // indexes do not make the lines uneven.
  for (const int feature : usable) text += std::to_string(feature) + ' ' + ListBreakAfter(++listed);
  return text + '\n';
}

}  // namespace

void CheckDataMatchModel(const kernel& k) {
  // Equal feature counts let RemoveUnusableFeatures use the source's feature numbers as indexes
  // into the model.
  if (k.dataInfo.valid == 0 || k.dataInfo.classes != k.dataStructure.classes ||
      k.dataInfo.features != k.dataStructure.features) {
    Refuse("No valid data available. Open a TRN (source of the current DST) file first.");
  }
}

void RemoveUnusableFeatures(kernel& k, const Calculator& calculator, const WFilePath& target,
                            const StatusLine& status) {
  TFileInfo& source = k.dataInfo;
  status.Show("Testing criterion values ...");
  const std::vector<int> usable = UsableFeatures(calculator, source.features);
  if (usable.empty() || std::ssize(usable) == source.features) {
    Refuse("Nothing to save. (The new set is either unchanged or empty).");
  }
  k.printtext(
      platform::Format("Usable features: %zu out of %d.\n", usable.size(), source.features));

  Derivation::Prepare(k, source, status);
  status.Show("Writing ...");
  TrnHeader header = HeaderLike(source, Comments(source, calculator, usable));
  // Must equal the number of values that WriteFeatures puts out for each pattern below.
  header.features = std::ssize(usable);
  Derivation files(source, target, header, status);
  for (const TClassRange& range : ClassRanges(source)) {
    for (int i = 0; i < range.size; ++i) files.writer.WriteFeatures(files.reader.Next(), usable);
    files.writer.WriteEmptyLine();
  }
  files.writer.Commit();
}

}  // namespace tools
