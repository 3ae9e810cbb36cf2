#include <algorithm>
#include <cmath>
#include <vector>

#include <ombrel/gaussian/class_model.h>
#include <ombrel/mixture/fit.h>
#include <ombrel/safe_math.h>

using namespace ombrel;

namespace {

double LogOfSquare(double x) { return std::log(SafeSquare(x)); }

/// High if the class's components are narrow beside the background.
double ApproximationScore(const Fit& fit, int c, int f) {
  const Mixture mixture = fit.Model(c);
  double score = 0;
  for (int k = 0; k < fit.Components(); ++k) {
    score += mixture.weights[k] *
             LogOfSquare(SafeQuotient(fit.Background().Deviation(f), mixture[k].Deviation(f)));
  }
  return score;
}

/// High if the other class's mixture suits the class badly. The last term compares a variance with
/// a deviation, so the score depends on the feature's unit. That is how the method is defined.
double DivergenceScore(const Fit& fit, int c, int f) {
  fit.protocol.Poll();
  const Mixture mixture = fit.Model(c);
  const Mixture refit = fit.Refit(c);
  double sum = 0;
  for (int k = 0; k < fit.Components(); ++k) {
    const double other = fit.Model(fit.OtherClass(c))[k].Deviation(f);
    const double variance = refit[k].Deviation(f);
    sum += mixture.weights[k] * LogOfSquare(SafeQuotient(1, mixture[k].Deviation(f))) +
           refit.weights[k] * (SafeQuotient(SafeSquare(other), variance) + LogOfSquare(other)) +
           SafeQuotient(SafeSquare(variance - other), other);
  }
  return 0.5 * (sum - 1);
}

void ScoreFeatures(const Fit& fit) {
  const auto scoreInClass = fit.apx.divergenceMethod != 0 ? DivergenceScore : ApproximationScore;
  for (int f = 0; f < fit.Features(); ++f) {
    double score = 0;
    for (int c = 0; c < fit.Classes(); ++c) score += fit.apx.Pw[c] * scoreInClass(fit, c, f);
    fit.work.Q[f] = Finite(score);
  }
}

/// Of equal scores the later feature is preferred. Returns whether a flag has changed.
bool SelectBest(const Fit& fit) {
  std::vector<int> ranking = AllFeatures(fit.Features());
  std::ranges::stable_sort(ranking, {}, [&](int f) { return fit.work.Q[f]; });
  bool changed = false;
  int remaining = fit.Features();
  for (const int f : ranking) {
    const int flag = remaining-- <= fit.apx.subsetSize ? 1 : 0;
    changed |= fit.apx.fi[f] != flag;
    fit.apx.fi[f] = flag;
  }
  return changed;
}

}  // namespace

int kernel::RenewFi(int& changed, TFileInfo* info, TAStruct* astruct, TApx* apx) {
  changed = 0;
  const bool byDivergence = apx->divergenceMethod != 0;
  if (byDivergence && astruct->divergenceDone != 0) return kOk;
  return Guarded([&] {
    const Fit fit({*this, kSilent}, *info, *astruct, *apx);
    ScoreFeatures(fit);
    changed = SelectBest(fit) ? 1 : 0;
    if (byDivergence) astruct->divergenceDone = 1;
  });
}
