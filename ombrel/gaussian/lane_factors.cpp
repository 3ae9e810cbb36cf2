/*
 * Factorises four small symmetric matrices at a time as L D L' and uses the factors for quadratic
 * forms, linear systems and traces. Factorise gathers the chosen entries into one packed lower
 * triangle, and Eliminate overwrites it with L and D while noting definiteness and determinant for
 * each lane. The solving methods read that triangle, so Factorise has to come first, with a subset
 * of the same size. A lane that breaks down does not stop the others.
 */
#include <algorithm>
#include <cstdint>

#include <ombrel/codes.h>
#include <ombrel/gaussian/lane_factors.h>
#include <ombrel/vector_clones.h>
#include <platform/core/memory.h>

namespace ombrel {
namespace {

using LaneBits = std::int64_t __attribute__((vector_size(sizeof(LaneVector))));

/// Copies the chosen entries of every lane's matrix into the triangle.
OMBREL_VECTOR_CLONES
void Gather(LaneCell* __restrict cell, const PerLane<MatrixBlend>& m, const FeatureChoice& choice) {
  const LaneVector a{m[0].a, m[1].a, m[2].a, m[3].a};
  const LaneVector b{m[0].b, m[1].b, m[2].b, m[3].b};
  // One load then serves all four lanes, which differ only in their weights.
  const bool sameSources = std::ranges::all_of(
      m, [&](const MatrixBlend& blend) { return blend.A == m[0].A && blend.B == m[0].B; });
  const std::span<const int> subset = choice.subset;

  for (std::size_t i = 0; i < subset.size(); ++i) {
    for (std::size_t j = 0; j <= i; ++j) {
      // Row subset[j], column subset[i] with j <= i stays in the upper triangle as long as the
      // subset ascends. For the subset {1, 3} of 4 features the cells come from the entries 5, 7
      // and 15.
      const long at = subset[j] * choice.features + subset[i];
      if (sameSources) {
        cell++->v = a * m[0].A[at] + b * m[0].B[at];
      } else {
        cell++->v = a * LaneVector{m[0].A[at], m[1].A[at], m[2].A[at], m[3].A[at]} +
                    b * LaneVector{m[0].B[at], m[1].B[at], m[2].B[at], m[3].B[at]};
      }
    }
  }
}

/// Eliminates the earlier columns from column j of `kRows` rows, the first of them row i. Several
/// rows at once give the processor independent sums to work on.
template <int kRows>
[[gnu::always_inline]] inline void ReduceRows(LaneCell* triangle, long i, long j) {
  const LaneCell* pivotRow = triangle + RowStart(j);
  std::array<LaneCell*, kRows> rows{triangle + RowStart(i)};
  // Row i + r - 1 has i + r cells: row 3 starts at 6 and row 4 at 10.
  for (int r = 1; r < kRows; ++r) rows[r] = rows[r - 1] + i + r;
  std::array<LaneCell, kRows> sums;
  for (int r = 0; r < kRows; ++r) sums[r].v = rows[r][j].v;
  for (long k = 0; k < j; ++k) {
    // These rows still hold L D while the pivot row is already L, so each product is L(i,k) D(k)
    // L(j,k).
    for (int r = 0; r < kRows; ++r) sums[r].v -= rows[r][k].v * pivotRow[k].v;
  }
  for (int r = 0; r < kRows; ++r) rows[r][j].v = sums[r].v;
}

/// Most of a search's time is spent here. As a function of its own it has all registers to itself.
[[gnu::noinline]] OMBREL_VECTOR_CLONES void ReduceColumn(LaneCell* triangle, long j, long n) {
  long i = j + 1;
  for (; i + 4 <= n; i += 4) ReduceRows<4>(triangle, i, j);
  if (n - i == 3) ReduceRows<3>(triangle, i, j);
  if (n - i == 2) ReduceRows<2>(triangle, i, j);
  if (n - i == 1) ReduceRows<1>(triangle, i, j);
}

/// Rows below the current column hold L D. A row is turned into L when its own column comes.
OMBREL_VECTOR_CLONES
void Eliminate(LaneCell* triangle, LaneCell* inversePivots, long n, PerLane<bool>& definite,
               PerLane<ScaledNumber>& determinants) {
  constexpr int kFractionBits = 52;
  constexpr std::int64_t kExponentBias = 1023;
  constexpr std::int64_t kFractionMask = (std::int64_t{1} << kFractionBits) - 1;
  LaneBits sound = ~LaneBits{};
  LaneVector mantissa = LaneVector{} + 1;
  LaneBits exponent{};

  for (long j = 0; j < n; ++j) {
    LaneCell* row = triangle + RowStart(j);
    const LaneVector diagonal = row[j].v;
    LaneVector pivot = diagonal;
    for (long k = 0; k < j; ++k) {
      // Both forms of the entry are needed to subtract L(j,k)^2 D(k). For the matrix with the rows
      // (4, 2) and (2, 5) the factor is 2 / 4 = 0.5 and the second pivot 5 - 0.5 * 2 = 4.
      const LaneVector factor = row[k].v * inversePivots[k].v;
      pivot -= factor * row[k].v;
      row[k].v = factor;
    }
    row[j].v = pivot;
    inversePivots[j].v = 1 / pivot;
    // A NaN fails these comparisons, and a lane once marked unsound stays so.
    sound &= (pivot > kPivotTolerance * diagonal) & (pivot >= kSmallBound) & (pivot < kLargeBound);

    const auto product = reinterpret_cast<LaneBits>(mantissa * pivot);
    // Collecting the exponents in an integer keeps a long product of pivots from overflowing.
    // Pivots 3 and 6 give 1.5 * 2^1, then 1.5 * 6 = 9 = 1.125 * 2^3, in all 1.125 * 2^4 = 18.
    // Splitting the bits this way relies on a positive product, which a sound lane has.
    exponent += (product >> kFractionBits) - kExponentBias;
    mantissa =
        reinterpret_cast<LaneVector>((product & kFractionMask) | (kExponentBias << kFractionBits));

    // Column 0 has no earlier columns to eliminate, and the last has no rows below it.
    if (j > 0 && j + 1 < n) ReduceColumn(triangle, j, n);
  }

  for (int lane = 0; lane < kLanes; ++lane) {
    definite[lane] = sound[lane] != 0;
    determinants[lane] = {mantissa[lane], exponent[lane]};
  }
}

/// Solves L z = x - y and sums z' D^-1 z.
OMBREL_VECTOR_CLONES
PerLane<double> SolveAndSquare(const LaneCell* triangle, const LaneCell* inversePivots,
                               LaneCell* __restrict z, const PerLane<const double*>& x,
                               const PerLane<const double*>& y, std::span<const int> subset) {
  LaneVector sum{};
  for (long i = 0; i < std::ssize(subset); ++i) {
    const LaneCell* row = triangle + RowStart(i);
    const int f = subset[i];
    LaneVector even = LaneVector{x[0][f], x[1][f], x[2][f], x[3][f]} -
                      LaneVector{y[0][f], y[1][f], y[2][f], y[3][f]};
    LaneVector odd{};
    long k = 0;
    for (; k + 2 <= i; k += 2) {
      even -= row[k].v * z[k].v;
      odd -= row[k + 1].v * z[k + 1].v;
    }
    if (k < i) even -= row[k].v * z[k].v;
    z[i].v = even + odd;
    // For the matrix with the rows (4, 2) and (2, 5) and the difference (2, 3), z is (2, 2) and
    // the sum 4 / 4 + 4 / 4 = 2.
    sum += z[i].v * inversePivots[i].v * z[i].v;
  }
  return {sum[0], sum[1], sum[2], sum[3]};
}

OMBREL_VECTOR_CLONES
void SolveInPlace(const LaneCell* triangle, const LaneCell* inversePivots, LaneCell* __restrict b,
                  long n) {
  for (long i = 0; i < n; ++i) {
    for (long k = 0; k < i; ++k) b[i].v -= triangle[RowStart(i) + k].v * b[k].v;
  }
  for (long i = 0; i < n; ++i) b[i].v *= inversePivots[i].v;
  // Back substitution with L' goes by columns, so that it too reads L row by row.
  for (long i = n - 1; i > 0; --i) {
    for (long k = 0; k < i; ++k) b[k].v -= triangle[RowStart(i) + k].v * b[i].v;
  }
}

/// With M = L D L' and N = K E K', trace(M^-1 N) is the sum of X(i,j)^2 E(j) / D(i) for X = L^-1 K.
/// `x` comes in as the triangle of K and E, and its K is replaced by X.
OMBREL_VECTOR_CLONES
PerLane<double> SolveAndTrace(const LaneCell* triangle, LaneCell* __restrict x, long n) {
  LaneVector trace{};
  for (long i = 0; i < n; ++i) {
    const LaneCell* row = triangle + RowStart(i);
    LaneCell* solved = x + RowStart(i);
    for (long k = 0; k < i; ++k) {
      const LaneVector factor = row[k].v;
      const LaneCell* earlier = x + RowStart(k);
      for (long j = 0; j < k; ++j) solved[j].v -= factor * earlier[j].v;
      // X has a 1 on its diagonal that is not stored; that cell of the triangle holds E.
      solved[k].v -= factor;
    }
    LaneVector sum = solved[i].v;
    for (long j = 0; j < i; ++j) sum += solved[j].v * x[RowStart(j) + j].v * solved[j].v;
    // Dividing by the pivot itself, instead of multiplying by its stored reciprocal, makes a
    // matrix paired with itself contribute exactly 0 in each row.
    trace += sum / row[i].v - 1;
  }
  return {trace[0], trace[1], trace[2], trace[3]};
}

}  // namespace

void LaneFactors::Reserve(long size) {
  size_ = size;
  // solution_ is resized last, so its size tells what all three can hold, even after an allocation
  // has failed.
  if (size <= std::ssize(solution_)) return;
  triangle_.resize(platform::CheckedCount<LaneCell>({RowStart(size)}));
  inversePivots_.resize(size);
  solution_.resize(size);
}

void LaneFactors::Factorise(const PerLane<MatrixBlend>& matrices, const FeatureChoice& choice) {
  Reserve(std::ssize(choice.subset));
  Gather(triangle_.data(), matrices, choice);
  Eliminate(triangle_.data(), inversePivots_.data(), size_, definite_, determinants_);
}

PerLane<double> LaneFactors::QuadraticForms(const PerLane<const double*>& x,
                                            const PerLane<const double*>& y,
                                            const FeatureChoice& choice) {
  return SolveAndSquare(triangle_.data(), inversePivots_.data(), solution_.data(), x, y,
                        choice.subset);
}

void LaneFactors::Solve(LaneCell* b) const {
  SolveInPlace(triangle_.data(), inversePivots_.data(), b, size_);
}

PerLane<double> LaneFactors::ExcessTraces(const PerLane<LaneRef>& partners,
                                          std::vector<LaneCell>& scratch) const {
  const long cells = RowStart(size_);
  if (std::ssize(scratch) < cells) scratch.resize(cells);
  const auto entry = [&](int lane, long at) {
    return partners[lane].factors->triangle_[at].v[partners[lane].lane];
  };
  for (long at = 0; at < cells; ++at) {
    scratch[at].v = LaneVector{entry(0, at), entry(1, at), entry(2, at), entry(3, at)};
  }
  return SolveAndTrace(triangle_.data(), scratch.data(), size_);
}

void FactoriseClasses(std::span<const GaussianClass> classes, const FeatureChoice& choice,
                      std::vector<LaneFactors>& batches) {
  const long count = std::ssize(classes);
  if (std::ssize(batches) < BatchesFor(count)) batches.resize(BatchesFor(count));
  for (long batch = 0; batch < BatchesFor(count); ++batch) {
    PerLane<MatrixBlend> matrices;
    for (int lane = 0; lane < kLanes; ++lane) {
      // 5 classes fill two batches, the second with class 4 in all its lanes.
      const double* cov = classes[std::min(batch * kLanes + lane, count - 1)].cov;
      matrices[lane] = {cov, cov};
    }
    batches[batch].Factorise(matrices, choice);
  }
}

}  // namespace ombrel
