/*
 * Times one evaluation of the kernel's criterion on random feature subsets, and the same
 * Bhattacharyya distance computed with Eigen as a yardstick. A benchmark first estimates a model
 * from a generated file and draws its subsets, so that the timed loop only cycles through them.
 * The yardstick must agree with the kernel on one subset before it is timed. The goals then pair
 * the two by subset size.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <bench/goals.h>
#include <bench/workloads.h>

namespace {

using namespace ombrel;
using Subset = std::vector<int>;

constexpr int kFeatures = 100;
constexpr std::size_t kSubsets = 256;

// The fixed seed gives the same subsets for the same size on every call, so the kernel and the
// yardstick are timed on equal input. Sampling from a sorted vector keeps its order, which makes
// every subset ascending.
std::vector<Subset> RandomSubsets(long size) {
  Subset all(kFeatures);
  std::iota(all.begin(), all.end(), 0);
  std::mt19937 generator(1);
  std::vector<Subset> subsets(kSubsets);
  for (Subset& subset : subsets) {
    std::ranges::sample(all, std::back_inserter(subset), size, generator);
  }
  return subsets;
}

double Value(kernel& k, int criterion, const Subset& subset) {
  double value = 0;
  bench::Succeed(k.Criterion(value, criterion, nullptr, &k.dataStructure, subset.data(),
                             kWeightedSum, 0, static_cast<int>(subset.size())));
  return value;
}

/// The yardstick: three Cholesky factorisations in place, on storage that is reused.
class EigenDistance {
 public:
  // The matrices are factorised whole, so `n` must be the size of every subset passed later. `ds`
  // is held by reference and has to outlive this object.
  EigenDistance(const TDataStructure& ds, long n)
      : ds_(ds), first_(n, n), second_(n, n), mean_(n, n), difference_(n) {}

  double operator()(const Subset& subset) {
    const long n = std::ssize(subset);
    for (long j = 0; j < n; ++j) {
      difference_(j) = ds_.mean[subset[j]] - ds_.mean[kFeatures + subset[j]];
      // Only the lower triangle is filled, because LLT reads no other by default.
      for (long i = j; i < n; ++i) {
        // The second class's matrix follows the first one's: features 3 and 7 are read at 307 and
        // at 10307.
        const long at = subset[j] * kFeatures + subset[i];
        first_(i, j) = ds_.cov[at];
        second_(i, j) = ds_.cov[kFeatures * kFeatures + at];
        mean_(i, j) = (first_(i, j) + second_(i, j)) / 2;
      }
    }
    // LLT on a Ref works in place. From here on the three matrices hold their Cholesky factors, so
    // the averages above must be complete by now.
    const Eigen::LLT<Eigen::Ref<Eigen::MatrixXd>> first(first_), second(second_), mean(mean_);
    // Solving with the factor makes the squared norm of the result the Mahalanobis term, without
    // an inverse.
    mean.matrixL().solveInPlace(difference_);
    // A determinant is the product of the factor's squared diagonal, so the logs of these ratios
    // add up to ln(det mean / sqrt(det first * det second)). With one feature, variances 1 and 4
    // and means 2 apart, the result is 1.6 / 8 + ln(1.25) / 2, about 0.31.
    const auto ratios = mean_.diagonal().array().square() /
                        (first_.diagonal().array() * second_.diagonal().array());
    return difference_.squaredNorm() / 8 + ratios.log().sum() / 2;
  }

 private:
  const TDataStructure& ds_;
  Eigen::MatrixXd first_, second_, mean_;
  Eigen::VectorXd difference_;
};

void TimeCriterion(benchmark::State& state, int criterion, int classes) {
  kernel k;
  bench::EstimateModel(k, bench::RandomDataFile(classes, 1000, kFeatures));
  const std::vector<Subset> subsets = RandomSubsets(state.range());
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Value(k, criterion, subsets[next++ % kSubsets]));
}

void Bhattacharyya(benchmark::State& state) { TimeCriterion(state, kBhattacharyya, 2); }
void BhattacharyyaOf8Classes(benchmark::State& state) { TimeCriterion(state, kBhattacharyya, 8); }
void Divergence(benchmark::State& state) { TimeCriterion(state, kDivergence, 2); }

void EigenBhattacharyya(benchmark::State& state) {
  kernel k;
  bench::EstimateModel(k, bench::RandomDataFile(2, 1000, kFeatures));
  const std::vector<Subset> subsets = RandomSubsets(state.range());
  EigenDistance distance(k.dataStructure, state.range());
  if (std::abs(distance(subsets[0]) - Value(k, kBhattacharyya, subsets[0])) > 1e-10) {
    throw std::runtime_error("the yardstick computes something else");
  }
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(distance(subsets[next++ % kSubsets]));
}

void SubsetSizes(benchmark::internal::Benchmark* b) { b->Arg(5)->Arg(15)->Arg(30)->Arg(60); }

BENCHMARK(Bhattacharyya)->Apply(SubsetSizes);
BENCHMARK(EigenBhattacharyya)->Apply(SubsetSizes);
BENCHMARK(Divergence)->Apply(SubsetSizes);
BENCHMARK(BhattacharyyaOf8Classes)->Arg(15);

// Goals are matched by text, so each name must be the benchmark's name with its argument, as in
// "Bhattacharyya/5".
const bench::Goal kGoals[] = {{"Bhattacharyya/5", "EigenBhattacharyya/5", 2},
                              {"Bhattacharyya/15", "EigenBhattacharyya/15", 2},
                              {"Bhattacharyya/30", "EigenBhattacharyya/30", 2},
                              {"Bhattacharyya/60", "EigenBhattacharyya/60", 1.5}};

}  // namespace
