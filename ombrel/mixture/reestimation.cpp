#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>
#include <vector>

#include <ombrel/files/pattern_reader.h>
#include <ombrel/gaussian/lane_factors.h>
#include <ombrel/mixture/density.h>
#include <ombrel/mixture/fit.h>
#include <ombrel/safe_math.h>
#include <ombrel/vector_clones.h>

using namespace ombrel;

namespace {

/// The passes of one operation over the patterns, with its progress and its polling.
class Passes {
 public:
  Passes(const Protocol& protocol, long units, const char* echoPrefix)
      : protocol_(protocol), progress_(protocol, units, echoPrefix) {}

  /// Calls `visit(first, block)` for blocks so small that every component finds them in the cache.
  template <class Visit>
  void Over(const Patterns& patterns, Visit visit) {
    constexpr long kBlockLength = 512;
    for (long first = 0; first < patterns.count; first += kBlockLength) {
      const long length = std::min(kBlockLength, patterns.count - first);
      Count(length);
      visit(first, patterns.Slice(first, length));
      protocol_.Poll();
    }
  }

  void Count(long units) {
    protocol_.Poll();
    progress_.Count(units);
  }

  void Milestone() { progress_.CountAndShow(); }
  void Finish() const { protocol_.Echo("\r       \r"); }

 private:
  Protocol protocol_;
  ProgressMeter progress_;
};

/// Weighted sums of the distances from a centre, and of their squares.
struct Sums {
  double linear = 0;
  double squared = 0;
};

OMBREL_VECTOR_CLONES void Accumulate(Sums& __restrict sums, const double* weights,
                                     std::span<const double> values, double centre) {
  // Several sums side by side, since the compiler may not reorder the additions of a single one.
  constexpr int kVectors = 2;
  LaneVector linear[kVectors] = {};
  LaneVector squared[kVectors] = {};
  std::size_t i = 0;
  while (i + kVectors * kLanes <= values.size()) {
    for (int v = 0; v < kVectors; ++v, i += kLanes) {
      LaneVector value;
      LaneVector weight;
      std::memcpy(&value, &values[i], sizeof value);
      std::memcpy(&weight, &weights[i], sizeof weight);
      const LaneVector distance = value - centre;
      linear[v] += weight * distance;
      squared[v] += weight * distance * distance;
    }
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    sums.linear += linear[0][lane] + linear[1][lane];
    sums.squared += squared[0][lane] + squared[1][lane];
  }
  for (; i < values.size(); ++i) {
    sums.linear += weights[i] * (values[i] - centre);
    sums.squared += weights[i] * Square(values[i] - centre);
  }
}

/// One step of expectation and maximisation, which moves a mixture towards a class's patterns.
class Reestimation {
 public:
  static long Units(const Fit& fit) {
    return 3 * CountTrainingPatterns(fit.info) + fit.Classes() * (fit.Components() + 2L);
  }

  Reestimation(const Fit& fit, Passes& passes, int c, const Mixture& mixture)
      : fit_(fit), passes_(passes), patterns_(fit.PatternsOf(c)), mixture_(mixture) {}

  void Run() {
    EstimatePosteriors();
    passes_.Milestone();
    EstimateWeights();
    if (EstimateMoments()) {
      passes_.Count(patterns_.count);  // the progress allows for a second pass
    } else {
      EstimateMoments();
    }
    passes_.Milestone();
  }

 private:
  std::span<double> Posteriors(long k) const {
    return std::span(fit_.work.pv + k * patterns_.count, patterns_.count);
  }

  void EstimatePosteriors() {
    MixtureDensity density(mixture_, FeaturesWhere(true, fit_.apx.fi, fit_.Features()));
    passes_.Over(patterns_, [&](long first, const Patterns& block) {
      density.ForEach(block, [&](long i, ScaledDensity total, std::span<const double> shares) {
        for (long k = 0; k < std::ssize(shares); ++k) {
          Posteriors(k)[first + i] = shares[k] / total.factor;
        }
      });
    });
  }

  /// Also scales each component's posteriors to a sum of 1.
  void EstimateWeights() {
    for (int k = 0; k < mixture_.Components(); ++k) {
      passes_.Count(1);
      const std::span<double> posteriors = Posteriors(k);
      const double mass = Finite(std::reduce(posteriors.begin(), posteriors.end(), 0.0));
      mixture_.weights[k] = mass / static_cast<double>(patterns_.count);
      if (mass < kSmallBound) continue;
      for (double& posterior : posteriors) posterior /= mass;
      withMass_.push_back(k);
    }
  }

  /// Finds means and deviations in one pass, from sums about the old means. Returns false if a mean
  /// has moved so far that rounding spoils its deviation; a second call then mends that.
  bool EstimateMoments() {
    std::vector<Sums> sums(mixture_.pairs.size() / 2);
    const auto sumsOf = [&](long k, long f) -> Sums& { return sums[k * fit_.Features() + f]; };
    passes_.Over(patterns_, [&](long first, const Patterns& block) {
      ForEachEstimate([&](int k, int f) {
        block.Prefetch(f, k, mixture_.Components());
        Accumulate(sumsOf(k, f), &Posteriors(k)[first], block.Feature(f), mixture_[k].Mean(f));
      });
    });

    constexpr double kFarInDeviations = 10;
    bool accurate = true;
    ForEachEstimate([&](int k, int f) {
      const double shift = sumsOf(k, f).linear;
      const double deviation = std::sqrt(std::max(sumsOf(k, f).squared - Square(shift), 0.0));
      mixture_[k].Mean(f) += shift;
      mixture_[k].Deviation(f) = deviation;
      accurate &= std::abs(shift) <= kFarInDeviations * deviation;
    });
    return accurate;
  }

