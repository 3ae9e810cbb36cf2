/*
 * Measures the distance between two normal classes that are given as plain mean and covariance
 * arrays. The kernel methods differ in the criterion and in the matrices they pass on. Distance
 * loads both classes into the kernel's own PairDistances, measures over all features and takes the
 * single pair that two classes form. That object is shared, so a call replaces the classes of the
 * one before.
 */
#include <vector>

#include <ombrel/failure.h>
#include <ombrel/gaussian/pair_distances.h>
#include <ombrel/kernel.h>
#include <platform/core/memory.h>

using namespace ombrel;

namespace {

int Distance(double& value, PairDistances& distances, CriterionCode criterion,
             const GaussianClass& first, const GaussianClass& second, int n) {
  return Guarded([&] {
    const std::vector<int> features = AllFeatures(n);
    distances.SetClasses(first, second);
    const PairDistance pair = distances.Measure(criterion, {features, n}).front();
    // The check stands before the assignment, so `value` is not set from a matrix that is not
    // definite.
    Require(pair.definite, kSingularMatrix);
    value = pair.value;
  });
}

}  // namespace

int kernel::Bhattacharyya(double& value, const double* m1, const double* m2, const double* C1,
                          const double* C2, int n) {
  return Distance(value, *distances_, kBhattacharyya, {m1, C1}, {m2, C2}, n);
}

int kernel::Mahalanobis(double& value, const double* m1, const double* m2, const double* C, int n) {
  return Distance(value, *distances_, kMahalanobis, {m1, C}, {m2, C}, n);
}

int kernel::GeneralMahalanobis(double& value, const double* m1, const double* m2, const double* C1,
                               const double* C2, double a, double b, int n) {
  return Guarded([&] {
    std::vector<double> blend(platform::CheckedCount<double>({n, n}));
    // Weights 0.5 and 0.5 blend the entries 2 and 4 to 3. The result then serves as the matrix of
    // both classes.
    for (std::size_t at = 0; at < blend.size(); ++at) blend[at] = a * C1[at] + b * C2[at];
    return Mahalanobis(value, m1, m2, blend.data(), n);
  });
}

int kernel::Divergence(double& value, const double* m1, const double* m2, const double* C1,
                       const double* C2, int n) {
  return Distance(value, *distances_, kDivergence, {m1, C1}, {m2, C2}, n);
}

int kernel::PatrickFisher(double& value, const double* m1, const double* m2, const double* C1,
                          const double* C2, int n) {
  return Distance(value, *distances_, kPatrickFisher, {m1, C1}, {m2, C2}, n);
}
