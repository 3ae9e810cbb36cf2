/*
 * Tries the ways to move a given number of features into or out of a subset and keeps the best
 * result. A step lists the features that may move, runs through the choices of positions in that
 * list, and values the candidate each one yields. The best stays readable until the next step
 * clears it, while the work buffers are merely reused.
 */
#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

#include <ombrel/gaussian/class_model.h>
#include <ombrel/search/counting.h>
#include <ombrel/search/step_engine.h>

namespace ombrel {
namespace {

/// Moves ascending positions below `end` to their colexicographic successor, if there is one.
bool NextChoice(std::vector<int>& choice, int end) {
  // The lowest position with room below its upper neighbour rises, and those under it go back to
  // 0, 1 and so on. With `end` 4, {1,2} becomes {0,3}.
  for (int i = 0; i < SizeOf(choice); ++i) {
    const int obstacle = i + 1 < SizeOf(choice) ? choice[i + 1] : end;
    if (choice[i] + 1 < obstacle) {
      ++choice[i];
      return true;
    }
    choice[i] = i;
  }
  return false;
}

}  // namespace

Subset StartingSet(Direction direction, int features) {
  return direction == kAdding ? Subset() : AllFeatures(features);
}

Subset Complement(const Subset& subset, int features) {
  Subset others;
  std::ranges::set_difference(AllFeatures(features), subset, std::back_inserter(others));
  return others;
}

void PrintLevelHeader(const SearchRun& run, const char* method, Direction direction, int level) {
  run.Narrate(level > 1 ? "Generalized " : "", method, NameOf(direction), " Search");
  if (level > 1) run.Narrate(" (r=", level, ")");
  run.EndHeader();
}

StepEngine::StepEngine(SearchRun& run, ProgressView show, std::optional<long> planned)
    : run_(run), show_(std::move(show)), planned_(planned) {}

double StepEngine::Evaluate(const Subset& subset) {
  ++evaluations_;
  return run_.Value(subset);
}

const BestSubset& StepEngine::Step(const Subset& from, Direction direction, int count,
                                   const Subset& frozen) {
  // Copied before the record is cleared, because `from` may be the features of that very record.
  from_ = from;
  best_.Clear();
  ListMovable(direction, frozen);
  choice_.resize(count);
  std::iota(choice_.begin(), choice_.end(), 0);
  moved_.resize(count);
  candidate_.resize(SizeOf(from_) + direction * count);

  StepProgress progress{direction, SizeOf(candidate_), 0, Binomial(SizeOf(movable_), count)};
  do {
    std::ranges::transform(choice_, moved_.begin(), [&](int at) { return movable_[at]; });
    // The moved features lie either all outside `from_` or all inside it, so this one operation
    // both adds and removes: {1,3} with {2} gives {1,2,3}, with {3} it gives {1}. Both inputs must
    // be ascending.
    std::ranges::set_symmetric_difference(from_, moved_, candidate_.begin());
    PollAndShow(progress);
    best_.Offer(candidate_, Evaluate(candidate_));
    ++progress.done;
  } while (NextChoice(choice_, SizeOf(movable_)));
  return best_;
}

const BestSubset& StepEngine::SingleSteps(const Subset& from, Direction direction, int count) {
  Step(from, direction, 1);
  for (int made = 1; made < count; ++made) Step(best_.features, direction, 1);
  return best_;
}

BestSubset StepEngine::BestAtTargetSize() const {
  BestSubset result{AllFeatures(run_.TargetSize()), best_.value};
  // Places that are not overwritten keep their own number: {0,5} at target size 4 becomes
  // {0,5,2,3}, and {1,4,6} at size 2 becomes {1,4}.
  std::copy_n(best_.features.begin(), std::min(SizeOf(best_.features), run_.TargetSize()),
              result.features.begin());
  return result;
}

void StepEngine::ListMovable(Direction direction, const Subset& frozen) {
  movable_.clear();
  for (int feature = 0; feature < Features(); ++feature) {
    // Removing needs features that are present, adding those that are absent. Both subsets must be
    // ascending for the binary search.
    if (std::ranges::binary_search(from_, feature) == (direction == kRemoving) &&
        !std::ranges::binary_search(frozen, feature)) {
      movable_.push_back(feature);
    }
  }
}

void StepEngine::PollAndShow(const StepProgress& progress) {
  // Polled first and unconditionally, so that the choice of when to show progress cannot skip a
  // poll.
  const bool polled = run_.PollIfDue(planned_ ? evaluations_ : progress.done);
  if (polled || (planned_ ? IsAtHundredth(evaluations_, *planned_) : progress.done == 0)) {
    show_(progress);
  }
}

}  // namespace ombrel
