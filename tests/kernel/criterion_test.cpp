/*
 * Checks the criteria that rate feature subsets, from single distances between two classes up to
 * the sum over all pairs and an external program. A model is estimated into the kernel's data
 * structure, then a criterion code and a subset go through the fixture, which returns the status
 * or the value. Known answers, hand-sized cases and a pairwise recomputation check one another.
 * Other tests cover the policy on failures and the exchange with external programs through
 * arguments and a result file.
 */
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include <tests/support/files.h>
#include <tests/support/test_kernel.h>

namespace {

using namespace ombrel;

std::vector<int> FirstFeatures(int count) {
  std::vector<int> subset(count);
  std::iota(subset.begin(), subset.end(), 0);
  return subset;
}

// The value is an output argument kept in the fixture, so it can still hold an earlier result
// after a call that failed; only the status tells whether it is new.
class Criterion : public testing::Test {
 protected:
  int Evaluate(int criterion, const std::vector<int>& subset, int rule = 0, int minimize = 0) {
    // The test info goes along because the external criterion takes its command line from the file
    // name in it.
    return k.Criterion(value, criterion, &k.testInfo, &ds, subset.data(), rule, minimize,
                       static_cast<int>(subset.size()));
  }

  double Value(int criterion, const std::vector<int>& subset, int rule = 0, int minimize = 0) {
    // The check does not end the test, so a failed evaluation is reported and the value is
    // returned all the same.
    EXPECT_EQ(Evaluate(criterion, subset, rule, minimize), kOk);
    return value;
  }

  void Estimate(const test::DataSet& data, int mode = kClassCovariances) {
    test::EstimateModel(k, test::WriteDataSet("data.trn", data), mode);
  }

