#include <algorithm>
#include <numeric>

#include <ombrel/failure.h>
#include <ombrel/gaussian/class_model.h>

namespace ombrel {

std::vector<int> AllFeatures(int features) {
  Require(features > 0, kOutOfMemory);
  std::vector<int> indexes(features);
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

bool HasValidIndexes(const FeatureChoice& choice) {
  int highest = -1;
  for (auto at = choice.subset.begin(); at != choice.subset.end(); ++at) {
    if (*at < 0 || *at >= choice.features) return false;
    // In an ascending list, which is what callers pass, nothing has to be searched.
    if (*at <= highest && std::find(choice.subset.begin(), at, *at) != at) return false;
    highest = std::max(highest, *at);
  }
  return true;
}

}  // namespace ombrel
