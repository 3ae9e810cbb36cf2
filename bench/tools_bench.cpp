/*
 * Times the tools that write new data files: splitting one file, and enlarging files of growing
 * size. PlainCopy is the yardstick for the split, as it reads and prints the same file value by
 * value with the C library and does nothing else.
 */
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include <bench/goals.h>
#include <bench/workloads.h>
#include <kelvarin/tools/files/enlargement.h>
#include <kelvarin/tools/files/source.h>
#include <kelvarin/tools/files/splitting.h>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// With the header, the check of all data, and the wait for the disk.
void Split(benchmark::State& state) {
  kernel k;
  for (auto _ : state) {
    tools::ReadHeader(k, k.dataInfo, bench::kLargeFile);
    tools::Split(k, k.dataInfo, 50, tools::StatusLine());
  }
}

void PlainCopy(benchmark::State& state) {
  kernel k;
  tools::ReadHeader(k, k.dataInfo, bench::kLargeFile);
  for (auto _ : state) {
    // Both files are closed at the end of each pass, so flushing the copy is part of the measured
    // time.
    const File source(std::fopen(k.dataInfo.fileName, "r"), std::fclose);
    const File target(std::fopen("copy.trn", "w"), std::fclose);
    std::fseek(source.get(), k.dataInfo.dataStart, SEEK_SET);
    // Ends at the end of the file, or at the first text that is no number.
    for (double value = 0; std::fscanf(source.get(), "%lf", &value) == 1;) {
      std::fprintf(target.get(), "%g\n", value);
    }
  }
}

/// Shows that the time grows with the patterns, and not with their square.
void CombineByPatterns(benchmark::State& state) {
  kernel k;
  bench::OpenData(k, bench::RandomDataFile(2, static_cast<int>(state.range() / 2), 50));
  const tools::Enlargement doubling{tools::Enlargement::kCombination, 1, 20, 3, true};
  for (auto _ : state) tools::Enlarge(k, doubling, "enlarged.trn", tools::StatusLine());
}

BENCHMARK(Split)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);
// Ten times the patterns should take about ten times as long; quadratic work would take a hundred
// times.
BENCHMARK(CombineByPatterns)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

const bench::Goal kGoal{"Split", "PlainCopy", 2};

}  // namespace
