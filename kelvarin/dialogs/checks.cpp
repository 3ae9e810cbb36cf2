/*
 * Judges dialog settings and words the first thing found wrong, without changing the record. Each
 * public check builds a list of possible complaints, and FirstOf picks the earliest, so the order
 * in a list is the order of priority. The search methods share CheckSearch and pass in their own
 * complaints, which rank after the common ones on size, criterion and buffer.
 */
#include <algorithm>
#include <initializer_list>

#include <kelvarin/dialogs/checks.h>
#include <kelvarin/windows/result_table.h>
#include <ombrel/codes.h>

namespace {

using Search = FDXSubsetSearch;

/// Worded so by all method dialogs but the sequential one.
constexpr const char* kNoCallingSequence = "Missing Error rate data file selection.";

// Both arguments are evaluated before the call, so a condition must be computable whatever the
// earlier ones in the list found.
Complaint If(bool wrong, const char* text) { return wrong ? Complaint(text) : std::nullopt; }

// An empty list, or one without a complaint, gives nothing.
Complaint FirstOf(std::initializer_list<Complaint> complaints) {
  const auto* first = std::ranges::find_if(complaints, &Complaint::has_value);
  return first != complaints.end() ? *first : std::nullopt;
}

// Both bounds are allowed values. If `highest` is below `lowest`, every value is outside:
// Outside(1, 1, 0) is true.
constexpr bool Outside(int value, int lowest, int highest) {
  return value < lowest || value > highest;
}

// The index matters only while results go to the buffer, so a stale one does no harm otherwise.
template <class Record>
Complaint CheckBuffer(const Record& r) {
  return If(r.resultsToBuffer != 0 && Outside(r.bufferIndex, 0, ResultTable::kRows - 1),
            "Wrong buffer index.");
}

Complaint CheckLevel(bool generalized, const Search& r) {
  return If(generalized && r.generalizationLevel < 2, "Wrong generalization level.");
}

/// The checks of all methods, with those of one method in their midst.
Complaint CheckSearch(const Search& r, const char* noCallingSequence,
                      std::initializer_list<Complaint> own) {
  // Equal ends are refused here: with 10 dimensions, 3 to 10 passes but 3 to 3 does not.
  const bool badRange = r.sizeFrom >= r.sizeTo || r.sizeFrom < 1 || r.sizeTo > r.dimensionality;
  // With a dimensionality of 0, a range or a single size already fails one of the first two
  // checks, so the last one speaks only when sizeMode is neither of the two.
  return FirstOf({
      If(r.sizeMode == Search::kSizeRange && badRange, "Wrong subset size interval specified."),
      If(r.sizeMode == Search::kSingleSize && Outside(r.subsetSize, 1, r.dimensionality),
         "Wrong subset size or dimensionality specified."),
      If(r.criterionKind == Search::kExternal && r.externalCommand.empty(), noCallingSequence),
      CheckBuffer(r),
      FirstOf(own),
      If(r.dimensionality < 1, "Wrong problem dimensionality."),
  });
}

}  // namespace

Complaint CheckSequential(const Search& r) {
  return CheckSearch(r, "Missing External criterion calling sequence.",
                     {CheckLevel(r.generalized == Search::kGeneralizedSteps, r)});
}

Complaint CheckPlusMinus(const Search& r) {
  // Equal values would add as many features as they remove and leave the subset size where it was.
  // In 5 dimensions, 3 and 2 passes but 3 and 3 does not.
  const bool wrong = r.plusL == r.minusR || Outside(r.plusL, 1, r.dimensionality) ||
                     Outside(r.minusR, 1, r.dimensionality);
  return CheckSearch(r, kNoCallingSequence, {If(wrong, "Wrong Plus L or Minus R value.")});
}

