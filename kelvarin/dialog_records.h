#pragma once

#include <array>
#include <vector>

#include <platform/core/object.h>
#include <platform/core/text.h>

// What a dialog gets from its opener, and returns to it. A field that stands for a group of option
// buttons holds a value of the enumeration beside it, or 0 while none is chosen; a field that
// stands for a check box holds 0 or 1.

class placebo;

struct FDXKernelPointer : WObject {
  explicit FDXKernelPointer(placebo* kernelObject = nullptr) : kernelObject(kernelObject) {}

  placebo* kernelObject;
};

struct FDXProgress : WObject {
  placebo* kernelObject = nullptr;
  WString procedure;  ///< the dialog's first line
};

/// The record of all five method dialogs. Each binds only its own fields.
struct FDXSubsetSearch : WObject {
  enum CriterionKind { kMeasure = 1, kClassifier, kExternal };
  enum Direction { kForward = 1, kBackward };
  enum Generalized { kBasicSteps = 1, kGeneralizedSteps };
  enum SizeMode { kSingleSize = 1, kSizeRange };
  enum FloatingAlgorithm { kClassical = 1, kGeneralized, kAdaptive };
  enum OptimalAlgorithm {
    kExhaustive = 1,
    kFullSort,
    kPartialSort,
    kNoSort,
    kDelayed,
    kPartialPrediction,
    kPartialFast,
    kFast,
    kNoSortWithLast,
  };
  /// The last one is only for `innerDeltaMode`.
  enum DeltaMode { kNoDelta = 1, kAbsoluteDelta, kAveragingDelta, kMaximizingDelta, kSwingDelta };
  enum InitMode { kRandom = 1, kSfs, kSffs, kGivenSubset, kIndividuallyBest };

  placebo* kernelObject = nullptr;
  int criterionKind = 0;
  int criterionIndex = 0;  ///< into OfferedMeasures
  int minimize = 0;
  WString externalCommand;
  bool externalCommandModified = false;
  int direction = 0;
  int generalized = 0;
  int generalizationLevel = 0;
  int sizeMode = 0;
  int subsetSize = 0;
  int sizeFrom = 0;
  int sizeTo = 0;
  int dimensionality = 0;  ///< the features to choose from; typed, for an external criterion
  WString infoText;
  int multiclassRule = 0;  ///< an ombrel::MulticlassRule
  int resultsToBuffer = 0;
  int bufferIndex = 0;  ///< the row of the results table
  int plusL = 0;
  int minusR = 0;
  int adaptiveRmax = 0;
  int adaptiveB = 0;
  int algorithm = 0;
  int predictionMechanism = 0;  ///< an ombrel::PredictionMode
  int deltaMode = 0;
  int absoluteDelta = 0;
  int sequentialDelta = 0;
  int floatingDelta = 0;
  int exhaustiveDelta = 0;
  int adaptiveGeneralization = 0;  ///< an ombrel::StepType
  int innerDeltaMode = 0;
  int innerDelta = 0;
  int relativeValues = 0;
  int nonStrict = 0;
  int initMode = 0;
  int timeLimited = 0;
  int timeHours = 0;
  int timeMinutes = 0;
  int timeSeconds = 0;
  double sensitivity = 0;
  int reliability = 0;
  int fatigueEnabled = 0;
  int fatigue = 0;
  int repeatEnabled = 0;
  int repeatCycles = 0;
};

/// Which patterns of every class are used.
enum DataPart { kFullData = 1, kFirstHalfData, kSecondHalfData, kTypedIntervals };

/// The record of both classifier dialogs.
struct FDXClassify : WObject {
  enum Purpose { kTestErrorRate = 1, kClassifyUnknown };
  enum TestSource { kCurrentFile = 1, kOtherFile };

  placebo* kernelObject = nullptr;
  int purpose = 0;
  int testSource = 0;
  WString testFile;
  bool testFileModified = false;
  WString infoText;
  int class1 = 0;  ///< only shown
  int class2 = 0;
  int dataPart = 0;
  WString unknownFile;
  int reportToFile = 0;
  WString reportFile;
  bool testFileOnly = false;  ///< the dialog only chooses an investigation's test file
};

struct FDXAprox : WObject {
  enum InitMethod { kRandom = 1, kSunflower, kDogsAndRabbits, kDimensionCut };
  enum ProcedureKind { kByApproximation = 1, kByDivergence };
  enum RunMode { kSingleRun = 1, kInvestigation };

  placebo* kernelObject = nullptr;
  WString infoText;
  int dataPart = 0;
  int initMethod = 0;
  int procedureKind = 0;
  double convergenceLimit = 0;  ///< in percent
  int runMode = 0;
  int subsetSize = 0;
  int components = 0;
  int featuresFrom = 0;
  int featuresTo = 0;
  int componentsFrom = 0;
  int componentsTo = 0;
  int resultsToBuffer = 0;
  int bufferIndex = 0;
  int graphicOutput = 0;
};

/// Mirrors the kernel's option words.
struct FDXOptions : WObject {
  int randomizeSeed = 0;
  int compactConsole = 0;
  int binaryIndexes = 0;
  int stopOnCriterionErrors = 0;
  int singleResultOnly = 0;
  int fullSubsetLists = 0;
  int alternativeSubsetPassing = 0;
  int hideEllipses = 0;
  int differentShapes = 0;
};

struct FDXGraph : WObject {
  static constexpr int kMostSeries = 9;
  static constexpr int kDefaultStyle = -1;
  enum StyleField { kMarker, kPenStyle, kColour, kStyleFields };

  /// Element 0 is a series' name, element e the text of its value at subset size e.
  std::array<std::vector<WString>, kMostSeries> series;
  int seriesStyle[kMostSeries][kStyleFields] = {};  ///< choices from 0, or kDefaultStyle
  int seriesCount = 0;
  WString graphTitle;
};
