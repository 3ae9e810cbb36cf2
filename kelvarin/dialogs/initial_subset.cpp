/*
 * Turns a typed list of feature indexes into a sorted set without repeats and hands it to the
 * kernel as its start subset.
 */
#include <algorithm>

#include <kelvarin/dialogs/initial_subset.h>
#include <platform/core/numbers.h>

namespace {

bool StartsWithInteger(std::string_view text) {
  text = platform::SkipSpace(text);
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

}  // namespace

std::set<int> ReadIndexes(std::string_view text, int features) {
  std::set<int> indexes;
  while (StartsWithInteger(text)) {
    // A number that overflows an int becomes `features`, which the range test below then rejects.
    const int index = platform::LeadingInt(text).value_or(features);  // too long for an int
    if (index >= 0 && index < features) indexes.insert(index);
    // Cuts up to the blank after the current word, or to the end of the text: "3 5" becomes " 5",
    // then "".
    text.remove_prefix(std::min(text.find(' ', text.find_first_not_of(' ')), text.size()));
  }
  return indexes;
}

bool ReplaceInitialSubset(kernel& k, const std::set<int>& indexes) {
  TSubset& subset = k.initset;
  ombrel::ReleaseArrays(subset);
  subset = {.size = static_cast<int>(indexes.size())};
  subset.featureset = static_cast<int*>(
      k.SafeAlloc(subset.size * long{sizeof(int)}, 0, "initset.featureset", "OS_dialog"));
  if (subset.featureset == nullptr) return false;
  // The set is ordered, so the array is ascending.
  std::ranges::copy(indexes, subset.featureset);
  return true;
}