  /// A component that no pattern belongs to is passed over, and so stays where it is.
  template <class Visit>
  void ForEachEstimate(Visit visit) const {
    for (int f = 0; f < fit_.Features(); ++f) {
      for (const int k : withMass_) visit(k, f);
    }
  }

  const Fit& fit_;
  Passes& passes_;
  Patterns patterns_;
  Mixture mixture_;
  std::vector<int> withMass_;
};

double MeanLogLikelihood(const Fit& fit, Passes& passes, int c) {
  // The background is common to the components, so it is a factor of the whole mixture.
  double whole = 1;
  const Mixture background{std::span(&whole, 1), std::span(fit.work.par0, 2L * fit.Features())};
  const std::vector<int> others = FeaturesWhere(false, fit.apx.fi, fit.Features());
  std::vector<MixtureDensity> factors;
  factors.emplace_back(fit.Model(c), FeaturesWhere(true, fit.apx.fi, fit.Features()));
  if (!others.empty()) factors.emplace_back(background, others);

  const Patterns patterns = fit.PatternsOf(c);
  ScaledDensity product{1, 0};
  passes.Over(patterns, [&](long, const Patterns& block) {
    for (MixtureDensity& factor : factors) {
      factor.ForEach(block, [&](long, ScaledDensity density, auto) { product *= density; });
    }
  });
  return product.Log() / static_cast<double>(patterns.count) -
         0.5 * fit.Features() * std::log(2 * std::numbers::pi);
}

/// The mean of `value(component)` over the components of all classes, by weights and priors.
template <class Value>
double MeanOverModel(const Fit& fit, Value value) {
  double mean = 0;
  for (int c = 0; c < fit.Classes(); ++c) {
    const Mixture mixture = fit.Model(c);
    double inClass = 0;
    for (int k = 0; k < fit.Components(); ++k) inClass += mixture.weights[k] * value(mixture[k]);
    mean += fit.apx.Pw[c] * inClass;
  }
  return Finite(mean);
}

}  // namespace

int kernel::L(double& L, TFileInfo* info, TAStruct* astruct, TApx* apx, int flags) {
  return RunOnPatterns({*this, flags}, *info, *astruct, *apx, [&](const Fit& fit) {
    Passes passes(fit.protocol, CountTrainingPatterns(*info), "\rL ");
    double likelihood = 0;
    for (int c = 0; c < fit.Classes(); ++c) {
      likelihood += apx->Pw[c] * MeanLogLikelihood(fit, passes, c);
    }
    passes.Finish();
    L = Finite(likelihood);
  });
}

int kernel::CountPar(TFileInfo* info, TAStruct* astruct, TApx* apx, int flags) {
  return RunOnPatterns({*this, flags}, *info, *astruct, *apx, [](const Fit& fit) {
    Passes passes(fit.protocol, Reestimation::Units(fit), "\rC ");
    for (int c = 0; c < fit.Classes(); ++c) Reestimation(fit, passes, c, fit.Model(c)).Run();
    fit.SecureModel();
    passes.Finish();
  });
}

int kernel::CountDiv(TFileInfo* info, TAStruct* astruct, TApx* apx, int flags) {
  return RunOnPatterns({*this, flags}, *info, *astruct, *apx, [](const Fit& fit) {
    Passes passes(fit.protocol, Reestimation::Units(fit), "\rD ");
    for (int c = 0; c < fit.Classes(); ++c) {
      const Mixture other = fit.Model(fit.OtherClass(c));
      const Mixture refit = fit.Refit(c);
      std::ranges::copy(other.weights, refit.weights.begin());
      std::ranges::copy(other.pairs, refit.pairs.begin());
      Reestimation(fit, passes, c, refit).Run();
      for (int k = 0; k < fit.Components(); ++k) {
        for (int f = 0; f < fit.Features(); ++f) {
          refit[k].Deviation(f) = std::max(Square(refit[k].Deviation(f)), kSmallBound);
          other[k].Deviation(f) = std::max(other[k].Deviation(f), kSmallBound);
        }
      }
    }
    passes.Finish();
  });
}

int kernel::CountPar0(TFileInfo* info, TAStruct* astruct, TApx* apx) {
  return Guarded([&] {
    const Fit fit({*this, kSilent}, *info, *astruct, *apx);
    for (int f = 0; f < fit.Features(); ++f) {
      fit.protocol.Poll();
      // Rounding must not give a large constant a spread, for which it would be selected.
      const double origin = fit.Model(0)[0].Mean(f);
      const double mean =
          origin + MeanOverModel(fit, [&](Component part) { return part.Mean(f) - origin; });
      const double variance = MeanOverModel(fit, [&](Component part) {
        return Square(part.Deviation(f)) + Square(part.Mean(f) - mean);
      });
      fit.Background().Mean(f) = mean;
      fit.Background().Deviation(f) = std::max(std::sqrt(variance), kSmallBound);
    }
  });
}
