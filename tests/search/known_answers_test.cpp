/*
 * Compares searches on a model estimated from the wdbc example with stored subsets, values and
 * evaluation counts. The constructor estimates the model anew for each test, and Expect() runs one
 * request against its known answer. Values may differ by rounding, but counts must match exactly,
 * because a changed candidate order or pruning decision can leave the optimum intact and still
 * show in the count. The 30 features make the slower cases run into a million evaluations.
 */
#include <future>
#include <utility>

#include <tests/search/search_fixture.h>

namespace {

using namespace ombrel;
using test::Request;
using test::Subset;

class KnownAnswers : public test::SearchFixture {
 protected:
  KnownAnswers() { test::EstimateModel(k, test::Example("wdbc.trn")); }

  void Expect(const Request& request, const Subset& subset, double value, long enumerations) {
    // Names the request in each failure below. A failed ASSERT leaves this helper only, so the
    // test goes on with its next request.
    SCOPED_TRACE(request);
    ASSERT_EQ(Search(request), kOk);
    EXPECT_EQ(Result(), subset);
    EXPECT_NEAR(result.value, value, 1e-10);
    EXPECT_EQ(result.enumerations, enumerations);
  }

  // Zero-based feature numbers in ascending order, the order in which a finished search stores
  // them; the comparison is element by element.
  const Subset best10{0, 3, 6, 10, 13, 16, 20, 22, 23, 25};
  const Subset best15{0, 2, 3, 4, 6, 10, 13, 14, 15, 16, 20, 22, 23, 25, 26};
};

TEST_F(KnownAnswers, StepwiseSearches) {
  // Adding one feature at a time values 30 + 29 + 28 + 27 + 26 = 140 subsets.
  Expect({.method = 3, .d = 5, .r = 1}, {10, 13, 20, 23, 27}, 3.26339003670, 140);
  // A negative r works downwards from the full set: 30 + 29 + ... + 6 = 450 evaluations to get to
  // five features. Here that finds a better subset than the upward search does.
  Expect({.method = 3, .d = 5, .r = -1}, {3, 10, 13, 20, 23}, 3.43744177999, 450);
  Expect({.method = 4, .d = 10, .r = 1}, best10, 4.99611555337, 1753);
  // Each round adds 3 and removes 2, a net gain of one. From size s it values 87 - 3s additions
  // and 2s + 5 removals, so 92 - s in all. Sizes 0 to 6 give 623, and the last addition from 7 to
  // 10 gives 25 - 2 + 22 + 21 = 66, hence 689.
  Expect({.method = 7, .d = 10, .r = 3, .delta = 2}, {0, 3, 7, 10, 13, 20, 22, 23, 25, 27},
         4.87027329067, 689);
  // This search, the floating one above and the adaptive one below all end at the same ten
  // features, with 311, 1753 and 1784 evaluations.
  Expect({.method = 5, .d = 10, .sequentialDelta = 2, .strict = 1}, best10, 4.99611555337, 311);
  Expect({.method = 6, .d = 10, .r = 2, .generalized = 1, .floatingDelta = kSequentialSteps},
         best10, 4.99611555337, 1784);
}

// Any slip in a schedule, in the order of candidates or in a prediction changes the count. These
// come from a separate implementation of the methods.
TEST_F(KnownAnswers, EvaluationCounts) {
  // Few counts can be checked by hand. Method 104 with d = 26 is one: there are C(30, 26) = 27405
  // subsets of that size, and it values one more.
  const std::pair<Request, long> cases[] = {
      {{.method = 4, .d = 13, .r = -1, .delta = -1}, 999},
      {{.method = 4, .d = 13, .r = -1, .delta = -2}, 1061},
      {{.method = 4, .d = 13, .r = 1, .delta = -1}, 969},
      {{.method = 4, .d = 13, .r = 2, .delta = 3}, 2364},
      {{.method = 4, .d = 13, .r = -2, .delta = 1}, 2841},
      {{.method = 7, .d = 13, .r = 2, .delta = 5}, 622},
      {{.method = 7, .d = 5, .r = 2, .delta = 1, .generalized = 1}, 1579},
      {{.method = 5, .d = 7, .sequentialDelta = 4, .initMode = 1}, 754},
      {{.method = 5, .d = 7, .sequentialDelta = 3, .strict = 1, .initMode = 2}, 1837},
      {{.method = 5, .d = 7, .sequentialDelta = 2, .initMode = 0, .repeatLimit = 2}, 1091},
      {{.method = 5, .d = 7, .floatingDelta = 4}, 5415},
      {{.method = 5, .d = 7, .sequentialDelta = 1, .floatingDelta = 3, .innerDelta = -3}, 1578},
      {{.method = 5, .d = 7, .floatingDelta = 2, .exhaustiveDelta = 2, .innerDelta = -1}, 1143},
      {{.method = 6, .d = 13, .r = 4, .delta = -1, .generalized = 2, .floatingDelta = 1}, 1176},
      {{.method = 6, .d = 13, .r = -3, .delta = -2, .floatingDelta = 1}, 1152},
      {{.method = 6, .d = 13, .r = 4, .delta = 3, .generalized = 1, .floatingDelta = 2}, 3909},
      {{.method = 6,
        .d = 13,
        .r = -3,
        .delta = 2,
        .generalized = 1,
        .floatingDelta = 2,
        .innerDelta = 1},
       1414},
      {{.method = 6, .d = 13, .r = 2, .delta = 2, .generalized = 1, .floatingDelta = 3}, 1270},
      {{.method = 101, .d = 26}, 663},
      {{.method = 102, .d = 26}, 2628},
      {{.method = 103, .d = 26}, 2858},
      {{.method = 104, .d = 26}, 27406},
      {{.method = 105, .d = 26}, 602},
      {{.method = 108, .d = 26}, 2642},
      {{.method = 109, .d = 26}, 660},
      {{.method = 107, .d = 24, .pred = 2, .reliability = 2}, 3260},
      {{.method = 107, .d = 24, .pred = 3, .reliability = 2}, 3875},
      {{.method = 107, .d = 24, .pred = 4, .reliability = 2}, 3730},
      {{.method = 107, .d = 24, .pred = 5, .reliability = 2}, 3084},
      {{.method = 107, .d = 24, .pred = 6, .reliability = 2}, 3055},
      {{.method = 107, .d = 24, .pred = 7}, 30590},
      {{.method = 107, .d = 24, .pred = 8}, 3024},
      {{.method = 107, .d = 24, .sensitivity = 2500}, 3314},
      {{.method = 109, .d = 24, .pred = 2}, 3949},
      {{.method = 109, .d = 24, .pred = 7}, 5569},
      {{.method = 205, .d = 24}, 3045},
      {{.method = 209, .d = 24}, 3841},
  };
  // Calls Search() on the fixture's shared kernel and result from another thread. That is orderly
  // because get() waits for the thread to finish before the count is read and the next case
  // starts.
  const auto search = [this](const Request& request) { return Search(request); };
  for (const auto& [request, enumerations] : cases) {
    // On a new thread the random numbers start afresh.
    EXPECT_EQ(std::async(std::launch::async, search, request).get(), kOk) << request;
    EXPECT_EQ(result.enumerations, enumerations) << request;
  }
}

// The recursive methods walk the same tree, so they have the same counts.
TEST_F(KnownAnswers, BranchAndBoundTo25Features) {
  const Subset best25{0,  2,  3,  4,  5,  6,  7,  10, 12, 13, 14, 15, 16,
                      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29};
  // Adding the offset turns a method of the first family into its recursive counterpart, so one
  // table of expectations serves both. Of the C(30, 25) = 142506 subsets, these methods value 1984
  // and 1260 nodes.
  for (const int family : {0, kRecursiveMethodOffset}) {
    Expect({.method = family + 100, .d = 25}, best25, 7.30086732008, 1984);
    Expect({.method = family + 107, .d = 25}, best25, 7.30086732008, 1260);
  }
}

TEST_F(KnownAnswers, ImprovedBranchAndBoundTo15Features) {
  // An exhaustive search would have C(30, 15) = 155117520 subsets to value; pruning leaves less
  // than one percent of that.
  Expect({.method = 100, .d = 15}, best15, 5.88173662874, 1063235);
}

TEST_F(KnownAnswers, FasterBranchAndBoundTo15Features) {
  // Prediction saves about three quarters of the evaluations of method 200 below, and must still
  // arrive at the same optimum.
  Expect({.method = 107, .d = 15}, best15, 5.88173662874, 278084);
  Expect({.method = 200, .d = 15}, best15, 5.88173662874, 1063235);
}

}  // namespace
