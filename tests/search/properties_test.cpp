/*
 * Checks rules that must hold for whole families of requests instead of single known answers.
 * Vary() multiplies a list of requests by the values of one field at a time, and the tests run the
 * product over small models, some with constant features. Branch and bound is held against
 * exhaustive search, while the other methods must deliver a well-formed subset whose stored value
 * can be recalculated. Further tests fix the order of candidates, the handling of ties and of
 * subsets without a value.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include <tests/search/search_fixture.h>

namespace {

using namespace ombrel;
using test::Request;

/// Every request once with each of the values in the field.
void Vary(std::vector<Request>& requests, int Request::*field, const std::vector<int>& values) {
  std::vector<Request> varied;
  for (Request request : requests) {
    for (const int value : values) {
      request.*field = value;
      varied.push_back(request);
    }
  }
  requests = varied;
}

struct Model {
  int features;
  std::vector<int> constant;  ///< subsets with one of these features have no value
};

class Properties : public test::SearchFixture {
 protected:
  void Use(const Model& model) {
    // The number of features also serves as the seed, so a model is the same in each run.
    test::DataSet data = test::RandomDataSet(2, 40, model.features, model.features);
    for (auto& patterns : data) {
      for (auto& pattern : patterns) {
        // The same number in all patterns gives the feature zero variance, which makes the
        // covariance matrix of a subset containing it singular.
        for (const int feature : model.constant) pattern[feature] = 1;
      }
    }
    UseModel(data);
  }

  /// Each request at every size, in both directions, on several models: unless it is refused with
  /// one of the `refusals`, it must give a proper result.
  void ExpectValidResults(std::vector<Request> requests, const std::vector<int>& refusals) {
    Vary(requests, &Request::minimize, {0, 1});
    long accepted = 0;
    // The sizes add up to 1 + 2 + 3 + 5 + 6 = 17 runs per request. In the third model all features
    // are constant, so no subset there has a value.
    for (const Model& model : {Model{1, {}}, {2, {}}, {3, {0, 1, 2}}, {5, {0}}, {6, {}}}) {
      SCOPED_TRACE(model.features);
      Use(model);
      // Five members, deliberately unsorted. A given start must have exactly d members, so it can
      // be accepted at d = 5 alone.
      SetInitialSubset({4, 0, 2, 1, 3});
      for (Request request : requests) {
        // HasFailure() ends the loop after the first bad result, which keeps one fault from
        // filling the log with thousands of messages.
        for (request.d = 1; request.d <= model.features && !HasFailure(); ++request.d) {
          const int status = Search(request);
          if (std::ranges::count(refusals, status) != 0) continue;
          ASSERT_EQ(status, kOk) << request;
          ExpectValidResult(request);
          ++accepted;
        }
      }
    }
    // Guards against a test that passes because nearly everything was refused: on average more
    // than three of a request's 17 runs must be accepted.
    EXPECT_GT(accepted, 3 * std::ssize(requests));
  }
};

TEST_F(Properties, BranchAndBoundFindsTheOptimum) {
  std::vector<Request> requests(1);
  Vary(requests, &Request::method, test::BranchBoundMethods());
  Vary(requests, &Request::pred, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  // Keeps predictors other than 1 just for variants 5, 7 and 9 of the first family; the recursive
  // family refuses them. That leaves 18 + 3 * 8 = 42 requests, and the two calls below make it
  // 168.
  std::erase_if(requests, [](const Request& q) {
    const int variant = q.method % 100;
    return q.pred != 1 && (q.method >= 200 || (variant != 5 && variant != 7 && variant != 9));
  });
  Vary(requests, &Request::reliability, {0, 2});
  Vary(requests, &Request::sensitivity, {0, 1500});

  for (const Model& model : {Model{2, {}}, {9, {}}, {7, {0}}, {8, {3, 7}}}) {
    SCOPED_TRACE(model.features);
    Use(model);
    // Stops below the full set, which branch and bound refuses. With 8 features of which 2 are
    // constant, d = 7 leaves no subset with a value, and the methods must agree on that too.
    for (int d = 1; d < model.features; ++d) {
      ASSERT_EQ(Search({.method = kExhaustiveSearch, .d = d}), kOk);
      const double optimum = result.value;
      for (Request request : requests) {
        request.d = d;
        // The recursive methods start from the inverse of the full matrix, which a constant
        // feature makes singular. The other methods value subsets directly and can leave that
        // feature out.
        const bool needsInverse = IsRecursiveBranchBound(request.method) && !model.constant.empty();
        ASSERT_EQ(Search(request), needsInverse ? kSingularMatrix : kOk) << request;
        if (needsInverse) continue;
        // An exact comparison, so a value that still carried rounding from recursive updates would
        // fail.
        ASSERT_EQ(result.value, optimum) << request;
        ExpectValidResult(request);
      }
    }
  }
}

TEST_F(Properties, OptimalSearchesEndWithAValidSubset) {
  std::vector<Request> requests{{.method = kExhaustiveSearch}};
  for (const int method : test::BranchBoundMethods()) requests.push_back({.method = method});
  Vary(requests, &Request::sensitivity, {INT_MIN, 1000, INT_MAX});
  Vary(requests, &Request::reliability, {-1, 1});
  Vary(requests, &Request::fatigue, {0, 2});
  // The size is refused when d equals the number of features; singular matrices come from the
  // models with constant features.
  ExpectValidResults(requests, {kBadSubsetSize, kSingularMatrix});
}

TEST_F(Properties, SimpleStepwiseSearchesEndWithAValidSubset) {
  std::vector<Request> requests(1);
  Vary(requests, &Request::method, {kSequentialSearch, kFloatingSearch, kPlusLMinusRSearch});
  Vary(requests, &Request::r, {INT_MIN, -5, -3, -2, -1, 1, 2, 3, 4, 5, 6, INT_MAX});
  Vary(requests, &Request::delta, {-2, -1, 0, 1, 2, 3, 5, INT_MAX});
  Vary(requests, &Request::generalized, {0, 1});
  ExpectValidResults(requests, {kBadLevel, kBadPlusMinus, kTooFewFeatures});
}

TEST_F(Properties, AdaptiveSearchEndsWithAValidSubset) {
  std::vector<Request> requests{{.method = kAdaptiveFloatingSearch}};
  Vary(requests, &Request::floatingDelta, {kFloatingSteps});
  Vary(requests, &Request::innerDelta, {-3, -1, 0, INT_MAX});
  // Added after innerDelta was varied, so these three keep its default. The list holds 4 + 3 = 7
  // requests before the remaining fields multiply it.
  for (const int type : {0, 1, 3}) requests.push_back({.method = 6, .floatingDelta = type});
  Vary(requests, &Request::r, {-4, -2, -1, 1, 2, 4});
  Vary(requests, &Request::generalized, {INT_MIN, 0, 1, INT_MAX});
  Vary(requests, &Request::delta, {-2, -1, 0, 1});
  ExpectValidResults(requests, {kBadLevel, kTooFewFeatures});
}

TEST_F(Properties, OscillatingSearchEndsWithAValidSubset) {
  std::vector<Request> requests{{.method = kOscillatingSearch, .repeatLimit = 1}};
  Vary(requests, &Request::floatingDelta, {1, 3});
  Vary(requests, &Request::innerDelta, {-3, -1, 0, 1});
  requests.push_back({.method = kOscillatingSearch});
  Vary(requests, &Request::sequentialDelta, {0, 2, INT_MAX});
  Vary(requests, &Request::exhaustiveDelta, {0, 3});
  Vary(requests, &Request::strict, {0, 1});
  Vary(requests, &Request::initMode, {0, 1, 2, 3, 4});
  ExpectValidResults(requests, {kBadDelta, kTooFewFeatures, kBadInitialSubset, kNoInitialSubset});
}

TEST_F(Properties, CandidatesComeInColexicographicOrderAndTheFirstOfEqualsWins) {
  UseScript(4, "echo 1; printf '%s ' $mask >> asked");
  // Character i of a mask stands for feature i. With r = -2 the removed pairs come in
  // colexicographic order, {0, 1} first, which leaves 0011. As all values are equal, that one
  // wins; a single removal then reaches d = 1, and 0001 is the first candidate.
  const std::tuple<Request, std::string, test::Subset> cases[] = {
      {{.method = kExhaustiveSearch, .d = 2}, "1100 1010 0110 1001 0101 0011 ", {0, 1}},
      {{.method = kSequentialSearch, .d = 1, .r = -2},
       "0011 0101 1001 0110 1010 1100 0001 0010 ",
       {3}},
      {{.method = kImprovedBranchBound, .d = 2},
       "1111 0111 1011 1101 1110 1100 1001 1010 0011 0101 0110 ",
       {0, 1}}};
  for (auto [request, asked, subset] : cases) {
    request.crit = kExternalCriterion;
    // The script appends, so the record has to be emptied before each search.
    test::WriteFile("asked", "");
    ASSERT_EQ(Search(request), kOk);
    EXPECT_EQ(test::ReadFile("asked"), asked);
    EXPECT_EQ(Result(), subset);
  }
}

// Removing a worthless feature changes nothing, which rounding must not turn into a gain.
TEST_F(Properties, RecursiveUpdatesStayMonotonic) {
  Use({8, {}});
  TDataStructure& ds = k.dataStructure;
  // Both classes get the same means and almost the same covariances, so the distance is close to
  // zero and rounding dominates the updates. An apparent gain from a removal would end these
  // methods with kNotMonotonic.
  std::copy_n(ds.mean, 8, ds.mean + 8);
  std::transform(ds.cov, ds.cov + 64, ds.cov + 64, [](double x) { return x * (1 + 1e-15); });
  for (const int method : {205, 207, 209}) EXPECT_EQ(Search({.method = method, .d = 3}), kOk);
}

TEST_F(Properties, ASubsetWithoutAValueLosesInBothDirections) {
  // Feature 0 is constant. The best usable pair is {3, 5} = 24 and the lowest {2, 4} = 3; a pair
  // with feature 0 must win in neither direction, although the given start contains it.
  UseWeights({-1, 4, 1, 8, 2, 16});
  SetInitialSubset({0, 1});
  const Request requests[] = {
      {.method = kExhaustiveSearch},
      {.method = kSequentialSearch},
      {.method = kFloatingSearch, .r = -1},
      {.method = kOscillatingSearch, .sequentialDelta = 2, .initMode = kStartGivenSet},
      {.method = kAdaptiveFloatingSearch, .r = 2, .generalized = 1},
      {.method = kPlusLMinusRSearch, .r = 2, .delta = 1},
      {.method = kExhaustiveBranchBound}};
  for (Request request : requests) {
    request.d = 2;
    for (const int minimize : {0, 1}) {
      request.minimize = minimize;
      ASSERT_EQ(Search(request), kOk) << request;
      EXPECT_EQ(Result(), minimize ? test::Subset({2, 4}) : test::Subset({3, 5})) << request;
    }
  }
}

TEST_F(Properties, FeatureMarksAreChecked) {
  const int marks[] = {1, 0, -3, 3, -4};
  // Among the first four marks 1 and 3 are positive, which matches the two expected. Expecting
  // three gives 1, and taking in the fifth mark, -4, gives 2 although the number of positive marks
  // still fits.
  EXPECT_EQ(k.DEBUGinvalidbin(marks, 4, 2), 0);
  EXPECT_EQ(k.DEBUGinvalidbin(marks, 4, 3), 1);
  EXPECT_EQ(k.DEBUGinvalidbin(marks, 5, 2), 2);
}

}  // namespace
