#pragma once

#include <algorithm>
#include <limits>

// Counts of subsets. They are exact, and stay at kUncountable where 64 bits do not hold them.

namespace ombrel {

inline constexpr long kUncountable = std::numeric_limits<long>::max();

constexpr long SaturatingSum(long a, long b) { return a > kUncountable - b ? kUncountable : a + b; }

/// The number of ways to choose k of n, for 0 <= k <= n.
constexpr long Binomial(long n, long k) {
  k = std::min(k, n - k);
  __int128 ways = 1;
  for (long i = 1; i <= k; ++i) {
    ways = ways * (n - k + i) / i;
    if (ways > kUncountable) return kUncountable;
  }
  return static_cast<long>(ways);
}

/// Rounded down; 0 if there is no whole.
constexpr int Percent(long part, long whole) {
  return whole > 0 ? static_cast<int>(static_cast<__int128>(part) * 100 / whole) : 0;
}

/// Whether `part` is a multiple of the hundredth of `whole`, or that hundredth is nothing.
constexpr bool IsAtHundredth(long part, long whole) {
  return whole < 100 || part % (whole / 100) == 0;
}

}  // namespace ombrel
