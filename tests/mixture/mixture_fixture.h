#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <tests/support/files.h>
#include <tests/support/test_kernel.h>

namespace test {

/// Also records the progress text of each phase, and lets a test act when the percentage is set.
class WatchedKernel : public TestKernel {
 public:
  void SetProcessFlag(int percent) override {
    TestKernel::SetProcessFlag(percent);
    if (phases.empty() || phases.back() != GetProcessText()) phases.push_back(GetProcessText());
    if (onProgress) onProgress();
  }

  std::vector<std::string> phases;
  std::function<void()> onProgress;
};

class MixtureFixture : public testing::Test {
 protected:
  void Open(const DataSet& data) { OpenData(k, info, WriteDataSet("data.trn", data)); }

  /// Fits the open data. The tests have their own copy of the random generator, so only a new
  /// thread starts the library's afresh.
  int Fit(int components, int subsetSize, int initMethod, int flags = ombrel::kSilent) {
    apx.components = components;
    apx.subsetSize = subsetSize;
    apx.initMethod = initMethod;
    return OnNewThread([&] { return k.AproxMainLoop(&info, &work, &apx, &k.resultset, flags); });
  }

  static int OnNewThread(const std::function<int()>& operation) {
    return std::async(std::launch::async, operation).get();
  }

  std::vector<int> Selected() const {
    return {k.resultset.featureset, k.resultset.featureset + k.resultset.size};
  }

  std::vector<double> Weights() const { return {apx.alfa, apx.alfa + AllComponents()}; }
  std::vector<double> Pairs() const {
    return {apx.par, apx.par + 2 * AllComponents() * info.features};
  }
  long AllComponents() const { return long{info.classes} * apx.components; }

  ScratchFolder folder;
  WatchedKernel k;
  TFileInfo& info = k.dataInfo;
  TAStruct& work = k.astruct;
  TApx& apx = k.apx;
};

inline auto AllNear(const std::vector<double>& expected, double tolerance = 1e-12) {
  return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

}  // namespace test
