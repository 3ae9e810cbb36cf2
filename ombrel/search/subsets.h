#pragma once

#include <span>
#include <vector>

#include <ombrel/codes.h>

namespace ombrel {

/// Feature indexes, ascending.
using Subset = std::vector<int>;

inline int SizeOf(std::span<const int> subset) { return static_cast<int>(subset.size()); }

/// For the values of SearchRun::Value, where a failure is the lowest value in both directions.
constexpr bool IsFailed(double value) { return value <= kFailedValue; }

/// The best of the subsets offered to it.
struct BestSubset {
  Subset features;
  double value = kFailedValue;

  bool IsEmpty() const { return features.empty(); }

  /// The first offer is taken whatever its value. Of equal values the earliest stays.
  bool WouldTake(double offered) const { return offered > value || IsEmpty(); }

  /// Returns whether the subset was taken.
  bool Offer(std::span<const int> subset, double offered) {
    if (!WouldTake(offered)) return false;
    features.assign(subset.begin(), subset.end());
    value = offered;
    return true;
  }

  void Clear() {
    features.clear();
    value = kFailedValue;
  }
};

/// The best subset known of every size.
class SizeRecords {
 public:
  explicit SizeRecords(int features) : records_(features + 1L) {}

  const BestSubset& operator[](int size) const { return records_[size]; }

  /// Returns whether the subset became the record of its size.
  bool Offer(const BestSubset& subset) {
    return !subset.IsEmpty() &&
           records_[subset.features.size()].Offer(subset.features, subset.value);
  }

  void Clear(int size) { records_[size].Clear(); }

  void Clear() {
    for (BestSubset& record : records_) record.Clear();
  }

 private:
  std::vector<BestSubset> records_;
};

}  // namespace ombrel