  test::ScratchFolder folder;
  kernel k;
  TDataStructure& ds = k.dataStructure;
  double value = 0;
};

TEST_F(Criterion, KnownAnswers) {
  test::EstimateModel(k, test::Example("wdbc.trn"));
  const double wdbc[][2] = {{0.942021437667, 7.74587445200},
                            {3.67730043596, 19.7024006998},
                            {6.60286340079, 14.6201792668},
                            {12.0939486322, 663.362644862},
                            {0.00355105811371, 2.42067083623e21}};
  for (int code = 1; code <= 5; ++code) {
    // The known values run from 0.0036 to 2.4e21, so the ratio is compared, not the difference.
    EXPECT_NEAR(Value(code, {0, 1, 2}) / wdbc[code - 1][0], 1, 1e-10) << code;
    EXPECT_NEAR(Value(code, FirstFeatures(30)) / wdbc[code - 1][1], 1, 1e-10) << code;
  }

  test::EstimateModel(k, test::Example("wine.trn"));
  // The table is consistent in itself: entry 4 is entry 0 plus entry 3, entry 5 is entry 1 plus
  // entry 2, and entry 6 equals entry 0.
  const double wine[] = {2.66653500787, 8.87906276105, 4.28469342943, 32.4077886412,
                         35.0743236491, 13.1637561905, 2.66653500787};
  for (int rule = 0; rule <= 6; ++rule) {
    EXPECT_NEAR(Value(kBhattacharyya, FirstFeatures(13), rule), wine[rule], 1e-9) << rule;
  }
}

TEST_F(Criterion, DistancesOfOneFeature) {
  const double zero = 0, one = 1, two = 2, four = 4;
  // Means 0 and 2 with unit variances give 2 * 2 / 8 = 0.5; equal variances add no logarithmic
  // term.
  EXPECT_EQ(k.Bhattacharyya(value, &zero, &two, &one, &one, 1), kOk);
  EXPECT_DOUBLE_EQ(value, 0.5);
  // The squared distance 4 divided by the variance 4.
  EXPECT_EQ(k.Mahalanobis(value, &zero, &two, &four, 1), kOk);
  EXPECT_DOUBLE_EQ(value, 1);
  // The weights 4 and 3 mix the variances to 4 * 1 + 3 * 4 = 16, and 4 / 16 = 0.25.
  EXPECT_EQ(k.GeneralMahalanobis(value, &zero, &two, &one, &four, 4, 3, 1), kOk);
  EXPECT_DOUBLE_EQ(value, 0.25);
  // Equal means leave only the variance part: (1/4 + 4 - 2) / 2 = 1.125.
  EXPECT_EQ(k.Divergence(value, &zero, &zero, &one, &four, 1), kOk);
  EXPECT_DOUBLE_EQ(value, 1.125);
  // The integral of the squared difference of the two densities, which for these means is (1 -
  // exp(-1)) / sqrt(pi).
  EXPECT_EQ(k.PatrickFisher(value, &zero, &two, &one, &one, 1), kOk);
  EXPECT_NEAR(value, (1 - std::exp(-1)) * std::numbers::inv_sqrtpi, 1e-15);
  // The mean of both variances is still positive, but the second one alone is zero, and that is
  // enough to fail.
  EXPECT_EQ(k.Bhattacharyya(value, &zero, &two, &one, &zero, 1), kSingularMatrix);
  EXPECT_EQ(k.Divergence(value, &zero, &two, &one, &one, 0), kOutOfMemory);
}

// Many classes spread over several factorisations; each pair must still get its own matrices.
TEST_F(Criterion, ManyClassesGiveTheWeightedSumOfTheirPairs) {
  constexpr int kClasses = 7, kFeatures = 6;
  test::DataSet data = test::RandomDataSet(kClasses, 40, kFeatures, 1);
  // Sizes from 20 to 38 give each class its own prior, so that a pair weighted by the wrong priors
  // would change the sum.
  for (int c = 0; c < kClasses; ++c) data[c].resize(20 + 3 * c);
  for (const int mode : {kClassCovariances, kCommonCovariance}) {
    Estimate(data, mode);
    const auto mean = [&](int c) { return ds.mean + c * kFeatures; };
    // In common mode one matrix is stored for all classes, so every class must read from offset 0;
    // stepping by class would run past it.
    const auto cov = [&](int c) { return ds.cov + (ds.globalcov ? 0 : c * kFeatures * kFeatures); };
    double sums[5] = {};
    for (int i = 0; i < kClasses; ++i) {
      for (int j = i + 1; j < kClasses; ++j) {
        // The two priors scaled to add up to 1 within the pair, as the mixing weights of the
        // general Mahalanobis distance.
        const double a = ds.Pw[i] / (ds.Pw[i] + ds.Pw[j]);
        double pair[5];
        k.Bhattacharyya(pair[0], mean(i), mean(j), cov(i), cov(j), kFeatures);
        k.Mahalanobis(pair[1], mean(i), mean(j), cov(i), kFeatures);
        k.GeneralMahalanobis(pair[2], mean(i), mean(j), cov(i), cov(j), a, 1 - a, kFeatures);
        k.Divergence(pair[3], mean(i), mean(j), cov(i), cov(j), kFeatures);
        k.PatrickFisher(pair[4], mean(i), mean(j), cov(i), cov(j), kFeatures);
        // Each of the 21 pairs counts by the product of its two priors.
        for (int n = 0; n < 5; ++n) sums[n] += pair[n] * ds.Pw[i] * ds.Pw[j];
      }
    }
    for (int n = 0; n < 5; ++n) {
      // Criterion codes start at 1, in the same order as the entries of the pair array.
      EXPECT_NEAR(Value(n + 1, FirstFeatures(kFeatures)) / sums[n], 1, 1e-12) << n << " " << mode;
    }
  }
}

TEST_F(Criterion, ValueDependsNeitherOnUnitsNorOnEarlierCalls) {
  for (const double scale : {0.03, 1e-100, 1e100}) {
    test::DataSet data = test::ReadDataSet(test::Example("wdbc.trn"));
    test::Scale(data, scale);
    Estimate(data);
    // Three features are rated first, then all thirty, then the three again. Exact equality at the
    // end shows that nothing left by the larger subset enters the smaller one.
    const double first = Value(kDivergence, {3, 10, 20});
    EXPECT_NEAR(Value(kBhattacharyya, FirstFeatures(30)), 7.74587445200, 1e-9) << scale;
    EXPECT_NEAR(Value(kDivergence, FirstFeatures(30)), 663.362644862, 1e-7) << scale;
    EXPECT_EQ(Value(kDivergence, {3, 10, 20}), first);
  }
}

TEST_F(Criterion, FailuresFollowThePolicy) {
  test::DataSet data = test::ReadDataSet(test::Example("wdbc.trn"));
  // A covariance from 25 patterns has rank 24 at most, too little for 29 features.
  for (auto& patterns : data) patterns.resize(25);
  // Feature 1 becomes constant in the first class, so any subset with it is singular there.
  for (auto& pattern : data[0]) pattern[1] = 0.1;
  Estimate(data);
  std::vector<int> tooMany = FirstFeatures(30);
  // Without the constant feature this subset fails only by its size.
  tooMany.erase(tooMany.begin() + 1);

  // Singular subsets give 23. A repeated index, one past the last feature and a negative one give
  // 150.
  const std::pair<std::vector<int>, int> cases[] = {
      {tooMany, 23}, {{0, 1}, 23}, {{2, 5, 2}, 150}, {{30}, 150}, {{-1}, 150}};
  for (const auto& [subset, status] : cases) {
    for (const int code : {kBhattacharyya, kMahalanobis, kDivergence, kPatrickFisher}) {
      k.stopOnCriterionErrors = 0;
      // When errors do not stop the search, a failed subset gets the worst possible value: -5e300
      // when maximising and 5e300 when minimising.
      EXPECT_EQ(Value(code, subset), -5e300);
      EXPECT_EQ(Value(code, subset, 0, 1), 5e300);
      k.stopOnCriterionErrors = 1;
      EXPECT_EQ(Evaluate(code, subset), status);
    }
  }
  // The recursive criterion answers 0 for the singular subset, even though errors stop at this
  // point.
  EXPECT_EQ(Value(kRecursiveBhattacharyya, {0, 1}), 0);
  EXPECT_EQ(Evaluate(kBhattacharyya, {}), kOutOfMemory);
  ds.classes = 1;
  EXPECT_EQ(Evaluate(kExternalCriterion, {0}), kTooFewClasses);
}

TEST_F(Criterion, ExternalProgramGetsItsArgumentsWithoutAShell) {
  ds.features = 4;
  // The script puts every argument in its own brackets and answers with a blank before and a
  // percent sign after the number, both of which the reader has to tolerate.
  test::WriteScript("my program", R"(printf '[%s]' "$@" > seen; echo ' 0.75 %' > class.res)");
  // Quotes group words, while the dollar sign and the semicolon must arrive as plain characters.
  platform::SetText(k.testInfo.fileName, R"("./my program" "a b" $HOME;x)");
  // The subset is passed as one digit per feature: 1 and 3 out of four give 0101.
  EXPECT_EQ(Value(kExternalCriterion, {1, 3}), 0.75);
  EXPECT_EQ(test::ReadFile("seen"), "[a b][$HOME;x][-p=0101]");

  k.alternativeSubsetPassing = 1;
  // The alternative form lists the indices with dots, and minimising turns the sign of the answer.
  EXPECT_EQ(Value(kExternalCriterion, {0, 2, 3}, 0, 1), -0.75);
  EXPECT_EQ(test::ReadFile("seen"), "[a b][$HOME;x][-p=0.2.3]");
}

TEST_F(Criterion, ExternalProgramMustAnswerAnew) {
  ds.features = 1;
  test::WriteScript("words", "echo none > class.res");
  test::WriteScript("nan", "echo nan > class.res");
  for (const char* program : {"true", "./words", "./nan", "./missing", ""}) {
    // An old result is laid out before each run, so that a program that writes nothing cannot pass
    // off 0.5 as its own answer.
    test::WriteFile("class.res", "0.5");
    platform::SetText(k.testInfo.fileName, program);
    EXPECT_EQ(Evaluate(kExternalCriterion, {0}), kExternalFailed) << program;
  }
}

}  // namespace
