#pragma once

#include <span>

#include <ombrel/codes.h>
#include <ombrel/records.h>

struct Measure {
  const char* name;
  ombrel::CriterionCode code;
};

/// The method dialogs' list of criteria for a model. The recursive one comes last, so that an index
/// means the same with and without it.
inline std::span<const Measure> OfferedMeasures(const TDataStructure& ds, bool withRecursive) {
  static constexpr Measure kForCommonCovariance[] = {{"Mahalanobis", ombrel::kMahalanobis}};
  static constexpr Measure kForClassCovariances[] = {
      {"Bhattacharyya", ombrel::kBhattacharyya},
      {"Divergence", ombrel::kDivergence},
      {"Generalized Mahalanobis", ombrel::kGeneralizedMahalanobis},
      {"Patrick-Fisher", ombrel::kPatrickFisher},
      {"Recursive Bhattacharyya (!TEST)", ombrel::kRecursiveBhattacharyya},
  };
  if (ds.globalcov != 0) return kForCommonCovariance;
  return {kForClassCovariances, std::size(kForClassCovariances) - (withRecursive ? 0 : 1)};
}
