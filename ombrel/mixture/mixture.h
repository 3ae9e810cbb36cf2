#pragma once

#include <algorithm>
#include <span>

// Views that give the flat arrays of the mixture records their shape. They own nothing.

namespace ombrel {

/// A normal density for each feature, stored as pairs (mean, standard deviation).
struct Component {
  double* pairs;

  double& Mean(long f) const { return pairs[2 * f]; }
  double& Deviation(long f) const { return pairs[2 * f + 1]; }
};

/// The weighted components of one class.
struct Mixture {
  std::span<double> weights;
  std::span<double> pairs;

  /// Class `c` of arrays that are laid out like TApx::alfa and TApx::par.
  static Mixture OfClass(double* weights, double* pairs, long components, long features, long c) {
    const long values = 2 * components * features;
    return {std::span(weights + c * components, components), std::span(pairs + c * values, values)};
  }

  int Components() const { return static_cast<int>(weights.size()); }
  Component operator[](long k) const {
    return {pairs.data() + k * (pairs.size() / weights.size())};
  }
};

/// Patterns stored feature by feature, so that loops over many patterns vectorise.
struct Patterns {
  const double* values;
  long count;
  long stride;         ///< from a value to the same pattern's next
  long following = 0;  ///< of a slice: the patterns in the next one

  std::span<const double> Feature(long f) const { return std::span(values + f * stride, count); }
  Patterns Slice(long first, long length) const {
    return {values + first, length, stride, std::min(length, count - first - length)};
  }

  /// Has a part of the next slice's feature `f` fetched from memory meanwhile. A loop that goes
  /// over a feature `parts` times asks for one part each time, so that it never waits.
  void Prefetch(long f, long part, long parts) const {
    constexpr long kPerCacheLine = 8;
    const double* next = values + f * stride + count;
    const long end = following * (part + 1) / parts;
    for (long i = following * part / parts; i < end; i += kPerCacheLine) {
      __builtin_prefetch(next + i, 0, 2);
    }
  }
};

}  // namespace ombrel
