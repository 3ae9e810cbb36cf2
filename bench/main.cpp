/*
 * Runs the benchmarks, keeps the best time of each and prints how far the goals are reached. Goals
 * register themselves during static initialisation, before main starts. The reporter collects
 * seconds by benchmark name, main adds the peers' figures under the prefix "peer:", and PrintGoals
 * looks both sides of a goal up in that one map.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include <bench/goals.h>

namespace {

// A static inside the function exists from its first use. Goals in other source files may be
// constructed before this file's globals, so a plain global vector could be used too early.
auto& Goals() {
  static std::vector<std::tuple<std::string, std::string, double>> goals;
  return goals;
}

/// Prints as usual, and keeps each benchmark's best time in seconds.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  KeepingReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    const Run* best = nullptr;
    for (const Run& run : runs) {
      // Aggregates such as the mean of the repetitions are no measured runs. A call that brings
      // nothing else prints nothing.
      if (run.run_type != Run::RT_Iteration) continue;
      if (best == nullptr || run.GetAdjustedRealTime() < best->GetAdjustedRealTime()) best = &run;
    }
    if (best == nullptr) return;
    ConsoleReporter::ReportRuns({*best});
    // Seconds per iteration, whatever unit the benchmark prints in, so that times in different
    // units can be divided.
    seconds[best->benchmark_name()] =
        best->real_accumulated_time / static_cast<double>(best->iterations);
  }

  std::map<std::string, double> seconds;
};

void PrintGoals(const std::map<std::string, double>& seconds) {
  std::printf("\n%-30s %-34s %8s %8s\n", "Kelvarin", "yardstick", "goal", "reached");
  for (const auto& [ours, yardstick, atLeast] : Goals()) {
    if (!seconds.contains(ours) || !seconds.contains(yardstick)) continue;
    // A yardstick of 0.30 s against 0.12 s gives 2.5x.
    const double ratio = seconds.at(yardstick) / seconds.at(ours);
    std::printf("%-30s %-34s %7.2fx %7.2fx%s\n", ours.c_str(), yardstick.c_str(), atLeast, ratio,
                ratio < atLeast ? "  MISSED" : "");
  }
}

}  // namespace

bench::Goal::Goal(std::string ours, std::string yardstick, double atLeast) {
  Goals().emplace_back(std::move(ours), std::move(yardstick), atLeast);
}

int main(int argc, char** argv) {
  // Best of three, as the peers are timed.
  std::string repetitions = "--benchmark_repetitions=3";
  std::vector<char*> arguments(argv, argv + argc);
  // Placed before the user's own arguments, so that a repetition count given on the command line
  // comes later and wins.
  arguments.insert(arguments.begin() + 1, repetitions.data());
  ++argc;
  benchmark::Initialize(&argc, arguments.data());

  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::ifstream peers("peer_times.txt");
  // Reads pairs of a name and its seconds. Without the file the loop ends at once.
  for (std::string name; peers >> name;) peers >> reporter.seconds["peer:" + name];
  PrintGoals(reporter.seconds);
}
