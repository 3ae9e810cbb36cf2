#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <ombrel/search/search_run.h>
#include <ombrel/search/subsets.h>

namespace ombrel {

/// The value is what a step of one feature adds to the size.
enum Direction : int { kRemoving = -1, kAdding = 1 };

constexpr Direction Opposite(Direction direction) {
  return direction == kAdding ? kRemoving : kAdding;
}

/// The searches take their direction as the sign of their generalisation level.
constexpr Direction DirectionOf(int signedLevel) { return signedLevel < 0 ? kRemoving : kAdding; }

/// The level without its sign. The lowest int has no opposite, so its neighbour stands in.
constexpr int LevelOf(int signedLevel) {
  return std::max(signedLevel, -std::max(signedLevel, -std::numeric_limits<int>::max()));
}

/// How progress texts show a direction.
constexpr char Arrow(Direction direction) { return direction == kAdding ? '^' : 'v'; }

/// How headers name a direction.
constexpr const char* NameOf(Direction direction) {
  return direction == kAdding ? "Forward" : "Backward";
}

/// Where a search in this direction starts: no features, or all.
Subset StartingSet(Direction direction, int features);

/// The features that are not in `subset`.
Subset Complement(const Subset& subset, int features);

/// Prints the header of a method that moves `level` features in a step.
void PrintLevelHeader(const SearchRun& run, const char* method, Direction direction, int level);

struct StepProgress {
  Direction direction;
  int size;         ///< of the candidates
  long done;        ///< evaluations in this step so far
  long candidates;  ///< of this step
};

/// Makes the steps of which all searches but branch and bound consist, and counts their
/// evaluations.
class StepEngine {
 public:
  using ProgressView = std::function<void(const StepProgress&)>;

  /// Progress is shown after each poll and at the start of each step. A search that knows its
  /// number of evaluations passes it as `planned`, and is shown at each hundredth of it instead.
  StepEngine(SearchRun& run, ProgressView show, std::optional<long> planned = {});

  int Features() const { return run_.Features(); }
  long Evaluations() const { return evaluations_; }

  /// Values one subset outside a step, without polling or progress.
  double Evaluate(const Subset& subset);

  /// Tries every way to add `count` features to `from`, or to remove them, that leaves the `frozen`
  /// ones as they are. The moved features run in colexicographic order: {0,1}, {0,2}, {1,2}, {0,3}.
  /// There must be enough of them. Returns Best(), whose features may be passed as `from`.
  const BestSubset& Step(const Subset& from, Direction direction, int count,
                         const Subset& frozen = {});

  /// `count` steps of one feature, each from the best of the one before. At least one.
  const BestSubset& SingleSteps(const Subset& from, Direction direction, int count);

  /// The best candidate of the last step, as far as that got.
  const BestSubset& Best() const { return best_; }

  /// Best() at the target size. After an interruption it may have to be cut to that size, or filled
  /// up with each place's own number.
  BestSubset BestAtTargetSize() const;

 private:
  void ListMovable(Direction direction, const Subset& frozen);
  void PollAndShow(const StepProgress& progress);

  SearchRun& run_;
  ProgressView show_;
  std::optional<long> planned_;
  long evaluations_ = 0;
  BestSubset best_;

  Subset from_;
  Subset movable_;
  std::vector<int> choice_;  ///< positions in `movable_`
  Subset moved_;
  Subset candidate_;
};

}  // namespace ombrel
