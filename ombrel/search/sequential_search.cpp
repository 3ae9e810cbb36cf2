/*
 * Grows the empty set, or shrinks the full one, until it has the target size, with each step
 * starting from the best subset of the one before. The constructor first walks through the same
 * sizes to count the candidates of all steps, which lets progress be shown as a percentage. The
 * sign of the caller's level gives the direction, and its magnitude the longest stride.
 */
#include <algorithm>
#include <cstdlib>

#include <ombrel/search/counting.h>
#include <ombrel/search/step_engine.h>

using namespace ombrel;

namespace {

/// Steps of `level` features in one direction, the last one shortened to end at the target size.
class Sequential {
 public:
  Sequential(SearchRun& run, Direction direction, int level)
      : run_(run),
        direction_(direction),
        level_(level),
        subset_(StartingSet(direction, run.Features())),
        candidates_(CountCandidates()),
        steps_(
            run, [this](const StepProgress&) { ShowProgress(); }, candidates_) {}

  int Search() {
    PrintLevelHeader(run_, "Sequential ", direction_, level_);
    const int status = Guarded([&] {
      // Backward to the full set, the one step moves nothing and values that set.
      do {
        subset_ = steps_.Step(subset_, direction_, Stride(SizeOf(subset_))).features;
        run_.PrintSizeLine(SizeOf(subset_), steps_.Best(), "Value ", steps_.Evaluations());
      } while (SizeOf(subset_) != run_.TargetSize());
    });
    // Stands after the guarded block, so a search that ended early still stores what it has.
    run_.StoreResult(steps_.BestAtTargetSize(), candidates_);
    return status;
  }

 private:
  int Stride(int size) const { return std::min(level_, std::abs(run_.TargetSize() - size)); }

  long CountCandidates() const {
    // For 6 features, target size 3 and level 2, adding counts C(6,2) = 15 from size 0 and C(4,1)
    // = 4 from size 2, together 19.
    long count = 0;
    for (int size = SizeOf(subset_); size != run_.TargetSize(); size += direction_ * Stride(size)) {
      const int movable = direction_ == kAdding ? run_.Features() - size : size;
      count = SaturatingSum(count, Binomial(movable, Stride(size)));
    }
    return count;
  }

  void ShowProgress() const {
    const int percent = Percent(steps_.Evaluations(), candidates_);
    run_.SetText(platform::Format("%d%%, (%ld/%ld)", percent, steps_.Evaluations(), candidates_));
    run_.SetPercent(percent);
    run_.Echo("\rS ", percent, "%");
  }

  SearchRun& run_;
  Direction direction_;
  int level_;
  // Must stay declared before `candidates_`, whose initialiser reads it, just as `steps_` needs
  // `candidates_`.
  Subset subset_;
  long candidates_;
  StepEngine steps_;
};

}  // namespace

int kernel::GSFBS(int crit, TDataStructure* ds, int multiclassRule, int minimize, TFileInfo* info,
                  TSubset* bset, int d, int r, int flags) {
  return Guarded([&] {
    SearchRun run(*this, {crit, ds, multiclassRule, minimize, info, bset, d, flags});
    // A level of zero would make the stride zero, and the loop that counts candidates would never
    // reach the target size.
    Require(r != 0, kBadLevel);
    return Sequential(run, DirectionOf(r), LevelOf(r)).Search();
  });
}
