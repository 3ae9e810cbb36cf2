/*
 * Turns the record that a search dialog fills into the parameter block from which the search runs,
 * and supplies the dialog's starting values. A SearchSettings pairs these two steps for one
 * method, while SetSharedDefaults and TranslateShared cover the common fields. TranslateShared has
 * to run first, because TranslateOptimal reads the criterion it stored and may replace it or clear
 * the minimize flag. Methods reuse block fields: r holds a signed step, a plus count or a plain 1,
 * depending on who fills it.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include <kelvarin/dialogs/measures.h>
#include <kelvarin/placebo.h>
#include <kelvarin/procedures/row_label.h>
#include <kelvarin/procedures/search_settings.h>

using namespace ombrel;

namespace {

using Search = FDXSubsetSearch;

// The record holds a position in the list that OfferedMeasures builds for this model, not a code.
// A position outside falls back to entry 0, for example 5 in a list of 4, so the list must not be
// empty.
int CriterionOf(const Search& record, const TDataStructure& ds) {
  if (record.criterionKind == Search::kClassifier) return kBhattacharyya;
  if (record.criterionKind != Search::kMeasure) return kExternalCriterion;
  const std::span<const Measure> measures = OfferedMeasures(ds, true);
  const bool listed = record.criterionIndex >= 0 && record.criterionIndex < std::ssize(measures);
  return measures[listed ? record.criterionIndex : 0].code;
}

int Directed(const Search& record, int step) {
  return record.direction == Search::kForward ? step : -step;
}

const char* DirectionName(const Search& record) {
  return record.direction == Search::kForward ? "Forward" : "Backward";
}

// Only kAbsoluteDelta passes the typed number on. The other modes become fixed codes that share
// the same block field, and a mode without a case ends as kFullSearchDelta.
int DeltaOf(int mode, int absolute) {
  switch (mode) {
    case Search::kAbsoluteDelta:
      return absolute;
    case Search::kAveragingDelta:
      return kAverageDepthDelta;
    case Search::kMaximizingDelta:
      return kMaximumDepthDelta;
    case Search::kSwingDelta:
      return kSwingDepthDelta;
    default:
      return kFullSearchDelta;
  }
}

/// Sets the step of a sequential or floating search, and returns `name` with its level.
WString SetLevel(const Search& record, ThreadStartParams& block, bool generalized,
                 const WString& name) {
  // A basic search steps by 1 whatever level the record still holds: backward gives -1, while
  // generalized at level 3 gives -3.
  block.r = Directed(record, generalized ? record.generalizationLevel : 1);
  return generalized ? "Generalized " + name + " " + Arguments({record.generalizationLevel}) : name;
}

/// Rounded up, but not for the rounding error of the product: 2.007 gives 2007.
int InThousandths(double value) {
  const double scaled = std::ceil(value * kSensitivityScale * (1 - 1e-15));
  // Capped while still a double, since converting one beyond the range of int is undefined.
  return static_cast<int>(std::min<double>(scaled, INT_MAX));
}

void SequentialDefaults(Search& record) {
  record.direction = Search::kForward;
  record.generalized = Search::kBasicSteps;
  record.generalizationLevel = 2;
}

WString TranslateSequential(const Search& record, ThreadStartParams& block) {
  block.method = kSequentialSearch;
  block.delta = block.generalized = 0;
  return SetLevel(record, block, record.generalized == Search::kGeneralizedSteps,
                  platform::Format("Sequential %s Search", DirectionName(record)));
}

void PlusMinusDefaults(Search& record) {
  record.direction = Search::kForward;
  record.generalized = Search::kBasicSteps;
  record.plusL = 3;
  record.minusR = 2;
}

WString TranslatePlusMinus(const Search& record, ThreadStartParams& block) {
  const bool generalized = record.generalized != Search::kBasicSteps;
  block.method = kPlusLMinusRSearch;
  // Both counts go in unsigned, r for the additions and delta for the removals; 3 and 2 gain one
  // feature a round.
  block.r = record.plusL;
  block.delta = record.minusR;
  block.generalized = generalized ? 1 : 0;
  return WString(generalized ? "Generalized " : "") + "Plus-L-Minus-R Search " +
         Arguments({record.plusL, record.minusR});
}

void FloatingDefaults(Search& record) {
  // Sets direction and level too, so a change to the sequential defaults changes these as well.
  SequentialDefaults(record);
  record.algorithm = Search::kClassical;
  record.deltaMode = Search::kNoDelta;
  record.absoluteDelta = 2;
  record.adaptiveRmax = 2;
  record.adaptiveB = 1;
}

// Either SetLevel or the adaptive branch sets r, while generalized takes adaptiveB in both cases.
// Adaptive backward with an adaptiveRmax of 2 gives r = -2.
WString TranslateFloating(const Search& record, ThreadStartParams& block) {
  const WString name = platform::Format("Sequential Floating %s Search", DirectionName(record));
  block.delta = DeltaOf(record.deltaMode, record.absoluteDelta);
  block.floatingDelta = record.adaptiveGeneralization;
  block.innerDelta = DeltaOf(record.innerDeltaMode, record.innerDelta);
  block.relativeValues = record.relativeValues;
  block.generalized = record.adaptiveB;
  if (record.algorithm != Search::kAdaptive) {
    block.method = kFloatingSearch;
    return SetLevel(record, block, record.algorithm == Search::kGeneralized, name);
  }
  block.method = kAdaptiveFloatingSearch;
  block.r = Directed(record, record.adaptiveRmax);
  return "Adaptive " + name + " " +
         Arguments({record.adaptiveRmax, record.adaptiveB}, record.relativeValues != 0);
}

void OscillatingDefaults(Search& record) {
  record.sequentialDelta = 2;
  record.floatingDelta = record.exhaustiveDelta = 0;
  record.innerDeltaMode = Search::kSwingDelta;
  record.innerDelta = 1;
  record.initMode = Search::kIndividuallyBest;
  record.timeHours = record.timeSeconds = 0;
  record.timeMinutes = 5;
  record.repeatCycles = 5;
}

WString TranslateOscillating(const Search& record, ThreadStartParams& block) {
  // 1 h 5 min 30 s gives (60 + 5) * 60 + 30 = 3930; the 60L has it computed as long.
  const long seconds = (record.timeHours * 60L + record.timeMinutes) * 60 + record.timeSeconds;
  block.method = kOscillatingSearch;
  block.r = 1;
  block.generalized = 0;
  block.sequentialDelta = record.sequentialDelta;
  block.floatingDelta = record.floatingDelta;
  block.exhaustiveDelta = record.exhaustiveDelta;
  block.innerDelta = DeltaOf(record.innerDeltaMode, record.innerDelta);
  block.relativeValues = record.relativeValues;
  block.strict = record.nonStrict == 0 ? 1 : 0;
  // Carries the offset from kRandom over to kStartRandom, so both lists of modes must keep the
  // same order.
  block.initMode = kStartRandom + (record.initMode - Search::kRandom);
  // A limit that is switched off goes in as 0, just like a typed time of zero.
  block.timeLimit = record.timeLimited != 0 ? seconds : 0;
  block.repeatLimit = record.repeatEnabled != 0 ? record.repeatCycles : 0;
  return "Oscillating Search++ " +
         Arguments({record.sequentialDelta, record.floatingDelta, record.exhaustiveDelta},
                   record.relativeValues != 0);
}

void OptimalDefaults(Search& record) {
  record.algorithm = Search::kFullSort;
  record.predictionMechanism = kPredictAverage;
  record.sensitivity = 1.25;
  record.reliability = 10;
  record.fatigue = 20;
}

WString TranslateOptimal(const Search& record, ThreadStartParams& block) {
  // By OptimalAlgorithm.
  constexpr int kMethods[] = {
      kExhaustiveSearch,       kImprovedBranchBound, kPartialSortBranchBound,
      kBasicBranchBound,       kDelayedBranchBound,  kPartialPredictionBranchBound,
      kPartialFastBranchBound, kFastBranchBound,     kUnsortedBranchBound};
  const bool recursive = block.crit == kRecursiveBhattacharyya;
  // The table is indexed by the distance from kExhaustive, so its order must follow the
  // enumeration and each new algorithm needs an entry.
  block.method = kMethods[record.algorithm - Search::kExhaustive];
  block.pred = record.predictionMechanism;
  block.r = block.delta = block.generalized = 0;
  block.fatigue = record.fatigueEnabled != 0 ? record.fatigue : 0;
  if (block.method == kExhaustiveSearch) {
    // The recursive method codes exist for branch and bound only, so the exhaustive search gets
    // the plain criterion.
    if (recursive) block.crit = kBhattacharyya;
    return "Exhaustive search";
  }
  if (block.method == kPartialFastBranchBound || block.method == kFastBranchBound) {
    block.sensitivity = InThousandths(record.sensitivity);
    block.reliability = record.reliability;
  }
  // Added last because the tests above compare with the plain method codes; with the offset
  // already in, sensitivity and reliability would not be set.
  if (recursive) block.method += kRecursiveMethodOffset;
  block.minimize = 0;  // the box may still be ticked, but bounds hold only for a maximum
  return "Branch and Bound";
}

}  // namespace

const SearchSettings kSequentialSettings{SequentialDefaults, TranslateSequential};
const SearchSettings kPlusMinusSettings{PlusMinusDefaults, TranslatePlusMinus};
const SearchSettings kFloatingSettings{FloatingDefaults, TranslateFloating};
const SearchSettings kOscillatingSettings{OscillatingDefaults, TranslateOscillating};
const SearchSettings kOptimalSettings{OptimalDefaults, TranslateOptimal};

// Stores the kernel object that TranslateShared later dereferences. The single size starts at half
// the features, rounded down: 15 gives 7.
void SetSharedDefaults(Search& record, placebo& k) {
  const int features = k.dataStructure.features;
  record.kernelObject = &k;
  record.criterionKind = Search::kMeasure;
  record.criterionIndex = 1;
  record.multiclassRule = kWeightedSum;
  record.sizeMode = Search::kSingleSize;
  record.subsetSize = features / 2;
  record.sizeFrom = 1;
  record.sizeTo = features;
  record.bufferIndex = 0;
}

// The block receives pointers into the kernel object, not copies, so that object must outlive the
// search.
void TranslateShared(const Search& record, ThreadStartParams& block) {
  placebo& k = *record.kernelObject;
  const bool single = record.sizeMode == Search::kSingleSize;
  block.ds = &k.dataStructure;
  block.info = &k.testInfo;
  block.bset = &k.resultset;
  block.dimensionality = record.dimensionality;
  block.crit = CriterionOf(record, k.dataStructure);
  block.multiclassRule = record.multiclassRule;
  block.minimize = record.minimize;
  block.sizeFrom = single ? record.subsetSize : record.sizeFrom;
  // Zero marks a single size for SubsetSearchThread: size 7 gives 7 and 0, a range from 2 to 6
  // gives 2 and 6.
  block.sizeTo = single ? 0 : record.sizeTo;
  block.flags = kConsoleOutput;
  block.resultsRow = ResultsRowOf(record);
}
