/*
 * Solves linear systems, inverts, multiplies and takes determinants of square matrices stored row
 * by row. Apart from multiplication the work goes through Factorise, which turns a copy of the
 * input, with its rows reordered, into a lower factor with an implied unit diagonal and an upper
 * factor, both in one array. `indx[i]` names the input row that ended up as row i, and `parity` is
 * the sign of that reordering.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include <ombrel/failure.h>
#include <ombrel/kernel.h>
#include <platform/core/memory.h>

using namespace ombrel;

namespace {

std::span<double> Row(const TLUMatrix& m, long i) {
  return {m.lu + i * m.n, static_cast<std::size_t>(m.n)};
}

/// The reciprocal of each row's largest magnitude, by which pivots are compared.
std::vector<double> RowScales(const TLUMatrix& m) {
  std::vector<double> scales(m.n);
  for (int i = 0; i < m.n; ++i) {
    double largest = 0;
    for (const double entry : Row(m, i)) largest = std::max(largest, std::abs(entry));
    Require(largest >= kSmallBound, kSingularMatrix);
    scales[i] = 1 / largest;
  }
  return scales;
}

/// Eliminates within column j and returns the row of its best pivot; of equals, the last.
int ReduceColumn(TLUMatrix& m, int j, std::span<const double> scales) {
  int pivotRow = j;
  double best = 0;
  for (int i = 0; i < m.n; ++i) {
    const std::span<double> row = Row(m, i);
    // The rows must be taken from the top: entries of this column above row j have to be final
    // before later rows use them.
    for (int k = 0; k < std::min(i, j); ++k) row[j] -= row[k] * Row(m, k)[j];
    const double merit = scales[i] * std::abs(row[j]);
    if (i >= j && merit >= best) {
      best = merit;
      pivotRow = i;
    }
  }
  return pivotRow;
}

void Factorise(TLUMatrix& m, const double* a, int n) {
  m.n = n;
  Require(n > 0, kOutOfMemory);
  std::copy_n(a, long{n} * n, m.lu);
  m.parity = 1;
  std::iota(m.indx, m.indx + n, 0);
  std::vector<double> scales = RowScales(m);

  for (int j = 0; j < n; ++j) {
    // For the rows (0, 2) and (1, 0) the merits 0 and 1 select the second row. That leaves indx
    // {1, 0}, parity -1 and the determinant -1 * 1 * 2 = -2.
    if (const int pivotRow = ReduceColumn(m, j, scales); pivotRow != j) {
      std::ranges::swap_ranges(Row(m, pivotRow), Row(m, j));
      // The scales travel with their rows, or later pivots would be compared by the wrong ones.
      std::swap(scales[pivotRow], scales[j]);
      std::swap(m.indx[pivotRow], m.indx[j]);
      m.parity = -m.parity;
    }
    double& pivot = Row(m, j)[j];
    // A pivot below the bound is replaced, not refused, before its reciprocal is taken; it is
    // RowScales that reports a singular matrix.
    if (std::abs(pivot) < kSmallBound) pivot = kSmallBound;
    for (int i = j + 1; i < n; ++i) Row(m, i)[j] *= 1 / pivot;
  }
}

/// LU factors in storage of their own.
class LuFactors {
 public:
  LuFactors(const double* a, int n) : lu_(platform::CheckedCount<double>({n, n})), rows_(n) {
    m_.lu = lu_.data();
    m_.indx = rows_.data();
    Factorise(m_, a, n);
  }

  double Determinant() const {
    double determinant = m_.parity;
    for (int i = 0; i < m_.n; ++i) determinant *= Row(m_, i)[i];
    return determinant;
  }

  std::vector<double> Solve(const double* b) const {
    std::vector<double> x(m_.n);
    for (int i = 0; i < m_.n; ++i) {
      // The right-hand side has to follow the row exchanges. Nothing is divided here, as the lower
      // factor's diagonal is 1.
      x[i] = b[rows_[i]];
      for (int j = 0; j < i; ++j) x[i] -= Row(m_, i)[j] * x[j];
    }
    for (int i = m_.n - 1; i >= 0; --i) {
      for (int j = i + 1; j < m_.n; ++j) x[i] -= Row(m_, i)[j] * x[j];
      x[i] /= Row(m_, i)[i];
    }
    return x;
  }

 private:
  std::vector<double> lu_;
  std::vector<int> rows_;
  TLUMatrix m_;
};

}  // namespace

int kernel::LUdecomposition(TLUMatrix* m, const double* a, int n) {
  return Guarded([&] { Factorise(*m, a, n); });
}

int kernel::Determinant(double& det, const double* a, int n) {
  return Guarded([&] { det = LuFactors(a, n).Determinant(); });
}

int kernel::SolveEquations(const double* a, double* b, int n) {
  // `b` is overwritten only once the solution is complete.
  return Guarded([&] { std::ranges::copy(LuFactors(a, n).Solve(b), b); });
}

int kernel::InverseMatrix(double* inverse, const double* a, int n) {
  return Guarded([&] {
    const LuFactors factors(a, n);
    std::vector<double> unit(n);
    for (long j = 0; j < n; ++j) {
      unit[j] = 1;
      const std::vector<double> column = factors.Solve(unit.data());
      for (long i = 0; i < n; ++i) inverse[i * n + j] = column[i];
      unit[j] = 0;
    }
  });
}

int kernel::MultiplyMatrices(double* result, const double* a, const double* b, int n) {
  for (long i = 0; i < n; ++i) {
    for (long j = 0; j < n; ++j) {
      double sum = 0;
      // `result` must not overlap `a` or `b`, whose entries are read again after the first sums
      // are stored.
      for (long k = 0; k < n; ++k) sum += a[i * n + k] * b[k * n + j];
      result[i * n + j] = sum;
    }
  }
  return kOk;
}
