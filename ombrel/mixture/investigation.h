#pragma once

#include <functional>
#include <limits>
#include <string>

#include <ombrel/kernel.h>

// The search for the best counts of components and features, for kernel::Investigate and for front
// ends that follow it step by step. It is the library ombrel_investigation, and may use only what
// ombrel exports.

namespace ombrel {

/// The counts from `from` to `to`, both included.
struct CountRange {
  int from = 0;
  int to = 0;

  long Size() const { return long{to} - from + 1; }
};

/// The outcome of one fit and its test. The references hold while a hook runs.
struct InvestigationStep {
  int components;
  int features;
  double error;  ///< percent of the test patterns
  const TSubset& subset;
  const TClassifierResult& result;
};

struct Investigation {
  TFileInfo& train;  ///< located, like `test`
  TFileInfo& test;
  TAStruct& work;
  TApx& apx;      ///< gives the settings; gets the best mixture, as read from `modelFile`
  TSubset& best;  ///< gets that mixture's features, and the time of the whole investigation
  CountRange features;
  CountRange components;
  int flags = kSilent;

  /// Where the best mixture so far is saved. It is left there, also after a failure.
  std::string modelFile = {};

  /// A fit counts only with an error below this. If none does, the status is kCannotOpenFile: an
  /// older `modelFile` is never read.
  double errorToBeat = std::numeric_limits<double>::infinity();

  std::function<void(int components)> beforeRow = {};
  std::function<void(const InvestigationStep&)> afterStep = {};
};

/// Runs every fit, components in the outer loop; of equal errors the first is the best. The report
/// (".inv", beside the training file) is kept after a failure too, as far as it got. The console's
/// last line, which names the report, is not followed by an empty one. Returns a Status.
int RunInvestigation(kernel& host, const Investigation& plan);

}  // namespace ombrel
