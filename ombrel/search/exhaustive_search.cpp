/*
 * Values every subset of the target size and keeps the best. The number of subsets is computed
 * beforehand; it serves as the total for the progress display and is stored as the number of
 * evaluations.
 */
#include <ombrel/search/counting.h>
#include <ombrel/search/step_engine.h>

using namespace ombrel;

namespace {

/// One step from no features to the target size.
class Exhaustive {
 public:
  explicit Exhaustive(SearchRun& run)
      : run_(run),
        subsets_(Binomial(run.Features(), run.TargetSize())),
        steps_(
            run, [this](const StepProgress& step) { ShowProgress(step); }, subsets_) {}

  int Search() {
    run_.EndHeader("Exhaustive search");
    // Guarded keeps a failure from skipping the next line, which stores the best subset.
    const int status = Guarded([&] { steps_.Step({}, kAdding, run_.TargetSize()); });
    run_.StoreResult(steps_.BestAtTargetSize(), subsets_);
    return status;
  }

 private:
  void ShowProgress(const StepProgress& step) const {
    const int percent = Percent(step.done, subsets_);
    run_.ShowProgress(percent,
                      platform::Format("%d%%, Cr=%g, (%ld/%ld)", percent, steps_.Best().value,
                                       step.done, subsets_),
                      "\rE ");
  }

  SearchRun& run_;
  // Declared before steps_, whose constructor receives it. Choosing 3 of 10 features gives 120; a
  // count beyond 64 bits stays at kUncountable.
  long subsets_;
  StepEngine steps_;
};

}  // namespace

int kernel::ExhaustiveSearch(int crit, TDataStructure* ds, int multiclassRule, int minimize,
                             TFileInfo* info, TSubset* bset, int d, int flags) {
  return Guarded([&] {
    SearchRun run(*this, {crit, ds, multiclassRule, minimize, info, bset, d, flags});
    return Exhaustive(run).Search();
  });
}
