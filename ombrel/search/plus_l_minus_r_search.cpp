/*
 * Looks for a subset of the target size by phases that alternately add and remove features. The
 * longer kind leads, so each pair of phases brings the size nearer to the target until a leading
 * phase reaches or passes it. PhaseLength then cuts the opposite phase to land on the target
 * exactly, which ends the loop in Search. Equal lengths are refused, since such phases would
 * cancel out.
 */
#include <algorithm>

#include <ombrel/search/counting.h>
#include <ombrel/search/step_engine.h>

using namespace ombrel;

namespace {

/// Phases that add L features and phases that remove R, in turn. The longer kind leads.
class PlusMinus {
 public:
  PlusMinus(SearchRun& run, int plus, int minus, bool generalized)
      : run_(run),
        plus_(plus),
        minus_(minus),
        generalized_(generalized),
        leading_(plus > minus ? kAdding : kRemoving),
        steps_(run, [this](const StepProgress& step) { ShowProgress(step); }) {}

  int Search() {
    Subset subset = StartingSet(leading_, run_.Features());
    run_.EndHeader(generalized_ ? "Generalized " : "", "Plus-L-Minus-R Search (L=", plus_,
                   ", R=", minus_, ")");
    const int status = Guarded([&] {
      Direction direction = leading_;
      do {
        const int length = PhaseLength(direction, SizeOf(subset));
        // For L = 3 the generalized form adds three features in one step, the plain one a single
        // feature three times.
        subset = generalized_ ? steps_.Step(subset, direction, length).features
                              : steps_.SingleSteps(subset, direction, length).features;
        direction = Opposite(direction);
      } while (SizeOf(subset) != run_.TargetSize());
    });
    // Taken from the engine's record and not from `subset`, so it can also be stored after a phase
    // was broken off.
    run_.StoreResult(steps_.BestAtTargetSize(), steps_.Evaluations());
    return status;
  }

 private:
  /// Once a leading phase has passed the target size, the next phase goes straight back to it.
  int PhaseLength(Direction direction, int size) const {
    // With L = 5, R = 2 and d = 4, a phase that ends at 5 has an overshoot of 1, so one feature is
    // removed, not two.
    const int overshoot = leading_ * (size - run_.TargetSize());
    if (direction != leading_ && overshoot > 0) return overshoot;
    return direction == kAdding ? std::min(plus_, run_.Features() - size)
                                : std::min(minus_, size - 1);
  }

  void ShowProgress(const StepProgress& step) const {
    run_.ShowProgress(Percent(step.size, run_.Features()),
                      platform::Format("%c k=%d, (%ld/%ld)", Arrow(step.direction), step.size,
                                       step.done, step.candidates),
                      "\r+L-R ");
  }

  SearchRun& run_;
  int plus_;
  int minus_;
  bool generalized_;
  Direction leading_;
  StepEngine steps_;
};

}  // namespace

int kernel::PlusLMinusR(int crit, TDataStructure* ds, int multiclassRule, int minimize,
                        TFileInfo* info, TSubset* bset, int d, int L, int R, int generalized,
                        int flags) {
  return Guarded([&] {
    SearchRun run(*this, {crit, ds, multiclassRule, minimize, info, bset, d, flags});
    Require(L != R && L >= 1 && R >= 1, kBadPlusMinus);
    Require(ds->features >= 2, kTooFewFeatures);
    // Only the leading length needs a limit, as the other is smaller. Removing must leave a
    // feature, hence R < n.
    Require(L > R ? L <= ds->features : R < ds->features, kBadPlusMinus);
    return PlusMinus(run, L, R, generalized != 0).Search();
  });
}
