/*
 * Runs the search that a method code selects and, if the flags ask for it, prints a summary of the
 * result record afterwards. Most searches share their leading arguments and the trailing flags, so
 * one helper calls them, while the two branch-and-bound families have their own argument order and
 * a call of their own. A separate function checks an array of marks against an expected count.
 */
#include <algorithm>
#include <span>

#include <ombrel/search/search_run.h>

using namespace ombrel;

namespace {

/// Of whatever the record holds, which after a refusal is the previous result.
void PrintSummary(const Protocol& protocol, const SearchTask& task, int status) {
  TSubset& result = *task.bset;
  // A null array or a negative size becomes an empty subset, so the summary can be printed for a
  // record that holds no result.
  const std::span<const int> subset(result.featureset,
                                    result.featureset != nullptr ? std::max(result.size, 0) : 0);
  if (protocol.Host().compactConsole != 0) {
    protocol.Print(result.size, ", ", result.value, ", ", result.enumerations, ", ");
    PrintSubset(protocol, subset, task.ds->features);
    return protocol.Print("\n");
  }

  protocol.Print("Total time elapsed: ", result.elapsed, ", Enumerations: ", result.enumerations,
                 ", Criterion code: ", task.crit);
  if (task.ds->classes > 2) protocol.Print(", Multiclass code: ", task.multiclassRule);
  protocol.Print("\n");
  if (status != kOk) protocol.Print("!!!!!!!!!! SEARCH NOT COMPLETED !!!!!!!!!!\n");
  if (task.minimize != 0) result.value = -result.value;
  protocol.Print(task.minimize != 0 ? "Min value: " : "Max value: ", result.value,
                 ", Final subset (size ", result.size, "): ");
  PrintSubset(protocol, subset, task.ds->features);
  protocol.Print("\n\n");
}

}  // namespace

int kernel::SubsetSearch(TDataStructure* ds, TFileInfo* info, TSubset* bset, int method, int pred,
                         int crit, int multiclassRule, int minimize, int d, int flags,
                         int repeatLimit, long timeLimit, int r, int delta, int generalized,
                         int sequentialDelta, int floatingDelta, int exhaustiveDelta,
                         int innerDelta, int relativeValues, int strict, int initMode,
                         int sensitivity, int reliability, int reserved, int fatigue) {
  // Refused before any search or printing, so the record stays as the caller passed it.
  if (ds->globalcov != 0 && crit != kMahalanobis) return kBadCovariance;

  const auto search = [&](auto member, auto... own) {
    // The search's own arguments go between `d` and `flags`: with `r` alone, the call is (crit,
    // ds, multiclassRule, minimize, info, bset, d, r, flags). Their order must match the signature
    // of the member.
    return (this->*member)(crit, ds, multiclassRule, minimize, info, bset, d, own..., flags);
  };
  // Stays as it is if no branch below matches the method code.
  int status = kOk;
  if (method == kExhaustiveSearch) {
    status = search(&kernel::ExhaustiveSearch);
  } else if (method == kSequentialSearch) {
    status = search(&kernel::GSFBS, r);
  } else if (method == kFloatingSearch) {
    status = search(&kernel::FloatSearch, delta, r);
  } else if (method == kOscillatingSearch) {
    status = search(&kernel::OscillingSearch, sequentialDelta, floatingDelta, exhaustiveDelta,
                    innerDelta, relativeValues, strict, initMode, repeatLimit, timeLimit);
  } else if (method == kAdaptiveFloatingSearch) {
    status = search(&kernel::AdaptiveFloatSearch, delta, r, generalized, floatingDelta, innerDelta,
                    relativeValues, 0L);
  } else if (method == kPlusLMinusRSearch) {
    // Here `r` comes before `delta`, while the floating searches take `delta` first.
    status = search(&kernel::PlusLMinusR, r, delta, generalized);
  } else if (IsBranchBound(method) || IsRecursiveBranchBound(method)) {
    // Both families have the same signature, which lets one member pointer stand for either.
    const auto family = IsBranchBound(method) ? &kernel::BranchBound : &kernel::BranchBoundRBhatt;
    status =
        (this->*family)(crit, pred, ds, multiclassRule, minimize, info, bset, d, method,
                        sensitivity / kSensitivityScale, reliability, fatigue, reserved, flags);
  }

  // The status of the search is handed on whether or not a summary is printed.
  return Guarded([&] {
    if (const Protocol protocol(*this, flags); protocol.Has(kPrintProtocol)) {
      PrintSummary(protocol, {crit, ds, multiclassRule, minimize, info, bset, d, flags}, status);
    }
    return status;
  });
}

// Returns 2 if a mark lies outside -3 to 3, otherwise 1 if the number of positive marks differs
// from `size`, and 0 if they agree. The marks {1, -2, 3, 0} give 0 for size 2 and 1 for size 3.
int kernel::DEBUGinvalidbin(const int* bin, int n, int size) {
  constexpr int kLargestMark = 3;
  // A negative `n` counts as no marks, which agrees only with size 0.
  const std::span<const int> marks(bin, std::max(n, 0));
  const auto isMark = [](int mark) { return mark >= -kLargestMark && mark <= kLargestMark; };
  if (!std::ranges::all_of(marks, isMark)) return 2;
  return std::ranges::count_if(marks, [](int mark) { return mark > 0; }) != size ? 1 : 0;
}
