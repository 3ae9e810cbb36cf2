/*
 * Runs one floating search that alternates between adding and removing features and keeps the best
 * subset of each size. The walk itself is done by WalkFloating, which gets the step engine, the
 * course with its limits, and the records to fill. Afterwards the record of the target size
 * becomes the result, and a full search also lists the other sizes.
 */
#include <ombrel/search/counting.h>
#include <ombrel/search/floating_walk.h>

using namespace ombrel;

namespace {

/// One floating walk, from no features or from all.
class Floating {
 public:
  Floating(SearchRun& run, Direction direction, int level, int delta)
      : run_(run),
        level_(level),
        course_(direction, run.TargetSize(), delta, run.Features()),
        records_(run.Features()),
        steps_(run, [this](const StepProgress& step) { ShowProgress(step); }) {}

  int Search() {
    const Subset origin = StartingSet(course_.MainDirection(), run_.Features());
    PrintLevelHeader(run_, "Sequential Floating ", course_.MainDirection(), level_);
    // A failure becomes a status here, so the records filled up to then are still listed and
    // stored.
    const int status = Guarded([&] { WalkFloating(steps_, origin, course_, level_, records_); });
    if (course_.Delta() == kFullSearchDelta) ListAllSizes();
    run_.StoreResult(records_[run_.TargetSize()], steps_.Evaluations());
    return status;
  }

 private:
  void ListAllSizes() const {
    if (run_.Host().singleResultOnly == 0 && run_.Host().compactConsole == 0) {
      run_.Print("Results for all subset sizes available:\n");
    }
    // The full set is left out, as there is nothing to choose at that size.
    for (int size = 1; size < run_.Features(); ++size) {
      run_.PrintSizeLine(size, records_[size], "value ");
    }
  }

  void ShowProgress(const StepProgress& step) const {
    run_.ShowProgress(
        Percent(step.size, run_.Features()),
        platform::Format("%c k=%d, (%ld/%ld), delta=%d:%d, Cr=%g", Arrow(step.direction), step.size,
                         step.done, step.candidates, course_.Delta(), course_.LearnedDelta(),
                         records_[run_.TargetSize()].value));
  }

  SearchRun& run_;
  int level_;
  // The progress callback of steps_ reads the course and the records, so both are declared before
  // it.
  FloatingCourse course_;
  SizeRecords records_;
  StepEngine steps_;
};

}  // namespace

int kernel::FloatSearch(int crit, TDataStructure* ds, int multiclassRule, int minimize,
                        TFileInfo* info, TSubset* bset, int d, int delta, int r, int flags) {
  return Guarded([&] {
    SearchRun run(*this, {crit, ds, multiclassRule, minimize, info, bset, d, flags});
    // Direction and level both come from r, and 0 is refused as it gives no step. A level must
    // leave at least one feature out.
    Require(r != 0 && LevelOf(r) < ds->features, kBadLevel);
    return Floating(run, DirectionOf(r), LevelOf(r), delta).Search();
  });
}
