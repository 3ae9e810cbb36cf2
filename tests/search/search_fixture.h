#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tests/support/files.h>
#include <tests/support/test_kernel.h>

namespace test {

using Subset = std::vector<int>;

/// The arguments of kernel::SubsetSearch, by name.
struct Request {
  int method = ombrel::kExhaustiveSearch;
  int d = 1;
  int r = 1;
  int delta = 0;
  int generalized = 0;
  int sequentialDelta = 0;
  int floatingDelta = 0;
  int exhaustiveDelta = 0;
  int innerDelta = 0;
  int relativeValues = 0;
  int strict = 0;
  int initMode = ombrel::kStartIndividuallyBest;
  int repeatLimit = 0;
  long timeLimit = 0;
  int pred = ombrel::kPredictAverage;
  int sensitivity = 1000;
  int reliability = 1;
  int fatigue = 0;
  int crit = ombrel::kBhattacharyya;
  int minimize = 0;
  int flags = ombrel::kSilent;
};

std::ostream& operator<<(std::ostream& out, const Request& request);

/// The codes of both families.
std::vector<int> BranchBoundMethods();

/// A kernel with a model, in a scratch folder. The calendar clock stands still, so no search polls.
class SearchFixture : public testing::Test {
 protected:
  SearchFixture();

  /// Clears the console and the recorded percentages first.
  int Search(const Request& request);

  Subset Result() const { return {result.featureset, result.featureset + result.size}; }
  double ValueOf(const Subset& subset, const Request& request = {});

  /// Expects `request.d` different features, ascending, with their own value.
  void ExpectValidResult(const Request& request);

  void UseModel(const DataSet& data, int mode = ombrel::kClassCovariances);

  /// A model in which a subset's Bhattacharyya distance is the sum of its features' weights. A
  /// negative weight makes a constant feature, with which no subset has a value.
  void UseWeights(const std::vector<double>& weights);

  /// Makes a shell script the external criterion. It finds the subset's mask in $mask, and what it
  /// prints is the value.
  void UseScript(int features, const std::string& commands);

  void SetInitialSubset(const Subset& subset);

  /// From now on the calendar clock advances by this much whenever it is read.
  static void SetSecondsPerClockReading(int seconds);

  ScratchFolder folder;
  TestKernel k;
  TSubset& result = k.resultset;
};

}  // namespace test
