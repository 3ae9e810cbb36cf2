#pragma once

#include <cmath>
#include <span>
#include <vector>

#include <ombrel/mixture/mixture.h>

namespace ombrel {

/// The features whose flag is exactly 1, or all the others.
std::vector<int> FeaturesWhere(bool selected, const int* flags, int features);

/// A density as factor * e^exponent, which neither overflows nor underflows however many features
/// it has.
struct ScaledDensity {
  double factor;
  double exponent;

  double Log() const { return std::log(factor) + exponent; }

  /// Takes a logarithm only now and then, while the factor still has room for a tiny weight.
  void operator*=(const ScaledDensity& other) {
    constexpr double kLeastFactor = 1e-7;
    factor *= other.factor;
    exponent += other.exponent;
    if (factor < kLeastFactor) *this = {1, Log()};
  }
};

/// The density of a mixture in some of its features, without the factor 1 / sqrt(2 pi) of each.
/// It has its own copy of the parameters.
class MixtureDensity {
 public:
  MixtureDensity(const Mixture& mixture, std::vector<int> features);

  /// The density at a pattern of all features.
  ScaledDensity At(std::span<const double> pattern);

  /// Calls `visit(i, density, shares)` for each pattern i. `shares` has each component's part of
  /// the density's factor. Meant for as many patterns as the processor's cache holds.
  template <class Visit>
  void ForEach(const Patterns& patterns, Visit visit) {
    MeasureDistances(patterns);
    for (long i = 0; i < patterns.count; ++i) {
      const ScaledDensity density = Mix(&distances_[i], patterns.count);
      visit(i, density, std::span<const double>(shares_));
    }
  }

 private:
  struct Axis {
    double mean;
    double inverseDeviation;
  };

  void MeasureDistances(const Patterns& patterns);

  /// The density from a pattern's distance to each component, `stride` apart. Fills `shares_`.
  ScaledDensity Mix(const double* distances, long stride);

  std::vector<int> features_;
  std::vector<double> weights_;
  std::vector<double> logHeights_;  ///< of each component at its mean
  std::vector<Axis> axes_;          ///< component by feature
  std::vector<double> distances_;   ///< component by pattern: squared, in deviations
  std::vector<double> shares_;
};

}  // namespace ombrel
