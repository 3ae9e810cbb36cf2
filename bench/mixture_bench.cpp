/*
 * Times the kernel's mixture fit in three ways: one iteration alone, a whole fit for each
 * initialisation, and the classification that follows a fit. All of them start from OpenForFit,
 * which opens the large file and sets the size of the mixture. The whole fit also reports its peak
 * memory, which it reads from Linux's /proc.
 */
#include <malloc.h>

#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include <bench/goals.h>
#include <bench/workloads.h>

namespace {

using namespace ombrel;

constexpr int kComponents = 4;

void OpenForFit(kernel& k) {
  bench::OpenData(k, bench::kLargeFile);
  k.apx.components = kComponents;
  k.apx.subsetSize = 10;
}

void MixtureIteration(benchmark::State& state) {
  kernel k;
  OpenForFit(k);
  bench::Succeed(k.AllocateAprox(&k.dataInfo, &k.astruct, &k.apx, kSilent));
  bench::Succeed(k.InitPar(&k.dataInfo, &k.astruct, &k.apx, kRandomInit, kSilent));
  double likelihood = 0;
  // Nothing is initialised again between passes, so each one starts from the state that the last
  // one left.
  for (auto _ : state) {
    bench::Succeed(k.CountPar(&k.dataInfo, &k.astruct, &k.apx, kSilent));
    bench::Succeed(k.L(likelihood, &k.dataInfo, &k.astruct, &k.apx, kSilent));
  }
}

/// A field of /proc/self/status, in bytes.
double ProcessMemory(const std::string& field) {
  std::ifstream status("/proc/self/status");
  // `field` must include the colon, as words are split at white space. If it is not found the
  // stream has failed, the number stays 0 and so does the result.
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return 1024 * kibibytes;
}

/// A whole fit by each initialisation. The counter "memory" is the peak beside the posteriors, in
/// units of 8 bytes per training value; its goal is 1.25 at most.
void MixtureFit(benchmark::State& state) {
  kernel k;
  OpenForFit(k);
  k.apx.initMethod = static_cast<int>(state.range());
  // Hands free heap pages back to the system. Memory left over from earlier benchmarks would
  // otherwise count in `before`, and the fit could reuse it without showing any growth.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak
  const double before = ProcessMemory("VmRSS:");
  for (auto _ : state) {
    bench::Succeed(k.AproxMainLoop(&k.dataInfo, &k.astruct, &k.apx, &k.resultset, kSilent));
  }
  // Uses the size of the first class for all, so the classes must be equally large. With 2 classes
  // of 50,000 patterns and 50 features, a class takes 400,000 bytes per value, the posteriors 1.6
  // MB and the data 40 MB; a growth of 41.6 MB is then reported as 1.
  const double classBytes = sizeof(double) * static_cast<double>(k.dataInfo.dstart[0].size);
  state.counters["memory"] = (ProcessMemory("VmHWM:") - before - kComponents * classBytes) /
                             (classBytes * k.dataInfo.classes * k.dataInfo.features);
}

void ClassifyPseudoBayes(benchmark::State& state) {
  kernel k;
  OpenForFit(k);
  // The classification takes its mixture from `apx`, so one fit has to come first, outside the
  // timing.
  bench::Succeed(k.AproxMainLoop(&k.dataInfo, &k.astruct, &k.apx, &k.resultset, kSilent));
  for (auto _ : state) {
    bench::Succeed(k.ClassifyPseudoBayes(&k.dataInfo, &k.apx, &k.classifierResult, kSilent));
  }
}

BENCHMARK(MixtureIteration)->Unit(benchmark::kMillisecond);
BENCHMARK(MixtureFit)->DenseRange(kRandomInit, kDimensionCutInit)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassifyPseudoBayes)->Unit(benchmark::kMillisecond);

const bench::Goal kGoal("MixtureIteration", "peer:mixture_iteration", 1.4);

}  // namespace
