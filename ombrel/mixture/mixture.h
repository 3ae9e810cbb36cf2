#pragma once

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
  long stride;  ///< from a value to the same pattern's next

  std::span<const double> Feature(long f) const { return std::span(values + f * stride, count); }
  Patterns Slice(long first, long length) const { return {values + first, length, stride}; }
};

}  // namespace ombrel
