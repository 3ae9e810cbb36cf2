#pragma once

// Names for the numbers that the kernel's operations take and return. The numbers are part of the
// interface: people read them on the console and quote them.

namespace ombrel {

/// What an operation returns. A negative status is the stop flag's value that made it give up.
/// kernel::PrintErrorMessage has the texts.
enum Status : int {
  kCancelled = -1,
  kOk = 0,
  kCannotOpenFile = 1,
  kCannotCloseFile = 2,  ///< also: a write failed
  kOutOfMemory = 3,      ///< also: a size of zero or less was asked for
  kAddressingInsufficient = 4,
  kDuplicateKeyword = 5,
  kMissingKeyword = 6,
  kNoFeatureCount = 7,
  kNoClassCount = 8,
  kNoClassSize = 9,
  kUndefinedKeyword = 10,
  kEmptyFile = 11,
  kBadData = 12,
  kModelMismatch = 13,
  kUnexpectedCommand = 14,
  kBadNumber = 15,
  kNumberingExhausted = 16,
  kFileExists = 17,
  kWrongIndex = 18,
  kSingleClass = 19,
  kFeatureCountsDiffer = 20,
  kClassCountsDiffer = 21,
  kClassSizesDiffer = 22,
  kSingularMatrix = 23,
  kBadSubsetSize = 24,
  kBadLevel = 25,
  kMixtureMismatch = 26,
  kOverwriteRefused = 27,
  kBadCovariance = 28,
  kBadDelta = 29,
  kTooFewFeatures = 30,
  kBadPlusMinus = 31,
  kStringTooLong = 32,
  kBadInitialSubset = 33,
  kNoPositiveDelta = 34,
  kNotMonotonic = 35,
  kExternalFailed = 36,
  kTooFewClasses = 37,
  kNotImplemented = 38,
  kNoInitialSubset = 39,
  kInternalIndexError = 150,
};

/// Values of the stop flag. An operation that polls it gives up on any but kRunning.
enum StopFlag : int {
  kRunning = 0,
  kCancelRequested = -1,
  kFinished = -2,
  kFailed = -3,
};

/// Bits of an operation's `flags`.
enum OutputFlag : int {
  kSilent = 0,
  kEchoProgress = 1,
  kPrintProtocol = 2,  ///< headers, statistics and results
  kReservedOutput = 4,
  kDraw = 8,
  kConsoleOutput = kPrintProtocol | kReservedOutput,  ///< what an interactive run passes
};

/// What kernel::LocateClasses does.
enum LocateMode : int {
  kPositionsOnly = 0,
  kClassCovariances = 1,
  kCommonCovariance = 2,
};

/// What kernel::Manipulate does. The last three take two sources.
enum Manipulation : int {
  kSelectClasses = 1,
  kSelectIntervals = 2,
  kSelectFeatures = 3,
  kMergeClasses = 4,
  kAppendClasses = 5,  ///< classes of the second source to classes of the first
  kMergeFeatures = 6,
};

enum CriterionCode : int {
  kBhattacharyya = 1,
  kMahalanobis = 2,
  kGeneralizedMahalanobis = 3,
  kDivergence = 4,
  kPatrickFisher = 5,
  kExternalCriterion = 6,
  kRecursiveBhattacharyya = 7,  ///< only with the recursive branch-and-bound methods
};

/// How the values of all pairs of classes become one, with three classes or more.
enum MulticlassRule : int {
  kWeightedSum = 0,
  kAverage = 1,
  kLowest = 2,
  kWeightedLowest = 3,
  kWeightedSumPlusLowest = 4,
  kAveragePlusLowest = 5,
};

/// The methods of kernel::SubsetSearch.
enum SearchMethod : int {
  kExhaustiveSearch = 1,
  kSequentialSearch = 3,
  kFloatingSearch = 4,
  kOscillatingSearch = 5,
  kAdaptiveFloatingSearch = 6,
  kPlusLMinusRSearch = 7,

  // Branch and bound. The variants differ in how they choose, order and value a node's successors.
  kImprovedBranchBound = 100,           ///< values and sorts all candidates
  kPartialSortBranchBound = 101,        ///< sorts a random choice of them
  kBasicBranchBound = 102,              ///< a random choice, unsorted
  kDelayedBranchBound = 103,            ///< values a node only when it is reached
  kExhaustiveBranchBound = 104,         ///< values every leaf and never cuts
  kPartialFastBranchBound = 105,        ///< predicts values, for a random choice of candidates
  kFastBranchBound = 107,               ///< predicts values, for all candidates
  kUnsortedBranchBound = 108,           ///< the basic one, valuing the last successor as well
  kPartialPredictionBranchBound = 109,  ///< predicts only which candidates are worth valuing
};

/// Added to a branch-and-bound method, gives its variant for kRecursiveBhattacharyya.
inline constexpr int kRecursiveMethodOffset = 100;

constexpr bool IsBranchBound(int method) {
  return (method >= kImprovedBranchBound && method <= kPartialFastBranchBound) ||
         (method >= kFastBranchBound && method <= kPartialPredictionBranchBound);
}

constexpr bool IsRecursiveBranchBound(int method) {
  return method > kRecursiveMethodOffset && IsBranchBound(method - kRecursiveMethodOffset);
}

/// What branch and bound expects the criterion to lose when a feature is removed.
enum PredictionMode : int {
  kPredictAverage = 1,  ///< of the falls seen so far; the only mode of the recursive variants
  kPredictLast = 2,
  kPredictLargest = 3,
  kPredictSmallest = 4,
  kPredictMidrange = 5,      ///< half way between the largest and the smallest fall
  kPredictLevelAverage = 6,  ///< the average on the same level of the tree
  kPredictIndividual = 7,    ///< the value of the feature alone
  kPredictFromFullSet = 8,   ///< the fall when it is removed from all features
};

/// kernel::SubsetSearch takes the sensitivity of predictions multiplied by this.
inline constexpr double kSensitivityScale = 1000;

/// How far a floating search runs past its target size. A positive delta is that many sizes.
enum FloatingDelta : int {
  kFullSearchDelta = 0,     ///< through all sizes
  kAverageDepthDelta = -1,  ///< by the average depth of its backtracking
  kMaximumDepthDelta = -2,  ///< by the greatest depth
  kSwingDepthDelta = -3,    ///< only as an inner delta: by the swing's depth and one more
};

/// Where the oscillating search starts.
enum OscillatingInit : int {
  kStartRandom = 0,
  kStartSequential = 1,  ///< from the result of a sequential forward search
  kStartFloating = 2,    ///< from that of a floating forward search
  kStartGivenSet = 3,    ///< from kernel::initset
  kStartIndividuallyBest = 4,
};

/// How the adaptive floating search adds or removes several features in one step.
enum StepType : int {
  kSequentialSteps = 1,
  kFloatingSteps = 2,
  kExhaustiveSteps = 3,
};

/// How a mixture's components are placed before the first re-estimation.
enum MixtureInit : int {
  kRandomInit = 0,
  kSunflowerInit = 1,
  kDogsAndRabbitsInit = 2,
  kDimensionCutInit = 3,
};

/// The bounds of the guarded arithmetic.
inline constexpr double kLargeBound = 5e300;
inline constexpr double kSmallBound = 5e-300;

/// Stands for a criterion value that failed or is missing.
inline constexpr double kFailedValue = -kLargeBound;

/// Whether a criterion value is a real one, whichever way it was negated.
constexpr bool IsUsableValue(double value) { return value > -kLargeBound && value < kLargeBound; }

}  // namespace ombrel
