#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <ombrel/mixture/density.h>
#include <ombrel/safe_math.h>
#include <ombrel/vector_clones.h>

namespace ombrel {
namespace {

OMBREL_VECTOR_CLONES void AddSquares(double* __restrict sums, std::span<const double> values,
                                     double centre, double scale) {
  for (std::size_t i = 0; i < values.size(); ++i) sums[i] += Square((values[i] - centre) * scale);
}

}  // namespace

std::vector<int> FeaturesWhere(bool selected, const int* flags, int features) {
  std::vector<int> found;
  for (int f = 0; f < features; ++f) {
    if ((flags[f] == 1) == selected) found.push_back(f);
  }
  return found;
}

double ScaledDensity::Log() const { return std::log(factor) + exponent; }

MixtureDensity::MixtureDensity(const Mixture& mixture, std::vector<int> features)
    : features_(std::move(features)),
      weights_(mixture.weights.begin(), mixture.weights.end()),
      logHeights_(weights_.size()),
      shares_(weights_.size()) {
  for (int k = 0; k < mixture.Components(); ++k) {
    for (const int f : features_) {
      const double deviation = std::max(mixture[k].Deviation(f), kSmallBound);
      axes_.push_back({mixture[k].Mean(f), 1 / deviation});
      logHeights_[k] -= std::log(deviation);
    }
  }
}

ScaledDensity MixtureDensity::At(std::span<const double> pattern) {
  distances_.resize(weights_.size());
  auto axis = axes_.begin();
  for (double& distance : distances_) {
    double sum = 0;
    for (const int f : features_) {
      sum += Square((pattern[f] - axis->mean) * axis->inverseDeviation);
      ++axis;
    }
    distance = sum;
  }
  return Mix(distances_.data(), 1);
}

void MixtureDensity::MeasureDistances(const Patterns& patterns) {
  distances_.assign(weights_.size() * patterns.count, 0);
  for (std::size_t j = 0; j < features_.size(); ++j) {
    for (std::size_t k = 0; k < weights_.size(); ++k) {
      const Axis& axis = axes_[k * features_.size() + j];
      AddSquares(&distances_[k * patterns.count], patterns.Feature(features_[j]), axis.mean,
                 axis.inverseDeviation);
    }
  }
}

ScaledDensity MixtureDensity::Mix(const double* distances, long stride) {
  // The exponent stays finite, so that a pattern beyond all components has the factor 0.
  constexpr double kNever = -std::numeric_limits<double>::infinity();
  ScaledDensity density{0, std::numeric_limits<double>::lowest()};
  for (long k = 0; k < std::ssize(shares_); ++k) {
    shares_[k] = weights_[k] <= 0 ? kNever : logHeights_[k] - 0.5 * distances[k * stride];
    density.exponent = std::max(density.exponent, shares_[k]);
  }
  for (long k = 0; k < std::ssize(shares_); ++k) {
    shares_[k] = weights_[k] * std::exp(shares_[k] - density.exponent);
    density.factor += shares_[k];
  }
  return density;
}

}  // namespace ombrel
