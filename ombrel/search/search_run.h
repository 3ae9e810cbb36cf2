#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include <ombrel/protocol.h>
#include <ombrel/search/subsets.h>

namespace ombrel {

/// The arguments that all search methods share, in the order in which they take them.
struct SearchTask {
  int crit;
  TDataStructure* ds;
  int multiclassRule;
  int minimize;
  TFileInfo* info;
  TSubset* bset;
  int d;
  int flags;
};

/// Prints the indexes, or under `binaryIndexes` a digit for each of the model's `features`.
void PrintSubset(const Protocol& protocol, std::span<const int> subset, int features);

/// What every search does alike: it values subsets, watches the clock and the stop flag, reports,
/// and stores its result. The clock starts with the object.
class SearchRun : public Protocol {
 public:
  /// Fails with kBadSubsetSize unless the target size lies between 1 and the number of features.
  SearchRun(kernel& host, const SearchTask& task);

  const SearchTask& Task() const { return task_; }
  int Features() const { return task_.ds->features; }
  int TargetSize() const { return task_.d; }

  /// Converts a percentage of the longer way from the target size, to no features or to all, into
  /// a number of features. A positive percentage gives at least 1.
  int FromPercent(long percent) const;

  /// The criterion value, to be maximised. A subset that has none gets kFailedValue, also when
  /// minimising, so that it loses against every other. Fails with the status of kernel::Criterion.
  double Value(std::span<const int> subset) const {
    double value = 0;
    Check(Host().Criterion(value, task_.crit, task_.info, task_.ds, subset.data(),
                           task_.multiclassRule, task_.minimize, SizeOf(subset)));
    return task_.minimize != 0 && value == -kFailedValue ? kFailedValue : value;
  }

  /// To be called before an evaluation, with the number made so far. Polls the stop flag every few
  /// seconds, and returns whether it did.
  bool PollIfDue(long evaluations) {
    return evaluations % kEvaluationsPerClockReading == 0 && PollIfTimePassed();
  }

  /// Runs `work`, and cuts it short at the first poll that finds the run older than `seconds` and
  /// `hasResult` true. Zero seconds or less are no limit.
  void WithinTimeLimit(long seconds, const std::function<bool()>& hasResult,
                       const std::function<void()>& work);

  /// Stores the text and the percentage, and echoes the text after `echoPrefix`.
  void ShowProgress(int percent, const std::string& text, const char* echoPrefix = "\r") const;

  /// Prints what only the long form of the protocol has: headers and statistics.
  template <class... Pieces>
  void Narrate(const Pieces&... pieces) const {
    if (Host().compactConsole == 0) Report(pieces...);
  }

  /// Narrates the end of the method's own line, then the model's file and the starting time.
  template <class... Pieces>
  void EndHeader(const Pieces&... pieces) const {
    Narrate(pieces..., ":\non file '", task_.ds->valid != 0 ? task_.ds->fileName : "unknown",
            "', started on ", platform::CtimeText(startTime_));
  }

  /// Prints the best subset of one size. The options decide how, whatever the flags.
  void PrintSizeLine(int size, const BestSubset& best, const char* valueLabel,
                     std::optional<long> evaluations = {}) const;

  /// Fills the result record. An empty `best`, which only a search that gave up may pass, is
  /// stored as zeros.
  void StoreResult(const BestSubset& best, long enumerations) const;

 private:
  static constexpr long kEvaluationsPerClockReading = 5;

  bool PollIfTimePassed();

  SearchTask task_;
  std::chrono::steady_clock::time_point startClock_ = std::chrono::steady_clock::now();
  std::time_t startTime_ = platform::Now();
  std::time_t lastPoll_ = startTime_;
  std::function<bool()> isOutOfTime_;
};

}  // namespace ombrel
