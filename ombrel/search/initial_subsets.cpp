/*
 * Supplies a start for a search that needs a subset of the target size: one from the caller, the
 * features that do best singly, or a random draw. Each comes back sorted. Only the random one
 * carries its value, because a draw has to be evaluated anyway before it is accepted; for the
 * others that is left to the caller.
 */
#include <algorithm>
#include <vector>

#include <ombrel/gaussian/class_model.h>
#include <ombrel/search/counting.h>
#include <ombrel/search/initial_subsets.h>
#include <ombrel/search/random_feature.h>

namespace ombrel {
namespace {

Subset Sorted(std::vector<int> features) {
  std::ranges::sort(features);
  return features;
}

// Needs `size` <= `features`: with every feature taken, RandomFeature would not return.
Subset Draw(int size, int features) {
  std::vector<bool> taken(features);
  std::vector<int> drawn(size);
  for (int& feature : drawn) {
    feature = RandomFeature(features, [&](int candidate) { return !taken[candidate]; });
    taken[feature] = true;
  }
  return Sorted(drawn);
}

}  // namespace

Subset GivenSubset(const SearchRun& run) {
  const TSubset& given = run.Host().initset;
  Require(given.featureset != nullptr && given.size >= run.TargetSize(), kBadInitialSubset);
  // Entries past the target size are ignored: 7 3 9 for a target of two gives {3, 7}.
  Subset subset = Sorted({given.featureset, given.featureset + run.TargetSize()});
  Require(HasValidIndexes({subset, run.Features()}), kBadInitialSubset);
  return subset;
}

Subset IndividuallyBestSubset(const SearchRun& run, StepEngine& steps) {
  std::vector<double> values(run.Features());
  std::vector<int> ranking;
  run.SetText("i");
  for (int feature = 0; feature < run.Features(); ++feature) {
    run.SetPercent(Percent(feature, run.Features()));
    values[feature] = steps.Evaluate({feature});
    if (IsUsableValue(values[feature])) ranking.push_back(feature);
  }
  Require(SizeOf(ranking) >= run.TargetSize(), kNoInitialSubset);
  // Being stable, the sort keeps equals in index order: values 0.2, 0.7, 0.7 rank as features 1,
  // 2, 0.
  std::ranges::stable_sort(ranking, [&](int a, int b) { return values[a] > values[b]; });
  ranking.resize(run.TargetSize());
  return Sorted(ranking);
}

BestSubset RandomSubset(const SearchRun& run, StepEngine& steps) {
  constexpr int kDraws = 15;
  if (run.Host().randomizeSeed != 0) platform::SeedRandomFromClock();
  for (int draw = 0; draw < kDraws; ++draw) {
    const Subset subset = Draw(run.TargetSize(), run.Features());
    if (const double value = steps.Evaluate(subset); !IsFailed(value)) return {subset, value};
  }
  Fail(kNoInitialSubset);
}

}  // namespace ombrel
