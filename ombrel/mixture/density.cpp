/*
 * Evaluates the density of a mixture whose components have one deviation per feature, for a single
 * pattern or a whole block. The constructor turns the parameters into inverse deviations and
 * logarithms of heights. At and MeasureDistances sum the squared distances to each component, and
 * Mix joins these into a factor and an exponent. Distances and shares are buffers of the object
 * that the next evaluation overwrites, so one object must not be used by two threads at once.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <ombrel/mixture/density.h>
#include <ombrel/safe_math.h>
#include <ombrel/vector_clones.h>

namespace ombrel {
namespace {

struct ScaledFeature {
  const double* values;
  double centre;
  double scale;
};

/// Several features at a time, so that the sums are loaded and stored less often.
constexpr std::size_t kFeaturesPerSweep = 4;
using Sweep = std::array<ScaledFeature, kFeaturesPerSweep>;

OMBREL_VECTOR_CLONES void AddSquares(double* __restrict sums, long count, const Sweep& sweep) {
  for (long i = 0; i < count; ++i) {
    double sum = sums[i];
    for (const ScaledFeature& feature : sweep) {
      sum += Square((feature.values[i] - feature.centre) * feature.scale);
    }
    sums[i] = sum;
  }
}

}  // namespace

std::vector<int> FeaturesWhere(bool selected, const int* flags, int features) {
  std::vector<int> found;
  for (int f = 0; f < features; ++f) {
    if ((flags[f] == 1) == selected) found.push_back(f);
  }
  return found;
}

MixtureDensity::MixtureDensity(const Mixture& mixture, std::vector<int> features)
    : features_(std::move(features)),
      weights_(mixture.weights.begin(), mixture.weights.end()),
      logHeights_(weights_.size()),
      shares_(weights_.size()) {
  for (int k = 0; k < mixture.Components(); ++k) {
    for (const int f : features_) {
      // The lower bound keeps the inverse and the logarithm finite for a deviation of 0.
      const double deviation = std::max(mixture[k].Deviation(f), kSmallBound);
      // The order is all features of component 0, then of component 1 and so on. At walks through
      // it with one iterator, and MeasureDistances computes the index from it.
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
  // Must be set to zero, not just resized, because AddSquares adds to what is there.
  distances_.assign(weights_.size() * patterns.count, 0);
  const long components = std::ssize(weights_);
  for (std::size_t first = 0; first < features_.size(); first += kFeaturesPerSweep) {
    // With 6 features the sweeps cover 0 to 3 and then 4 to 5, and the two places left over keep
    // the scale 0.
    const std::size_t end = std::min(first + kFeaturesPerSweep, features_.size());
    for (long k = 0; k < components; ++k) {
      Sweep sweep;
      sweep.fill({patterns.values, 0, 0});  // adds nothing
      for (std::size_t j = first; j < end; ++j) {
        const Axis& axis = axes_[k * features_.size() + j];
        sweep[j - first] = {patterns.Feature(features_[j]).data(), axis.mean,
                            axis.inverseDeviation};
        patterns.Prefetch(features_[j], k, components);
      }
      AddSquares(&distances_[k * patterns.count], patterns.count, sweep);
    }
  }
}

ScaledDensity MixtureDensity::Mix(const double* distances, long stride) {
  // The exponent stays finite, so that a pattern beyond all components has the factor 0.
  constexpr double kNever = -std::numeric_limits<double>::infinity();
  ScaledDensity density{0, std::numeric_limits<double>::lowest()};
  for (long k = 0; k < std::ssize(shares_); ++k) {
    // A component without weight must not set the exponent, or the shares of the others could
    // vanish beside it.
    shares_[k] = weights_[k] <= 0 ? kNever : logHeights_[k] - 0.5 * distances[k * stride];
    density.exponent = std::max(density.exponent, shares_[k]);
  }
  for (long k = 0; k < std::ssize(shares_); ++k) {
    // The largest exponent becomes 0 here, so the exponential is at most 1. Exponents of -1000 and
    // -1001 give 1 and about 0.37, where exp(-1000) alone would underflow to 0.
    shares_[k] = weights_[k] * std::exp(shares_[k] - density.exponent);
    density.factor += shares_[k];
  }
  return density;
}

}  // namespace ombrel
