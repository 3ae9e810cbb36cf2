#pragma once

#include <ombrel/records.h>
#include <platform/core/object.h>
#include <platform/core/text.h>

// What a launcher hands to its worker. The pointers lead to the kernel's documents. The main window
// keeps one block of each kind, and a launcher sets only the fields that its procedure reads.

/// A `resultsRow` that stands for "do not tabulate".
inline constexpr int kNoResultsRow = -1;

/// The `resultsRow` that a dialog's record asks for.
template <class Record>
int ResultsRowOf(const Record& record) {
  return record.resultsToBuffer != 0 ? record.bufferIndex : kNoResultsRow;
}

/// Mostly the arguments of kernel::SubsetSearch.
struct ThreadStartParams : WObject {
  TDataStructure* ds = nullptr;
  TFileInfo* info = nullptr;
  TSubset* bset = nullptr;
  int dimensionality = 0;  ///< stands in for the feature count of `ds`
  int method = 0;
  int pred = 0;
  int crit = 0;
  int multiclassRule = 0;
  int minimize = 0;
  int sizeFrom = 0;
  int sizeTo = 0;  ///< 0 for the one size `sizeFrom`
  int r = 0;       ///< level or rmax, negative backward; L
  int delta = 0;   ///< floating delta; R
  int sequentialDelta = 0;
  int floatingDelta = 0;  ///< also the adaptive search's ombrel::StepType
  int exhaustiveDelta = 0;
  int innerDelta = 0;
  int relativeValues = 0;
  int strict = 0;
  int initMode = 0;
  int repeatLimit = 0;
  int sensitivity = 0;  ///< in thousandths
  int reliability = 0;
  int fatigue = 0;
  int reserved = 0;
  long timeLimit = 0;   ///< in seconds
  int generalized = 0;  ///< a flag for plus-L-minus-R; the adaptive search's b
  int flags = 0;
  int resultsRow = kNoResultsRow;
};

struct ThreadStartClassify : WObject {
  TFileInfo* info = nullptr;
  TApx* apx = nullptr;  ///< the model is this one, or else `ds`
  TDataStructure* ds = nullptr;
  int* subset = nullptr;  ///< null for all features
  int size = 0;
  TClassifierResult* result = nullptr;
  int mode = 0;  ///< an FDXClassify::Purpose
  bool hasReportFile = false;
  WString reportFile;
  int flags = 0;
};

struct ThreadStartAprox : WObject {
  TFileInfo* info = nullptr;
  TAStruct* astruct = nullptr;
  TApx* apx = nullptr;
  TSubset* bset = nullptr;
  int flags = 0;
  int featuresFrom = 0;  ///< 0 for a single run, of `apx->subsetSize` and `componentsFrom`
  int featuresTo = 0;
  int componentsFrom = 0;
  int componentsTo = 0;
  TFileInfo* testInfo = nullptr;  ///< only for an investigation
  int resultsRow = kNoResultsRow;
};