Complaint CheckFloating(const Search& r) {
  const bool adaptive = r.algorithm == Search::kAdaptive;
  // The inner delta counts only if all three choices lead to it; a negative leftover is ignored
  // otherwise.
  const bool usesInnerDelta = adaptive && r.adaptiveGeneralization == ombrel::kFloatingSteps &&
                              r.innerDeltaMode == Search::kAbsoluteDelta;
  return CheckSearch(
      r, kNoCallingSequence,
      {If(r.deltaMode == Search::kAbsoluteDelta && r.absoluteDelta < 0, "Wrong delta value."),
       CheckLevel(r.algorithm == Search::kGeneralized, r),
       If(adaptive && (r.adaptiveB < 0 || r.adaptiveRmax < 0),
          "Wrong adaptive Rmax or b parameters."),
       If(usesInnerDelta && r.innerDelta < 0, "Wrong Internal Floating Delta.")});
}

Complaint CheckOscillating(const Search& r) {
  // The braced form of minmax returns copies, so the pair outlives the temporary list. One
  // positive part is enough if none is negative: 0, 0, 30 gives the pair (0, 30) and passes, while
  // 0, 0, 0 and 1, -5, 0 fail.
  const auto time = std::minmax({r.timeHours, r.timeMinutes, r.timeSeconds});
  const auto [least, greatest] =
      std::minmax({r.sequentialDelta, r.floatingDelta, r.exhaustiveDelta});
  // The largest delta is bounded by the dimensionality, or by 100 if relative: with 40 features,
  // 60 overflows as an absolute delta but passes as a relative one. Deltas of 0, 0 and 5 pass,
  // since one positive value is enough.
  return CheckSearch(
      r, kNoCallingSequence,
      {If(r.innerDeltaMode == Search::kAbsoluteDelta && r.innerDelta < 1,
          "Wrong internal floating delta."),
       If(r.timeLimited != 0 && (time.first < 0 || time.second == 0), "Wrong time limit."),
       If(least < 0, "Negative delta(s)."),
       If(r.relativeValues == 0 && greatest > r.dimensionality, "Absolute delta(s) overflow."),
       If(r.relativeValues != 0 && greatest > 100, "Relative delta(s) overflow."),
       If(greatest == 0, "No positive delta available."),
       If(r.initMode == Search::kGivenSubset && r.sizeMode != Search::kSingleSize,
          "Subset init allowed for single subset search only.")});
}

Complaint CheckOptimal(const Search& r) {
  // The method's own two numbers are checked ahead of the common settings here, unlike in the
  // other methods.
  return FirstOf({
      If(r.sensitivity <= 0, "Wrong sensitivity."),
      If(r.reliability < 1, "Wrong reliability."),
      CheckSearch(r, kNoCallingSequence,
                  {If(r.fatigueEnabled != 0 && r.fatigue < 1,
                      "Wrong prediction-update-fatigue (positive integer expected).")}),
  });
}

// None of the method checks above looks at the model, so passing them does not imply passing this
// one.
Complaint CheckModel(const Search& r, const TDataStructure& ds) {
  return If(ds.valid == 0 && r.criterionKind != Search::kExternal,
            "Only external criteria are allowed without valid DST data available.");
}

Complaint CheckApproximation(const FDXAprox& r, const TFileInfo& train, const TFileInfo& test) {
  const bool investigation = r.runMode == FDXAprox::kInvestigation;
  // Testing the lower end against the upper one covers both a start below 1 and a reversed range.
  // Equal ends pass here: 4 to 4 is a valid range. Components have no upper limit.
  const bool badRanges = Outside(r.featuresFrom, 1, r.featuresTo) ||
                         r.featuresTo > train.features ||
                         Outside(r.componentsFrom, 1, r.componentsTo);
  const bool badSize = Outside(r.subsetSize, 1, train.features) || r.components < 1;
  return FirstOf({
      If(r.procedureKind == FDXAprox::kByDivergence && train.classes != 2,
         "The Divergence method can be used with 2-class data only."),
      If(r.convergenceLimit <= 0, "Wrong convergence limit."),
      If(investigation && badRanges, "Wrong investigation parameters."),
      If(r.runMode == FDXAprox::kSingleRun && badSize, "Wrong subset size specified."),
      If(investigation && test.valid == 0, "Missing test data file for Investigation."),
      CheckBuffer(r),
  });
}
