/*
 * Gives searches a common clock, time limit, progress display and result record. PollIfDue leads
 * to PollIfTimePassed, which throws OutOfTime once a limit set by WithinTimeLimit has run out;
 * WithinTimeLimit catches that, so the work ends early but normally. Values are held so that more
 * is better, and the printed line turns the sign of minimised ones back.
 */
#include <algorithm>

#include <ombrel/arrays.h>
#include <ombrel/search/search_run.h>
#include <ombrel/subset_text.h>

namespace ombrel {
namespace {

constexpr std::time_t kSecondsBetweenPolls = 2;

// Must pass uncaught through the `work` given to WithinTimeLimit, which ends the work by catching
// it.
struct OutOfTime {};

}  // namespace

void PrintSubset(const Protocol& protocol, std::span<const int> subset, int features) {
  protocol.Print(SubsetText(subset, features, protocol.Host().binaryIndexes != 0));
}

SearchRun::SearchRun(kernel& host, const SearchTask& task)
    : Protocol(host, task.flags), task_(task) {
  Require(TargetSize() >= 1 && TargetSize() <= Features(), kBadSubsetSize);
}

int SearchRun::FromPercent(long percent) const {
  if (percent <= 0) return 0;
  // With 10 features and d = 3 the longer way is 7: 50 percent gives 350 / 100 = 3, and 1 percent
  // gives 1 instead of 0.
  const long longerWay = std::max(Features() - TargetSize(), TargetSize());
  return static_cast<int>(std::max(std::min(percent, 100L) * longerWay / 100, 1L));
}

bool SearchRun::PollIfTimePassed() {
  const std::time_t now = platform::Now();
  if (now - lastPoll_ <= kSecondsBetweenPolls) return false;
  // Set before the limit is tested, because `isOutOfTime_` reads it in place of the clock.
  lastPoll_ = now;
  Poll();
  if (isOutOfTime_ && isOutOfTime_()) throw OutOfTime{};
  return true;
}

void SearchRun::WithinTimeLimit(long seconds, const std::function<bool()>& hasResult,
                                const std::function<void()>& work) {
  isOutOfTime_ = [this, seconds, hasResult] {
    // A limit of 10 is first exceeded at 11 seconds, and a run without a result goes on
    // regardless.
    return seconds > 0 && lastPoll_ - startTime_ > seconds && hasResult();
  };
  try {
    work();
  } catch (const OutOfTime&) {
    // What has been found by now is the result.
  }
  isOutOfTime_ = nullptr;
}

void SearchRun::ShowProgress(int percent, const std::string& text, const char* echoPrefix) const {
  SetText(text);
  SetPercent(percent);
  Echo(echoPrefix, text, " ");
}

void SearchRun::PrintSizeLine(int size, const BestSubset& best, const char* valueLabel,
                              std::optional<long> evaluations) const {
  if (Host().singleResultOnly != 0) return;
  const auto label = [&](const char* word) { return Host().compactConsole == 0 ? word : ""; };
  Print(label("Size "), size, ", ");
  if (!IsUsableValue(best.value)) return Print("N/A\n");

  // A value of 0.25 to be minimised is held as -0.25 and printed as 0.25.
  Print(label(valueLabel), task_.minimize != 0 ? -best.value : best.value);
  if (evaluations) Print(", ", label("enums "), *evaluations);
  if (Host().fullSubsetLists != 0) {
    Print(", ", label("set "));
    PrintSubset(*this, best.features, Features());
  }
  Print("\n");
}

void SearchRun::StoreResult(const BestSubset& best, long enumerations) const {
  using Hundredths = std::chrono::duration<long, std::centi>;
  // 1.239 seconds count as 123; the steady clock is immune to changes of the system time.
  const auto elapsed =
      std::chrono::floor<Hundredths>(std::chrono::steady_clock::now() - startClock_);
  TSubset& result = *task_.bset;
  platform::SetText(result.elapsed, ElapsedText(elapsed.count()));

  result.size = 0;  // stays so if there is no memory for the list
  Assign(result.featureset, best.IsEmpty() ? Subset(TargetSize()) : best.features);
  result.size = TargetSize();
  // The record holds what kernel::Criterion gives, and that negates a failure too.
  const bool negatedFailure = task_.minimize != 0 && !best.IsEmpty() && best.value == kFailedValue;
  result.value = negatedFailure ? -kFailedValue : best.value;
  result.enumerations = enumerations;
}

}  // namespace ombrel
