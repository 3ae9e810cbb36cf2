#pragma once

#include <cmath>
#include <span>

#include <ombrel/mixture/mixture.h>
#include <ombrel/protocol.h>

namespace ombrel {

/// What every step of a fit works on: the training data, the model and the work arrays.
class Fit {
 public:
  /// Fails with kOutOfMemory unless the records have the arrays of kernel::AllocateAprox.
  Fit(const Protocol& protocol, const TFileInfo& info, TAStruct& work, TApx& apx);

  int Features() const { return info.features; }
  int Classes() const { return info.classes; }
  int Components() const { return apx.components; }

  Mixture Model(int c) const {
    return Mixture::OfClass(apx.alfa, apx.par, Components(), Features(), c);
  }
  Component Background() const { return {work.par0}; }

  /// The other class's mixture as kernel::CountDiv refitted it to class `c`, with variances in the
  /// place of the deviations.
  Mixture Refit(int c) const {
    return Mixture::OfClass(work.dalfa, work.dpar, Components(), Features(), c);
  }

  /// The class that the divergence method compares `c` with. Fails with kTooFewClasses.
  int OtherClass(int c) const;

  /// Reads the training patterns and notes their ranges, unless an earlier step has done so. The
  /// members below need them.
  void LoadPatterns() const;

  Patterns PatternsOf(int c) const;
  double Minimum(long f) const { return work.roz[2 * f]; }
  double Maximum(long f) const { return work.roz[2 * f + 1]; }
  double Range(long f) const { return Maximum(f) - Minimum(f); }

  /// Ends a step that has changed the model: keeps its components from collapsing onto a point,
  /// where the likelihood has no bound, and fails with kBadData if a parameter is not finite.
  void SecureModel() const;

  Protocol protocol;
  const TFileInfo& info;
  TAStruct& work;
  TApx& apx;
};

/// Runs `step` like Guarded, with the patterns in memory.
template <class Step>
int RunOnPatterns(const Protocol& protocol, const TFileInfo& info, TAStruct& work, TApx& apx,
                  Step step) {
  return Guarded([&] {
    const Fit fit(protocol, info, work, apx);
    fit.LoadPatterns();
    step(fit);
  });
}

/// Fails with kBadData unless `value` is finite, as it is not if the data's squares overflow.
inline double Finite(double value) {
  Require(std::isfinite(value), kBadData);
  return value;
}

/// The mean and the sample deviation of some values.
struct Moments {
  double mean;
  double deviation;  ///< at least kSmallBound, also of a single value
};

/// `values` must not be empty.
Moments MomentsOf(std::span<const double> values);

}  // namespace ombrel
