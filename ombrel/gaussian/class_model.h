#pragma once

#include <span>
#include <vector>

#include <ombrel/records.h>

namespace ombrel {

/// One class's normal density over all features. Points into a model.
struct GaussianClass {
  const double* mean = nullptr;
  const double* cov = nullptr;
  double prior = 1;
};

inline GaussianClass ClassOf(const TDataStructure& ds, long c) {
  const long n = ds.features;
  return {ds.mean + c * n, ds.cov + (ds.globalcov != 0 ? 0 : c * n * n), ds.Pw[c]};
}

inline bool HasArrays(const TDataStructure& ds) {
  return ds.mean != nullptr && ds.cov != nullptr && ds.Pw != nullptr;
}

/// Some of the `features` features that vectors and matrices have.
struct FeatureChoice {
  std::span<const int> subset;
  long features = 0;
};

/// The indexes 0 to `features` - 1. Fails with kOutOfMemory if there are none.
std::vector<int> AllFeatures(int features);

/// Whether every index is a feature and none is there twice.
bool HasValidIndexes(const FeatureChoice& choice);

}  // namespace ombrel
