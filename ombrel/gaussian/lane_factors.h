#pragma once

#include <array>
#include <span>
#include <vector>

#include <ombrel/gaussian/class_model.h>
#include <ombrel/gaussian/portable_math.h>

namespace ombrel {

/// The matrices of feature subsets are too small to be vectorised one by one, so several are worked
/// on side by side, one in each lane of a vector. A lane's result never depends on its neighbours.
inline constexpr int kLanes = 4;

template <class T>
using PerLane = std::array<T, kLanes>;

using LaneVector = double __attribute__((vector_size(kLanes * sizeof(double))));

/// Stores a LaneVector with the alignment that AVX2 code expects, also where other code places it.
struct alignas(sizeof(LaneVector)) LaneCell {
  LaneVector v;
};

/// Where a row starts in a lower triangle that is stored row by row.
constexpr long RowStart(long row) { return row * (row + 1) / 2; }

/// The symmetric matrix a A + b B, of which only the upper triangle is read.
struct MatrixBlend {
  const double* A = nullptr;
  const double* B = nullptr;
  double a = 1;
  double b = 0;
};

/// A pivot at or below this share of its diagonal entry means that the feature is a combination of
/// the others, as far as double precision can tell.
inline constexpr double kPivotTolerance = 1e-10;

/// The factorisations M = L D L' of kLanes symmetric matrices (Golub and Van Loan, "Matrix
/// Computations", section 4.1). Its storage only grows, so reusing an object allocates nothing.
///
/// The results of a lane mean something only if IsDefinite says so.
class LaneFactors {
 public:
  /// Factorises the chosen rows and columns of each matrix. The choice must not be empty.
  void Factorise(const PerLane<MatrixBlend>& matrices, const FeatureChoice& choice);

  bool IsDefinite(int lane) const { return definite_[lane]; }
  ScaledNumber Determinant(int lane) const { return determinants_[lane]; }

  /// d' M^-1 d for d = x - y, where x and y are vectors over all features.
  PerLane<double> QuadraticForms(const PerLane<const double*>& x, const PerLane<const double*>& y,
                                 const FeatureChoice& choice);

  /// Replaces `b`, which has a cell for each chosen feature, by M^-1 b.
  void Solve(LaneCell* b) const;

  /// One matrix of another factorisation of the same size, or of this one.
  struct LaneRef {
    const LaneFactors* factors = nullptr;
    int lane = 0;
  };

  /// trace(M^-1 N - I), where N is the lane's partner. `scratch` is grown as needed.
  PerLane<double> ExcessTraces(const PerLane<LaneRef>& partners,
                               std::vector<LaneCell>& scratch) const;

 private:
  void Reserve(long size);

  long size_ = 0;
  std::vector<LaneCell> triangle_;  ///< row by row: L below the diagonal, D on it
  std::vector<LaneCell> inversePivots_;
  std::vector<LaneCell> solution_;
  PerLane<bool> definite_{};
  PerLane<ScaledNumber> determinants_{};
};

/// How many LaneFactors hold `count` matrices.
constexpr long BatchesFor(long count) { return (count + kLanes - 1) / kLanes; }

/// Factorises the covariance matrix of class c in lane c % kLanes of `batches[c / kLanes]`. Lanes
/// that are left over repeat the last class. `batches` is grown as needed.
void FactoriseClasses(std::span<const GaussianClass> classes, const FeatureChoice& choice,
                      std::vector<LaneFactors>& batches);

}  // namespace ombrel
