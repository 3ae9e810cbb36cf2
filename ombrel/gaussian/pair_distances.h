#pragma once

#include <span>
#include <vector>

#include <ombrel/codes.h>
#include <ombrel/gaussian/class_model.h>
#include <ombrel/gaussian/lane_factors.h>

namespace ombrel {

struct PairDistance {
  int first = 0;
  int second = 0;
  bool definite = true;  ///< false: a matrix is not positive definite, and there is no value
  double value = 0;
};

/// Measures the distance between every two classes of a model, factorising each matrix once. Its
/// storage only grows, so reusing an object allocates nothing. kernel.h has the formulas.
class PairDistances {
 public:
  void SetClasses(const TDataStructure& ds);
  void SetClasses(const GaussianClass& first, const GaussianClass& second);

  /// The pairs in the order (0,1), (0,2), ..., (1,2), ..., valid until the next call. A code that
  /// names no distance gives zeros. The choice must not be empty.
  std::span<const PairDistance> Measure(int criterion, const FeatureChoice& choice);

 private:
  /// What a factorisation tells about a class's matrix, or about a pair's blend of two.
  struct Factorised {
    bool definite = true;
    ScaledNumber determinant;
    double quadraticForm = 0;  ///< of the difference of the pair's means
  };

  void ListPairs();

  /// For the distances that need a blend of the pair's two matrices.
  void MeasureByBlends(int criterion, const FeatureChoice& choice);
  void FinishBlend(int criterion, long size, const Factorised& blend, PairDistance& pair) const;

  /// For the distances that see each class through the other's matrix.
  void MeasureByClassMatrices(bool divergence, const FeatureChoice& choice);
  void AddViewsFromBatch(long batch, long offset, bool divergence, const FeatureChoice& choice);

  std::vector<GaussianClass> classes_;
  bool commonCovariance_ = false;
  std::vector<PairDistance> pairs_;
  std::vector<Factorised> ownMatrices_;
  LaneFactors blends_;
  std::vector<LaneFactors> classFactors_;
  std::vector<LaneCell> scratch_;
};

}  // namespace ombrel
