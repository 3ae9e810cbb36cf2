/*
 * Times the kernel's branch and bound searches for 15 features, and as a yardstick the criterion
 * calls of such a search without the search around them. EvaluationLog walks the search tree once,
 * notes each subset it values, and can then value the same list again. Its count must equal the
 * evaluations the kernel reports, or the benchmark throws.
 */
#include <algorithm>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <bench/goals.h>
#include <bench/workloads.h>

namespace {

using namespace ombrel;
using Subset = std::vector<int>;

constexpr int kTargetSize = 15;

/// Returns the number of evaluations.
long Search(kernel& k, int method) {
  // Both functions have the same signature, so one member pointer serves either family of methods.
  const auto family = IsBranchBound(method) ? &kernel::BranchBound : &kernel::BranchBoundRBhatt;
  bench::Succeed((k.*family)(kBhattacharyya, kPredictAverage, &k.dataStructure, kWeightedSum, 0,
                             nullptr, &k.resultset, kTargetSize, method, 1, 1, 0, 0, kSilent));
  return k.resultset.enumerations;
}

double Value(kernel& k, const int* subset, int size) {
  double value = 0;
  bench::Succeed(
      k.Criterion(value, kBhattacharyya, nullptr, &k.dataStructure, subset, kWeightedSum, 0, size));
  return value;
}

/// The subsets that the improved branch and bound values, noted down by a plain version of it.
class EvaluationLog {
 public:
  explicit EvaluationLog(kernel& k) : k_(k) {
    Subset all(k.dataStructure.features);
    std::iota(all.begin(), all.end(), 0);
    Note(all);
    Expand(all, all);
  }

  long Count() const { return std::ssize(sizes_); }

  // The subsets lie end to end: {1, 2, 3} and {1, 2} are stored as 1 2 3 1 2 with the sizes 3 and
  // 2.
  void Replay() const {
    const int* subset = features_.data();
    for (const int size : sizes_) {
      benchmark::DoNotOptimize(Value(k_, subset, size));
      subset += size;
    }
  }

 private:
  // set_difference needs both inputs in ascending order, and keeps the result ascending.
  static Subset Without(const Subset& subset, const Subset& removed) {
    Subset rest;
    std::ranges::set_difference(subset, removed, std::back_inserter(rest));
    return rest;
  }

  double Note(const Subset& subset) {
    features_.insert(features_.end(), subset.begin(), subset.end());
    sizes_.push_back(static_cast<int>(subset.size()));
    return Value(k_, subset.data(), sizes_.back());
  }

  // Visits the subsets of target size that arise from `node` by removing features of `removable`,
  // which must be ascending and hold at least as many features as are still to be removed.
  void Expand(const Subset& node, Subset removable) {
    std::vector<std::pair<double, int>> row;
    for (const int feature : removable) row.emplace_back(Note(Without(node, {feature})), feature);
    std::ranges::sort(row);
    const long removals = std::ssize(node) - kTargetSize;
    // All successors have the target size, and the last one in the sorted row is the best.
    if (removals == 1) {
      bound_ = std::max(bound_, row.back().first);
      return;
    }
    // Only the successors with the lowest values become branches. With 5 removable features and 2
    // removals, 3 branches remain, and they cover 2, 3 and 4 subsets.
    row.resize(row.size() - removals);
    for (const auto& successor : row) std::erase(removable, successor.second);
    // Removing all that is left leads to a single subset, valued directly without the steps
    // between. With the 9 of the example it makes up the 10 ways to remove 2 of 5.
    bound_ = std::max(bound_, Note(Without(node, removable)));
    for (; !row.empty(); row.pop_back()) {
      const auto [value, feature] = row.back();
      // Cutting a branch relies on a criterion that never rises when features are removed: nothing
      // below could then beat the bound.
      if (value >= bound_) Expand(Without(node, {feature}), removable);
      // Later branches may remove this feature too, whether or not its own was cut. Features still
      // in the row stay out, so no subset is reached twice.
      removable.insert(std::ranges::upper_bound(removable, feature), feature);
    }
  }

  kernel& k_;
  double bound_ = kFailedValue;
  std::vector<int> features_;
  std::vector<int> sizes_;
};

void BranchBound(benchmark::State& state) {
  kernel k;
  bench::EstimateModel(k, bench::kWdbcFile);
  for (auto _ : state) Search(k, static_cast<int>(state.range()));
}

void CriterionCallsAlone(benchmark::State& state) {
  kernel k;
  bench::EstimateModel(k, bench::kWdbcFile);
  const EvaluationLog log(k);
  if (log.Count() != Search(k, kImprovedBranchBound)) {
    throw std::runtime_error("the yardstick values other subsets");
  }
  for (auto _ : state) log.Replay();
}

BENCHMARK(BranchBound)->Arg(100)->Arg(107)->Arg(200)->Arg(207)->Unit(benchmark::kMillisecond);
BENCHMARK(CriterionCallsAlone)->Unit(benchmark::kMillisecond);

// The first goal is below 1: the search may take up to 1.15 times as long as its criterion calls
// alone.
const bench::Goal kGoals[] = {{"BranchBound/100", "CriterionCallsAlone", 1 / 1.15},
                              {"BranchBound/200", "BranchBound/100", 3}};

}  // namespace
