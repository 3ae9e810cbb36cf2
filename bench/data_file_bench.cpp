/*
 * Times the kernel's work on whole training files: locating the classes, estimating their
 * statistics and classifying with a Gaussian model. Files are opened, and the classifier's model
 * is estimated, before the timed loops start. The goals compare with "peer:" figures that are
 * measured outside this program and are skipped when those are absent.
 */
#include <benchmark/benchmark.h>

#include <bench/goals.h>
#include <bench/workloads.h>

namespace {

using namespace ombrel;

// OpenData has already located the classes once, so every timed pass repeats the work on a file
// that was read before.
void TimeLocation(benchmark::State& state, const std::string& path, int mode) {
  kernel k;
  bench::OpenData(k, path);
  for (auto _ : state) {
    bench::Succeed(k.LocateClasses(&k.dataInfo, &k.dataStructure, mode, kSilent));
  }
}

void Locate(benchmark::State& state) { TimeLocation(state, bench::kLargeFile, kPositionsOnly); }

void Estimate(benchmark::State& state) {
  TimeLocation(state, bench::kLargeFile, kClassCovariances);
}

void EstimateByPatterns(benchmark::State& state) {
  // The argument counts the patterns of both classes together: 1,000 means 500 per class.
  const int perClass = static_cast<int>(state.range() / 2);
  TimeLocation(state, bench::RandomDataFile(2, perClass, 50), kClassCovariances);
}

void ClassifyGaussian(benchmark::State& state) {
  kernel k;
  bench::EstimateModel(k, bench::kLargeFile);
  for (auto _ : state) {
    bench::Succeed(k.ClassifyGaussian(&k.dataInfo, &k.dataStructure, nullptr, 0,
                                      &k.classifierResult, kSilent));
  }
}

BENCHMARK(Locate)->Unit(benchmark::kMillisecond);
BENCHMARK(Estimate)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassifyGaussian)->Unit(benchmark::kMillisecond);
BENCHMARK(EstimateByPatterns)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

const bench::Goal kGoals[] = {{"Locate", "peer:read", 2.5},
                              {"Estimate", "peer:read_and_estimate", 1.25},
                              {"ClassifyGaussian", "peer:read_and_classify", 2}};

}  // namespace
