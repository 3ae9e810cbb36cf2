/*
 * Drives subset searches into refusal, cancellation, time limits and criterion errors, then checks
 * the status, the console text and what is left in the result. The constructor installs six
 * features weighted 1, 2, 4, 8, 16 and 32, so a subset's value is a sum that identifies the
 * subset; tests needing another model replace it before they search. Searches in one test share
 * one result, which a refused call must leave alone. Clock steps and the stop flag are set before
 * the searches that should notice them.
 */
#include <climits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include <tests/search/search_fixture.h>

namespace {

using namespace ombrel;
using test::Request;
using test::Subset;
using testing::HasSubstr;
using testing::Not;

class SearchEndings : public test::SearchFixture {
 protected:
  SearchEndings() { UseWeights({1, 2, 4, 8, 16, 32}); }

  /// Expects the status, and neither output nor a change of the result.
  void ExpectRefusal(const Request& request, int status) {
    // A marker that no search would count, so a refusal that touched the result would show up.
    // Search() clears the console itself, which makes the empty text below belong to this call
    // alone.
    result.enumerations = -7;
    EXPECT_EQ(Search(request), status) << request;
    EXPECT_EQ(k.console, "") << request;
    EXPECT_EQ(result.enumerations, -7) << request;
  }
};

TEST_F(SearchEndings, BadArgumentsAreRefusedInOrder) {
  for (const int method : {1, 3, 4, 5, 6, 7, 100, 200}) {
    // With six features, 0 and 7 lie just outside the valid sizes. The level r = 0 is bad as well
    // for method 3, so getting the size error shows that the size is checked first.
    for (const int d : {0, 7}) ExpectRefusal({.method = method, .d = d, .r = 0}, kBadSubsetSize);
  }
  // Where a request breaks two rules, the expected status fixes their order: method 200 with d = 0
  // and pred = 2 must report the predictor, not the size. Methods 100 and 200 also refuse d = 6,
  // the full set.
  const std::pair<Request, int> cases[] = {
      {{.method = 100, .d = 6}, kBadSubsetSize},
      {{.method = 200, .d = 6}, kBadSubsetSize},
      {{.method = 200, .d = 0, .pred = 2}, kNotImplemented},
      {{.method = 3, .r = 0}, kBadLevel},
      {{.method = 4, .r = -6}, kBadLevel},
      {{.method = 6, .r = 6}, kBadLevel},
      {{.method = 7, .r = 2, .delta = 2}, kBadPlusMinus},
      {{.method = 7, .r = 2, .delta = 0}, kBadPlusMinus},
      {{.method = 7, .r = 7, .delta = 1}, kBadPlusMinus},
      {{.method = 7, .r = 1, .delta = 6}, kBadPlusMinus},
      {{.method = 5, .d = 3, .sequentialDelta = 3}, kBadDelta},
      {{.method = 5, .sequentialDelta = 1, .initMode = 5}, kBadInitialSubset}};
  for (const auto& [request, status] : cases) ExpectRefusal(request, status);
  // Codes that name no method are not errors: the call returns kOk, prints nothing and leaves the
  // result as it was.
  for (const int method : {INT_MIN, 0, 2, 8, 106, 110, 206, 300}) {
    ExpectRefusal({.method = method}, kOk);
  }
  // One fault per subset for d = 2 and features 0 to 5: too few members, an index past the end, a
  // negative index, and a repeated feature.
  for (const Subset& given : {Subset{1}, {1, 6}, {-1, 2}, {3, 3}}) {
    SetInitialSubset(given);
    ExpectRefusal({.method = 5, .d = 2, .sequentialDelta = 1, .initMode = 3}, kBadInitialSubset);
  }

  UseWeights({1, 2});
  ExpectRefusal({.method = 6}, kTooFewFeatures);
  UseWeights({1});
  ExpectRefusal({.method = 7, .r = 2, .delta = 1}, kTooFewFeatures);
  test::EstimateModel(k, test::Example("wine.trn"));
  ExpectRefusal({.method = 200}, kNoClassCount);
}

TEST_F(SearchEndings, CommonCovarianceAllowsOnlyMahalanobis) {
  UseModel(test::RandomDataSet(2, 30, 6, 1), kCommonCovariance);
  ExpectRefusal({.flags = kConsoleOutput}, kBadCovariance);

  // With one matrix, the Bhattacharyya distance is an eighth of the Mahalanobis distance.
  ASSERT_EQ(Search({.d = 3, .crit = kMahalanobis}), kOk);
  // Kept in a local because the next searches overwrite the shared result. A constant factor of
  // 1/8 does not change which subset wins, so comparing the scaled optimum is enough; the
  // tolerance allows for a different route of calculation.
  const double optimum = result.value;
  for (const int method : {200, 204}) {
    ASSERT_EQ(Search({.method = method, .d = 3, .crit = kMahalanobis}), kOk);
    EXPECT_NEAR(result.value, optimum / 8, 1e-12);
  }
}

// The clock is read before every fifth evaluation, so the third reading finds the first poll due.
TEST_F(SearchEndings, ACancelledSearchStoresWhatItHas) {
  SetSecondsPerClockReading(1);
  // Set once for the whole table: the flag outlasts a search, so all eight cases are cancelled by
  // it.
  k.SetStopFlag(kCancelRequested);
  // Ten subsets are valued before the cut. For method 1 the tenth of three features is {2, 3, 4},
  // worth 4 + 8 + 16 = 28, while its count is the full C(6, 3) = 20. For method 3 the value 40 is
  // 8 + 32, the weights of features 3 and 5 alone. Searches that have no complete subset yet
  // report kFailedValue.
  const std::tuple<Request, Subset, double, long> cases[] = {
      {{.method = 1, .d = 3}, {2, 3, 4}, 28, 20},
      {{.method = 3, .d = 3}, {3, 5, 2}, 40, 15},
      {{.method = 4, .d = 3}, {0, 0, 0}, kFailedValue, 6},
      {{.method = 5, .d = 3, .sequentialDelta = 1}, {3, 4, 5}, 56, 14},
      {{.method = 6, .d = 1}, {5}, 32, 6},
      {{.method = 7, .d = 3, .r = 2, .delta = 1}, {0, 1, 2}, kFailedValue, 6},
      {{.method = 104, .d = 3}, {0, 4, 5}, 49, 11},
      {{.method = 204, .d = 3}, {0, 4, 5}, 49, 11}};
  for (auto [request, subset, value, enumerations] : cases) {
    SCOPED_TRACE(request);
    request.flags = kConsoleOutput;
    EXPECT_EQ(Search(request), kCancelled);
    EXPECT_THAT(k.console, HasSubstr("\n!!!!!!!!!! SEARCH NOT COMPLETED !!!!!!!!!!\nMax value: "));
    EXPECT_EQ(Result(), subset);
    EXPECT_EQ(result.value, value);
    EXPECT_EQ(result.enumerations, enumerations);
  }
}

TEST_F(SearchEndings, SubsetsAreCountedExactly) {
  SetSecondsPerClockReading(3);
  k.SetStopFlag(kCancelRequested);
  // Counts come from a formula, not from walking the subsets, since the searches are cancelled
  // early. C(7, 5) is 21 and C(66, 33) still fits a 64-bit long; C(67, 33) is about 1.4e19, above
  // the limit of about 9.2e18, so the count stays at LONG_MAX instead of wrapping.
  const std::tuple<int, Request, long> cases[] = {{7, {.method = 1, .d = 5}, 21},
                                                  {66, {.method = 1, .d = 33}, 7219428434016265740},
                                                  {67, {.method = 1, .d = 33}, LONG_MAX},
                                                  {90, {.method = 3, .d = 60, .r = 30}, LONG_MAX}};
  for (const auto& [features, request, count] : cases) {
    UseWeights(std::vector<double>(features, 1));
    EXPECT_EQ(Search(request), kCancelled);
    EXPECT_EQ(result.enumerations, count);
  }
}

TEST_F(SearchEndings, TheTimeLimitWaitsForAFirstSubset) {
  SetSecondsPerClockReading(3);
  Request request{.method = kOscillatingSearch, .d = 3, .sequentialDelta = 2, .timeLimit = 1};
  // The limit has passed long before a subset of three exists, yet the start is completed. A
  // sequential start values 6, 5 and 4 candidates; the floating one also tries 2 removals at size
  // two. Nothing is added for the oscillation itself, and the status is kOk, not kCancelled.
  for (const auto& [start, enumerations] :
       {std::pair{kStartSequential, 6 + 5 + 4}, {kStartFloating, 6 + 5 + 2 + 4}}) {
    request.initMode = start;
    ASSERT_EQ(Search(request), kOk);
    EXPECT_EQ(Result(), Subset({3, 4, 5}));
    EXPECT_EQ(result.enumerations, enumerations);
  }

  // Restarts go on, and each is cut after its draw.
  UseWeights({1, 1, 1, 1, 1, 1});
  request.initMode = kStartRandom;
  request.repeatLimit = 4;
  ASSERT_EQ(Search(request), kOk);
  ExpectValidResult(request);
  EXPECT_EQ(result.enumerations, 1 + 4);
}

TEST_F(SearchEndings, NoUsableStartIsAnError) {
  // Feature 2 alone varies, so each pair contains a constant feature and has no value. The random
  // start draws 15 times per attempt, and three attempts give 45 evaluations.
  UseWeights({-1, -1, 1, -1});
  EXPECT_EQ(Search({.method = 5, .d = 2, .sequentialDelta = 1}), kNoInitialSubset);
  EXPECT_EQ(Search({.method = 5, .d = 2, .sequentialDelta = 1, .initMode = 0, .repeatLimit = 3}),
            kNoInitialSubset);
  EXPECT_EQ(result.enumerations, 3 * 15);
}

TEST_F(SearchEndings, ARestartWithoutAUsableDrawKeepsTheBestSubset) {
  // Only the very first subset valued has a value.
  UseScript(4, "[ -e valued ] && echo -6e300 || { touch valued; echo 1; }");
  const Request request{.method = 5,
                        .d = 2,
                        .sequentialDelta = 1,
                        .initMode = kStartRandom,
                        .repeatLimit = 3,
                        .crit = kExternalCriterion,
                        .flags = kConsoleOutput};
  ASSERT_EQ(Search(request), kOk);
  EXPECT_EQ(result.size, 2);
  EXPECT_EQ(result.value, 1);
  EXPECT_THAT(k.console, Not(HasSubstr("NOT COMPLETED")));
  // The first cycle: its draw, then down 2 and back 3, up 2 and back 3. Three restarts draw 15.
  EXPECT_EQ(result.enumerations, 1 + 10 + 3 * 15);
}

TEST_F(SearchEndings, CriterionErrorsEndTheSearchOnRequest) {
  UseWeights({1, 4, 2, -1, 8});
  k.stopOnCriterionErrors = 1;
  // The order is {0, 1} = 5, {0, 2} = 3, {1, 2} = 6, then {0, 3}, whose constant feature raises
  // the error. The best subset so far is kept.
  EXPECT_EQ(Search({.method = kExhaustiveSearch, .d = 2}), kSingularMatrix);
  EXPECT_EQ(Result(), Subset({1, 2}));
  // Branch and bound values the full set first, which already holds the constant feature, so it
  // fails with nothing to store.
  ExpectRefusal({.method = kImprovedBranchBound, .d = 2}, kSingularMatrix);
}

TEST_F(SearchEndings, OnlyMethodsThatLearnNoticeAGrowingCriterion) {
  // The value is the number of zeros in the mask, so it grows as features are removed: 1111 gives
  // 0 and 0111 gives 1.
  UseScript(4, "printf %s $mask | tr -d 1 | wc -c");
  for (const int method : {105, 107, 109}) {
    ExpectRefusal({.method = method, .d = 2, .crit = kExternalCriterion}, kNotMonotonic);
  }
  EXPECT_EQ(Search({.method = 100, .d = 2, .crit = kExternalCriterion}), kOk);
}

TEST_F(SearchEndings, AValueBeyondTheBoundEndsTheOscillation) {
  UseScript(4, "[ $mask = 0110 ] && echo 6e300 || echo 1");
  SetInitialSubset({0, 1});
  ASSERT_EQ(Search({.method = 5, .d = 2, .sequentialDelta = 1, .initMode = 3, .crit = 6}), kOk);
  EXPECT_EQ(Result(), Subset({1, 2}));
  // The start, two removals and three additions. The last step meets {1, 2} with its huge value,
  // and the upward swing that would follow is not made.
  EXPECT_EQ(result.enumerations, 1 + 2 + 3);
}

}  // namespace
