/*
 * Builds the label that names a search in the results table. RowLabel chooses the form by
 * `method`; a method without a case there goes to the branch and bound names, which fall back to
 * "?" for an unknown code. The parts are simply joined, with the numbers in brackets coming from
 * Arguments.
 */
#include <cstdlib>
#include <span>

#include <kelvarin/procedures/row_label.h>
#include <ombrel/codes.h>

using namespace ombrel;
using std::to_string;

namespace {

/// Nothing for an index outside `names`.
WString NameAt(std::span<const char* const> names, int index) {
  return index >= 0 && index < std::ssize(names) ? names[index] : "";
}

WString SequentialName(int r, const char* forward, const char* backward) {
  const WString name = r > 0 ? forward : backward;
  // The sign of `r` chooses the direction and its size the level: -3 with the sequential names
  // gives "GSBS(3)", while -1 gives plain "SBS".
  return std::abs(r) > 1 ? "G" + name + Arguments({std::abs(r)}) : name;
}

WString DeltaSuffix(int delta) {
  switch (delta) {
    case kFullSearchDelta:
      return "#ful";
    case kAverageDepthDelta:
      return "#avg";
    case kMaximumDepthDelta:
      return "#max";
    default:
      return "#d" + to_string(delta);
  }
}

WString OscillatingLabel(const ThreadStartParams& s) {
  constexpr const char* kStarts[] = {"#ran", "#sfs", "#sffs", "#set"};
  // Deltas 1, 2 and 3 as relative values read "(1%,2%,3%)". The repeat limit follows the start
  // name directly and is left out at 0. A time limit shows only that there is one, not how long it
  // is.
  return "OS" +
         Arguments({s.sequentialDelta, s.floatingDelta, s.exhaustiveDelta}, s.relativeValues != 0) +
         NameAt(kStarts, s.initMode) + (s.repeatLimit > 0 ? to_string(s.repeatLimit) : "") +
         (s.timeLimit > 0 ? "!Lim" : "");
}

WString PredictionSuffix(const ThreadStartParams& s) {
  constexpr const char* kModes[] = {"#avg", "#las", "#max", "#min", "#mm2", "#lag", "#ind", "#ins"};
  // The table follows the order of the prediction codes, counted from kPredictAverage; changing
  // one order without the other would mislabel rows.
  return NameAt(kModes, s.pred - kPredictAverage) +
         (s.fatigue > 0 ? "|fat" + to_string(s.fatigue) : "");
}

WString BranchBoundLabel(const ThreadStartParams& s) {
  const bool recursive = IsRecursiveBranchBound(s.method);
  const auto name = [&](const char* plain, const char* ofRecursive) {
    return WString(recursive ? ofRecursive : plain);
  };
  // The setting is kept in thousandths, so 250 with reliability 5 reads "(0.25,5)".
  const WString fast =
      platform::Format("(%g,%d)", s.sensitivity / kSensitivityScale, s.reliability);
  // Recursive methods ignore `pred` and `fatigue`, which may still hold values from an earlier
  // search in the same block.
  const WString prediction = recursive ? "" : PredictionSuffix(s);
  // Without its offset, a recursive method shares the case of its plain counterpart, and
  // `recursive` only picks between the two names.
  switch (recursive ? s.method - kRecursiveMethodOffset : s.method) {
    case kImprovedBranchBound:
      return name("IBB", "IBBr");
    case kPartialSortBranchBound:
      return name("BB_part", "BBr_part");
    case kBasicBranchBound:
      return name("BBB", "BBBr");
    case kDelayedBranchBound:
      return name("BBB_no_d", "BBBr_no_d");
    case kExhaustiveBranchBound:
      return name("BB_exh.", "BBr_exh.");
    case kPartialFastBranchBound:
      return name("FBB_part", "FBBr_max") + fast + prediction;
    case kFastBranchBound:
      return name("FBB", "FBBr") + fast + prediction;
    case kUnsortedBranchBound:
      return name("BBB_no_rl", "BBBr_no_rl");
    case kPartialPredictionBranchBound:
      return name("BBPP", "BBPPr") + prediction;
    default:
      return "?";
  }
}

}  // namespace

WString RowLabel(const ThreadStartParams& s) {
  switch (s.method) {
    case kExhaustiveSearch:
      return "Exhaustive";
    case kSequentialSearch:
      return SequentialName(s.r, "SFS", "SBS");
    case kFloatingSearch:
      return SequentialName(s.r, "SFFS", "SBFS") + DeltaSuffix(s.delta);
    case kOscillatingSearch:
      return OscillatingLabel(s);
    case kAdaptiveFloatingSearch:
      // The name already gives the direction, so the brackets take the size of `r`: -2 with
      // `generalized` 3 reads "ASBFS(2,3)" before the delta suffix.
      return (s.r > 0 ? "ASFFS" : "ASBFS") +
             Arguments({std::abs(s.r), s.generalized}, s.relativeValues != 0) +
             DeltaSuffix(s.delta);
    case kPlusLMinusRSearch:
      // Here `delta` holds R, so 3 and 2 read "+L-R(3,2)".
      return (s.generalized != 0 ? "G+L-R" : "+L-R") + Arguments({s.r, s.delta});
    default:
      return BranchBoundLabel(s);
  }
}

WString Arguments(std::initializer_list<int> values, bool percentages) {
  const auto text = [&](int value) { return to_string(value) + (percentages ? "%" : ""); };
  return platform::Format("(%s)", platform::Joined(values, ",", text).c_str());
}
