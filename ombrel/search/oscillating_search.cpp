/*
 * Improves a subset of the target size d by swinging to a smaller or larger size and back. Search
 * runs one cycle, or several from random starts, and keeps the best solution. A cycle clears the
 * records, fills some of them in Start and lets Oscillate try the widths from the first on; each
 * swing goes through MakeSwing, which offers what it reached to `records_`. The solution is simply
 * the record of size d. Step progress comes back through a callback that reads `swing_`, `stage_`
 * and `method_`, so these are set before a step is made.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <ombrel/search/counting.h>
#include <ombrel/search/initial_subsets.h>
#include <ombrel/search/swings.h>

using namespace ombrel;
using platform::Format;

namespace {

/// The types of swing, in the order in which they are tried.
constexpr std::array kSwingTypes{kSequentialSteps, kFloatingSteps, kExhaustiveSteps};

// An entry of `deltas` belongs to the swing type at the same index of kSwingTypes; 0 leaves that
// type out.
struct Settings {
  std::array<int, kSwingTypes.size()> deltas;  ///< the greatest depth of each type
  int innerDelta;
  bool strict;  ///< a swing that sets no record is not followed by its return
  int start;    ///< an OscillatingInit
  int repeatLimit;
  long timeLimit;
};

/// Swings away from the best subset of the target size and back, down and up in turn. The swings
/// get wider while they bring nothing, and narrow again when they do.
class Oscillating {
 public:
  // Members are initialised in the order of their declaration, which must keep `start_` before
  // `given_` and `steps_` before `swings_`. A bad given set fails here, before a cycle is run or a
  // result stored. The callback holds `this`, so the object must stay where it is.
  Oscillating(SearchRun& run, const Settings& settings)
      : run_(run),
        settings_(settings),
        start_(settings.start == kStartRandom && run.TargetSize() == 1 ? kStartSequential
                                                                       : settings.start),
        given_(start_ == kStartGivenSet ? GivenSubset(run) : Subset()),
        widths_(ListWidths()),
        records_(run.Features()),
        steps_(run, [this](const StepProgress& step) { ShowProgress(step); }),
        swings_(steps_) {}

  // A failed cycle still offers the solution it had found, and the result is stored whatever the
  // status. With a repeat limit of 3 and gains in cycles 1 and 4 alone, the search ends after
  // cycle 7.
  int Search() {
    PrintHeader();
    const bool repeats = start_ == kStartRandom && settings_.repeatLimit > 0;
    BestSubset best;
    int status = kOk;
    long cycles = 0;
    int fruitless = 0;
    do {
      status = Guarded([&] { RunCycle(); });
      // A cycle whose draws all failed has simply brought nothing: the next one may draw better.
      if (repeats && status == kNoInitialSubset) status = kOk;
      ++cycles;
      const bool gained =
          !Solution().IsEmpty() && best.Offer(Solution().features, Solution().value);
      fruitless = gained ? 0 : fruitless + 1;
    } while (repeats && fruitless < settings_.repeatLimit && status == kOk && !unbeatable_);
    if (status == kOk && best.IsEmpty()) status = kNoInitialSubset;

    run_.Narrate("(max_rr_advantage = ", deepestGain_, ", overall cycles = ", cycles, ")\n");
    run_.StoreResult(best, steps_.Evaluations());
    return status;
  }

 private:
  struct Width {
    StepType type;
    int depth;
  };

  // Deltas 2, 0 and 1 give sequential 1, sequential 2, exhaustive 1.
  std::vector<Width> ListWidths() const {
    std::vector<Width> widths;
    for (std::size_t i = 0; i < kSwingTypes.size(); ++i) {
      for (int depth = 1; depth <= std::min(settings_.deltas[i], run_.Features()); ++depth) {
        widths.push_back({kSwingTypes[i], depth});
      }
    }
    return widths;
  }

  const BestSubset& Solution() const { return records_[run_.TargetSize()]; }

  // `provisional` refers into the swings' own records and so follows a floating start while it
  // runs. The time limit counts from the start of the run, not of the cycle.
  void RunCycle() {
    records_.Clear();
    swings_.Forget();
    deepestGain_ = 0;
    // A floating start hands over its records only when it ends, or when the time does.
    const BestSubset& provisional = swings_.Found()[run_.TargetSize()];
    run_.WithinTimeLimit(
        settings_.timeLimit, [&] { return !Solution().IsEmpty() || !provisional.IsEmpty(); },
        [&] {
          Start();
          Oscillate();
        });
    if (Solution().IsEmpty()) records_.Offer(provisional);
  }

  void Start() {
    const int d = run_.TargetSize();
    // With d = 5 and a greatest delta of 3 this is 8 among 20 features, but 6 among 6.
    const int upperSize = d + std::min(std::ranges::max(settings_.deltas), run_.Features() - d);
    stage_ = "i ";
    swing_ = {.target = upperSize};
    method_ = start_ == kStartFloating ? kFloatingSteps : kSequentialSteps;
    if (start_ == kStartRandom) {
      records_.Offer(RandomSubset(run_, steps_));
    } else if (start_ == kStartSequential) {
      // Each size grows from the record of the one before.
      for (int size = 1; size <= upperSize; ++size) {
        steps_.Step(records_[size - 1].features, kAdding, 1);
        if (size < upperSize || size == d) records_.Offer(steps_.Best());
      }
    } else if (start_ == kStartFloating) {
      swings_.Float({}, swing_);
      records_ = swings_.Found();
    } else {
      const Subset subset =
          start_ == kStartGivenSet ? given_ : IndividuallyBestSubset(run_, steps_);
      records_.Offer({subset, steps_.Evaluate(subset)});
    }
  }

  // Starts downwards and changes direction after every try, also after a gain. A width is given up
  // only when both directions have failed in a row, and a gain goes back to the first width. With
  // widths 1 and 2: down 1 and up 1 fail, down 2 gains, and up 1 comes next.
  void Oscillate() {
    swings_.Forget();
    auto width = widths_.begin();
    int fruitless = 0;
    for (Direction outward = kRemoving; width != widths_.end() && !unbeatable_;
         outward = Opposite(outward)) {
      if (SwingAndReturn(outward, *width)) {
        if (swing_.Method() == kSequentialSteps) swings_.Forget();
        deepestGain_ = std::max(deepestGain_, width->depth);
        width = widths_.begin();
        fruitless = 0;
      } else if (++fruitless == 2) {
        // Takes the type of the width given up and moves on, so the end must be ruled out before
        // `width->type` is read.
        const StepType tried = width++->type;
        if (tried == kSequentialSteps && width != widths_.end() && width->type != tried) {
          swings_.Forget();
        }
        fruitless = 0;
      }
    }
  }

  /// Returns whether it found a better solution.
  bool SwingAndReturn(Direction outward, Width width) {
    const int d = run_.TargetSize();
    const int turn = d + outward * width.depth;
    swing_ = {width.type, outward, width.depth, turn, settings_.innerDelta, true};
    if (swing_.IsAccelerated()) ++accelerated_;
    // At the turn at least one feature must be left and one be missing. A swing that cannot be
    // made counts as a failure, so near either end the other direction alone decides about the
    // width.
    if (turn < 1 || turn >= run_.Features()) return false;

    const bool improved = MakeSwing(outward == kRemoving ? "v " : "^^", Solution().features);
    if (reached_.IsEmpty() || unbeatable_ || (settings_.strict && !improved)) return false;

    swing_ = {width.type, Opposite(outward), width.depth, d, settings_.innerDelta};
    return MakeSwing(outward == kRemoving ? "^ " : "vv", reached_.features);
  }

  /// Returns whether `swing_` set a record.
  bool MakeSwing(const char* stage, const Subset& from) {
    stage_ = stage;
    method_ = swing_.Method();
    // `from` may be part of `reached_` or of a record, and both can change from here on, so it
    // must not be used after this call.
    reached_ = swings_.Make(from, swing_);
    const bool improved = records_.Offer(reached_);
    unbeatable_ = improved && reached_.value > kLargeBound;
    return improved;
  }

  // Shows the start that was asked for: a random one for a single feature still reads "random",
  // though `start_` is sequential.
  void PrintHeader() const {
    run_.Narrate("Oscillating Search++ (delta ", settings_.deltas[0], ",", settings_.deltas[1], ",",
                 settings_.deltas[2], " init: ");
    if (settings_.start == kStartRandom) {
      run_.Narrate("random");
      if (settings_.repeatLimit > 0) run_.Narrate(" (rep.limit ", settings_.repeatLimit, ")");
    } else if (settings_.start == kStartGivenSet) {
      const TSubset& given = run_.Host().initset;
      run_.Narrate("set ");
      for (int i = 0; i < given.size; ++i) run_.Narrate(given.featureset[i], " ");
    } else if (settings_.start != kStartIndividuallyBest) {
      run_.Narrate(settings_.start == kStartSequential ? "sfs" : "sffs");
    }
    run_.EndHeader(settings_.timeLimit > 0 ? ", time limit)" : ")");
  }

  std::string DescribeStep(const StepProgress& step) const {
    if (method_ == kSequentialSteps) {
      return Format("sq.(k=%d, %ld/%ld acc=%ld)", step.size, step.done, step.candidates,
                    accelerated_);
    }
    if (method_ == kFloatingSteps) {
      return Format("fl.(%c k=%d, %ld/%ld, acc=%ld, delta=%d)", Arrow(step.direction), step.size,
                    step.done, step.candidates, accelerated_, swing_.innerDelta);
    }
    return Format("ex.(%ld/%ld)", step.done, step.candidates);
  }

  // Cr is the value of the solution so far, not of the subset being tried.
  void ShowProgress(const StepProgress& step) const {
    run_.ShowProgress(Percent(swing_.target, run_.Features()),
                      Format("%s k=%d, %s, rr=%d, Cr=%g", stage_, swing_.target,
                             DescribeStep(step).c_str(), swing_.depth, Solution().value));
  }

  SearchRun& run_;
  Settings settings_;
  int start_;  ///< the one in use: single features are too few to start from at random
  Subset given_;
  std::vector<Width> widths_;  ///< in the order in which they are tried
  SizeRecords records_;
  StepEngine steps_;
  SwingMaker swings_;

  Swing swing_;
  BestSubset reached_;       ///< by the last swing
  bool unbeatable_ = false;  ///< an external criterion has answered with more than kLargeBound

  // Only for the progress text and the report.
  const char* stage_ = "";
  StepType method_ = kSequentialSteps;
  long accelerated_ = 0;
  int deepestGain_ = 0;
};

}  // namespace

int kernel::OscillingSearch(int crit, TDataStructure* ds, int multiclassRule, int minimize,
                            TFileInfo* info, TSubset* bset, int d, int sequentialDelta,
                            int floatingDelta, int exhaustiveDelta, int innerDelta,
                            int relativeValues, int strict, int initMode, int repeatLimit,
                            long timeLimit, int flags) {
  return Guarded([&] {
    SearchRun run(*this, {crit, ds, multiclassRule, minimize, info, bset, d, flags});
    Settings settings{.deltas = {sequentialDelta, floatingDelta, exhaustiveDelta},
                      .innerDelta = innerDelta,
                      .strict = strict != 0,
                      .start = initMode,
                      .repeatLimit = repeatLimit,
                      .timeLimit = timeLimit};
    if (relativeValues != 0) {
      for (int& delta : settings.deltas) delta = run.FromPercent(delta);
    }
    // A swing must turn between 1 and n - 1. For 10 features and d = 3 that allows 6 up and 2
    // down, so the deepest is 6, and one delta from 1 to 6 is enough.
    const int deepest = std::max(ds->features - d - 1, d - 1);
    Require(std::ranges::any_of(settings.deltas,
                                [&](int delta) { return delta >= 1 && delta <= deepest; }),
            kBadDelta);
    Require(ds->features > 2, kTooFewFeatures);
    Require(initMode >= kStartRandom && initMode <= kStartIndividuallyBest, kBadInitialSubset);
    return Oscillating(run, settings).Search();
  });
}
