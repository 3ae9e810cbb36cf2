#include <algorithm>
#include <cmath>
#include <vector>

#include <ombrel/files/pattern_reader.h>
#include <ombrel/mixture/initialisation.h>
#include <ombrel/safe_math.h>
#include <platform/core/random.h>

// The order of the random draws is what makes a run repeatable.

using namespace ombrel;
using platform::RandomFraction;

namespace {

/// The work record's room for one pattern.
std::span<double> Point(const Fit& fit) { return std::span(fit.work.vzorek, fit.Features()); }

/// A point within the ranges of the features. Valid until Point is used again.
std::span<const double> RandomPoint(const Fit& fit) {
  const std::span<double> point = Point(fit);
  for (int f = 0; f < fit.Features(); ++f) {
    point[f] = fit.Minimum(f) + RandomFraction() * fit.Range(f);
  }
  return point;
}

void MoveTo(Component component, std::span<const double> point) {
  for (long f = 0; f < std::ssize(point); ++f) component.Mean(f) = point[f];
}

double Distance(Component component, std::span<const double> point) {
  double sum = 0;
  for (long f = 0; f < std::ssize(point); ++f) sum += Square(point[f] - component.Mean(f));
  return std::sqrt(sum);
}

/// Gives all components of class `c` the deviation `spread(f)`. A lone component has no neighbour
/// to measure a spread by, and covers the range of the data.
template <class Spread>
void SpreadAlike(const Fit& fit, int c, Spread spread) {
  for (int f = 0; f < fit.Features(); ++f) {
    const double deviation = fit.Components() == 1 ? 0.5 * fit.Range(f) : spread(f);
    for (int k = 0; k < fit.Components(); ++k) fit.Model(c)[k].Deviation(f) = deviation;
  }
}

/// Every component starts as its whole class, and is then shifted and stretched by chance.
void InitRandom(const Fit& fit) {
  InitialiseClasses(fit, ".mi", kRandomInit, [&](int c) {
    for (int f = 0; f < fit.Features(); ++f) {
      fit.protocol.Poll();
      const Moments moments = MomentsOf(fit.PatternsOf(c).Feature(f));
      for (int k = 0; k < fit.Components(); ++k) fit.Model(c)[k].Mean(f) = moments.mean;
      fit.Model(c)[0].Deviation(f) = moments.deviation;
    }
  });
  InitialiseClasses(fit, ".sigma", kRandomInit, [&](int c) {
    for (int k = 1; k < fit.Components(); ++k) {
      for (int f = 0; f < fit.Features(); ++f) {
        fit.Model(c)[k].Deviation(f) = fit.Model(c)[0].Deviation(f);
      }
    }
  });

  fit.protocol.Report("Shifting .par ... ");
  for (int c = 0; c < fit.Classes(); ++c) {
    for (int k = 0; k < fit.Components(); ++k) {
      for (int f = 0; f < fit.Features(); ++f) {
        fit.Model(c)[k].Mean(f) += (1 - 2 * RandomFraction()) * 0.1 * fit.Range(f);
        fit.Model(c)[k].Deviation(f) *= 0.8 * RandomFraction() + 0.6;
      }
    }
  }
  fit.protocol.Report("done.\n");
}

/// Places component `k` at the one of some random points that is farthest from the components
/// before it, and returns that distance.
double PlaceApart(const Fit& fit, const Mixture& mixture, int k) {
  constexpr int kCandidates = 50;
  double farthest = -1;
  for (int candidate = 0; candidate < kCandidates; ++candidate) {
    fit.protocol.Poll();
    const std::span<const double> point = RandomPoint(fit);
    double nearest = kLargeBound;
    for (int i = 0; i < k; ++i) nearest = std::min(nearest, Distance(mixture[i], point));
    if (nearest > farthest) {
      MoveTo(mixture[k], point);
      farthest = nearest;
    }
  }
  return farthest;
}

/// The components keep their distance from each other, and reach halfway to their neighbours.
void InitSunflower(const Fit& fit) {
  InitialiseClasses(fit, ".mi.sigma", kSunflowerInit, [&](int c) {
    MoveTo(fit.Model(c)[0], RandomPoint(fit));
    double distances = 0;
    for (int k = 1; k < fit.Components(); ++k) distances += PlaceApart(fit, fit.Model(c), k);
    SpreadAlike(fit, c, [&](int) { return distances / (2.0 * fit.Components() - 2); });
  });
}

/// Each pattern draws the components towards it, the nearest most. That one tires, and from then on
/// follows distant patterns less.
void ChasePatterns(const Fit& fit, const Mixture& mixture, const Patterns& patterns) {
  std::vector<double> fatigue(fit.Components(), 1);
  std::vector<double> distances(fit.Components());
  const double tiring = 4.0 * fit.Components() / static_cast<double>(patterns.count);
  const std::span<double> point = Point(fit);
  for (long i = 0; i < patterns.count; ++i) {
    fit.protocol.Poll();
    for (int f = 0; f < fit.Features(); ++f) point[f] = patterns.Feature(f)[i];
    for (int k = 0; k < fit.Components(); ++k) distances[k] = Distance(mixture[k], point);
    const long winner = std::ranges::min_element(distances) - distances.begin();
    for (int k = 0; k < fit.Components(); ++k) {
      const double distance = distances[k];
      double pull = 2 * distance / std::pow(1 + distance, fatigue[k]);
      if (k != winner) pull *= distance / (distance + 0.5);
      const Component dog = mixture[k];
      for (int f = 0; f < fit.Features(); ++f) dog.Mean(f) += (point[f] - dog.Mean(f)) * pull;
    }
    fatigue[winner] += tiring;
  }
}

/// After McKenzie and Alder, "Initializing the EM algorithm for use in Gaussian mixture modelling"
/// (1994).
void InitDogsAndRabbits(const Fit& fit) {
  InitialiseClasses(fit, ".mi", kDogsAndRabbitsInit, [&](int c) {
    for (int k = 0; k < fit.Components(); ++k) MoveTo(fit.Model(c)[k], RandomPoint(fit));
    ChasePatterns(fit, fit.Model(c), fit.PatternsOf(c));
  });
  InitialiseClasses(fit, ".sigma", kDogsAndRabbitsInit, [&](int c) {
    fit.protocol.Poll();
    const Mixture mixture = fit.Model(c);
    SpreadAlike(fit, c, [&](int f) {
      double gaps = 0;
      for (int i = 0; i < fit.Components(); ++i) {
        for (int j = i + 1; j < fit.Components(); ++j) {
          gaps += std::abs(mixture[j].Mean(f) - mixture[i].Mean(f));
        }
      }
      return gaps / (0.5 * Square(fit.Components() - 1));
    });
  });
}

void InitCommonPart(const Fit& fit) {
  fit.protocol.Report("Initializing: ", "fi");
  std::fill_n(fit.apx.fi, fit.Features(), 1);
  fit.protocol.Report(", P(w)");
  PriorsFromClassSizes(fit.info, fit.apx.Pw);
  fit.protocol.Report(", alfa");
  std::fill_n(fit.apx.alfa, long{fit.Classes()} * fit.Components(), 1.0 / fit.Components());
  fit.protocol.Report(", roz");
  fit.LoadPatterns();
  fit.protocol.Report(" ... done.\n");
}

}  // namespace

int kernel::InitPar(TFileInfo* info, TAStruct* astruct, TApx* apx, int initMethod, int flags) {
  return Guarded([&] {
    const Fit fit({*this, flags}, *info, *astruct, *apx);
    InitCommonPart(fit);
    switch (initMethod) {
      case kRandomInit:
        InitRandom(fit);
        break;
      case kSunflowerInit:
        InitSunflower(fit);
        break;
      case kDogsAndRabbitsInit:
        InitDogsAndRabbits(fit);
        break;
      case kDimensionCutInit:
        return Check(InitDimensionCut(info, astruct, apx, flags));
      default:
        return;
    }
    fit.SecureModel();
  });
}
