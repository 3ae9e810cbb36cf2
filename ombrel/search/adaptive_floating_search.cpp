/*
 * Runs a floating feature search whose steps grow when they bring nothing. Each pass of the main
 * loop makes one swing from the current subset and offers it to the records kept per size. A
 * fruitless swing is widened by one feature and tried again from the same subset, up to a limit
 * that depends on the distance to the target size; otherwise the search moves on, backwards after
 * a success and in the other direction after a failure. The course decides when the planned size
 * lies outside the range and the search ends. The kernel method at the end turns its arguments
 * into settings and starts the search.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <ombrel/search/counting.h>
#include <ombrel/search/floating_walk.h>
#include <ombrel/search/swings.h>

using namespace ombrel;
using platform::Format;

namespace {

struct Settings {
  Direction direction;
  int delta;
  int rmax;           ///< the most features that a step may move
  int neighbourhood;  ///< how near the target size it may move that many
  StepType stepType;
  int innerDelta;
  long timeLimit;
};

/// A floating search that tries a fruitless step again with more features, the more often the
/// nearer it is to the target size.
class AdaptiveFloating {
 public:
  AdaptiveFloating(SearchRun& run, const Settings& settings)
      : run_(run),
        settings_(settings),
        course_(settings.direction, run.TargetSize(), settings.delta, run.Features()),
        records_(run.Features()),
        steps_(run, [this](const StepProgress& step) { ShowProgress(step); }),
        swings_(steps_) {}

  int Search() {
    run_.EndHeader("Adaptive Sequential Floating ", NameOf(settings_.direction),
                   " Search (rmax=", settings_.rmax, ", neigh.=", settings_.neighbourhood, ")");
    // The inner Guarded turns a failure during the walk into a status, so that the lines below
    // still report and store the best subset found by then.
    const int status = Guarded([&] {
      run_.WithinTimeLimit(
          settings_.timeLimit, [this] { return !Solution().IsEmpty(); }, [this] { Float(); });
    });
    run_.Narrate("Advantage = ", advantage_, " criterion increasing steps over SFFS/SFBS.\n");
    run_.StoreResult(Solution(), steps_.Evaluations());
    return status;
  }

 private:
  const BestSubset& Solution() const { return records_[run_.TargetSize()]; }

  void Float() {
    Subset from = StartingSet(settings_.direction, run_.Features());
    Begin(settings_.direction, SizeOf(from));
    // The condition tests the size that the next swing would reach, not the size of the current
    // subset.
    while (course_.Includes(swing_.target)) {
      const bool improved = records_.Offer(swings_.Make(from, swing_));
      // A success at depth 1 is within reach of a plain floating search too, so only deeper ones
      // count as an advantage.
      if (improved && swing_.depth > 1) ++advantage_;

      // Widening leaves `from` as it is. Adding to a subset of 5 first aims at 6, then from the
      // same 5 at 7 with depth 2, then at 8 with depth 3, until a record falls or widest_ is
      // reached.
      if (!improved && swing_.depth < widest_) {
        Widen();
      } else {
        // The next step starts from the record of the returned size, which need not be the subset
        // that was just made.
        from = records_[MoveOn(improved, SizeOf(from))].features;
      }
      // By now swing_ describes the step planned next, so the course is told about the coming
      // direction rather than the past one.
      if (swing_.direction == settings_.direction) {
        course_.Resume();
      } else {
        course_.Backtrack(1);
      }
    }
  }

  void Widen() {
    ++swing_.depth;
    swing_.target += swing_.direction;
  }

  /// Follows up the step that left the size `start`, and returns the size that the next one leaves.
  int MoveOn(bool improved, int start) {
    const Direction onward = settings_.direction;
    const Direction back = Opposite(onward);
    if (swing_.Method() == kSequentialSteps && swing_.depth > 1) swings_.Forget();
    // After a success the search turns back from the new size at once, unless nothing can be
    // removed or added there; when adding, a subset of one feature has no way back and the search
    // goes onward.
    if (improved) return Begin(Room(back, swing_.target) > 0 ? back : onward, swing_.target);
    // When adding from size 5 has failed, the next step removes from the record of size 6. When a
    // backward step from 6 has failed, the next one adds to the record of size 6 again.
    return swing_.direction == onward ? Begin(back, start + onward) : Begin(onward, start);
  }

  /// Plans a step of one feature, and returns `start`.
  int Begin(Direction direction, int start) {
    swing_ = {settings_.stepType, direction, 1, start + direction, settings_.innerDelta, true};
    // With target 10, rmax 4 and neighbourhood 2, a start at 11 gives outside = -1 and the full
    // width 4, a start at 13 gives 1 and width 3, and a start at 15 or beyond gives width 1. The
    // clamp needs rmax >= 1, which the kernel method requires.
    const long outside = std::abs(start - run_.TargetSize()) - long{settings_.neighbourhood};
    const long widest = std::clamp<long>(settings_.rmax - outside, 1, settings_.rmax);
    widest_ = std::min(static_cast<int>(widest), Room(direction, start));
    return start;
  }

  /// How many features a step from this size can move.
  int Room(Direction direction, int size) const {
    // Removal always leaves at least one feature, while adding may go up to the full set.
    return direction == kAdding ? run_.Features() - size : size - 1;
  }

  std::string DescribeStep(const StepProgress& step) const {
    if (swing_.Method() == kSequentialSteps) {
      return Format("sq.(k=%d, %ld/%ld)", step.size, step.done, step.candidates);
    }
    if (swing_.Method() == kFloatingSteps) {
      return Format("fl.(%c k=%d, %ld/%ld, dlt=%d)", Arrow(step.direction), step.size, step.done,
                    step.candidates, swing_.innerDelta);
    }
    return Format("ex.(%ld/%ld)", step.done, step.candidates);
  }

  void ShowProgress(const StepProgress& step) const {
    run_.ShowProgress(
        Percent(swing_.target, run_.Features()),
        Format("%c k=%d, %s, o=%d, r=%d, %s=%d:%d, Cr=%g, A+=%d", Arrow(swing_.direction),
               swing_.target, DescribeStep(step).c_str(), swing_.depth, widest_,
               swing_.Method() == kFloatingSteps ? "dlt" : "delta", course_.Delta(),
               course_.LearnedDelta(), Solution().value, advantage_));
  }

  SearchRun& run_;
  Settings settings_;
  FloatingCourse course_;
  SizeRecords records_;
  // Declared before swings_, whose constructor receives it.
  StepEngine steps_;
  SwingMaker swings_;
  Swing swing_;
  int widest_ = 1;     ///< the depth up to which `swing_` is tried
  int advantage_ = 0;  ///< records set by steps of several features
};

// An unknown code falls back to sequential steps instead of failing.
StepType KnownStepType(int code) {
  if (code == kFloatingSteps) return kFloatingSteps;
  return code == kExhaustiveSteps ? kExhaustiveSteps : kSequentialSteps;
}

}  // namespace

int kernel::AdaptiveFloatSearch(int crit, TDataStructure* ds, int multiclassRule, int minimize,
                                TFileInfo* info, TSubset* bset, int d, int delta, int rmax, int b,
                                int stepType, int innerDelta, int relativeValues, long timeLimit,
                                int flags) {
  return Guarded([&] {
    SearchRun run(*this, {crit, ds, multiclassRule, minimize, info, bset, d, flags});
    const auto absolute = [&](int size) {
      return relativeValues != 0 ? run.FromPercent(size) : size;
    };
    const Settings settings{.direction = DirectionOf(rmax),
                            .delta = delta,
                            .rmax = absolute(LevelOf(rmax)),
                            .neighbourhood = absolute(b),
                            .stepType = KnownStepType(stepType),
                            .innerDelta = innerDelta,
                            .timeLimit = timeLimit};
    // Checked after the conversion from percent, so the limits apply to a number of features in
    // both cases.
    Require(settings.rmax >= 1 && settings.rmax < ds->features, kBadLevel);
    Require(ds->features > 2, kTooFewFeatures);
    return AdaptiveFloating(run, settings).Search();
  });
}
