/*
 * Checks the dense matrix routines on row-major arrays: inversion, decomposition, solving and
 * determinants. Random matrices are judged by their residual, small ones by factors that can be
 * followed by hand. The last test marks out which matrices count as singular.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include <ombrel/kernel.h>

namespace {

using namespace ombrel;
using testing::ElementsAre;

// The largest sum of absolute values in a row; dividing the position by n gives the row.
double RowSumNorm(const std::vector<double>& a, int n) {
  std::vector<double> sums(n);
  for (int at = 0; at < n * n; ++at) sums[at / n] += std::abs(a[at]);
  return std::ranges::max(sums);
}

TEST(Matrix, InverseHasASmallScaledResidual) {
  kernel k;
  std::mt19937 generator(1);
  std::uniform_real_distribution<double> uniform(-1, 1);
  for (const int n : {1, 2, 7, 40}) {
    std::vector<double> a(n * n), inverse(n * n), residual(n * n);
    for (double& entry : a) entry = uniform(generator);
    ASSERT_EQ(k.InverseMatrix(inverse.data(), a.data(), n), kOk);
    k.MultiplyMatrices(residual.data(), a.data(), inverse.data(), n);
    for (int i = 0; i < n; ++i) residual[i * n + i] -= 1;
    // Rounding errors grow with the size and with both norms, so the residual is divided by all
    // three before it is compared with epsilon.
    const double scale = n * RowSumNorm(a, n) * RowSumNorm(inverse, n);
    EXPECT_LT(RowSumNorm(residual, n) / scale, std::numeric_limits<double>::epsilon()) << n;
  }
}

TEST(Matrix, PivotsByScaledRowsAndSolves) {
  kernel k;
  const double a[] = {2, 100, 1, 1};  // the second row's 1 outweighs the first row's 2
  double lu[4];
  int rows[2];
  TLUMatrix m{.lu = lu, .indx = rows};
  ASSERT_EQ(k.LUdecomposition(&m, a, 2), kOk);
  EXPECT_THAT(rows, ElementsAre(1, 0));
  // Relative to the largest entry of its row, 1/1 beats 2/100, so the rows change places. The
  // factor 2 is stored below the diagonal, and 100 - 2 * 1 = 98 remains.
  EXPECT_THAT(lu, ElementsAre(1, 1, 2, 98));
  EXPECT_EQ(m.parity, -1);

  // The equations 2x + 100y = 306 and x + y = 6 have the solution (3, 3), which overwrites b.
  double b[] = {306, 6};
  ASSERT_EQ(k.SolveEquations(a, b, 2), kOk);
  EXPECT_THAT(b, ElementsAre(3, 3));
}

TEST(Matrix, OnlyAZeroRowIsSingular) {
  kernel k;
  const double ones[] = {1, 1, 1, 1};
  const double zeroRow[] = {1, 2, 0, 0};
  double determinant = 0;
  // Equal rows leave a second pivot of 1 - 1 = 0, and still the call succeeds; only a row without
  // any nonzero entry to scale by is refused.
  EXPECT_EQ(k.Determinant(determinant, ones, 2), kOk);
  EXPECT_EQ(k.Determinant(determinant, zeroRow, 2), kSingularMatrix);
  EXPECT_EQ(k.Determinant(determinant, ones, 0), kOutOfMemory);
  EXPECT_EQ(determinant, -5e-300);
}

}  // namespace
