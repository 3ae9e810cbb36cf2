#include <tests/search/search_fixture.h>

namespace {

using namespace ombrel;
using test::Request;
using test::Subset;

class KnownAnswers : public test::SearchFixture {
 protected:
  KnownAnswers() { test::EstimateModel(k, test::Example("wdbc.trn")); }

  void Expect(const Request& request, const Subset& subset, double value, long enumerations) {
    SCOPED_TRACE(request);
    ASSERT_EQ(Search(request), kOk);
    EXPECT_EQ(Result(), subset);
    EXPECT_NEAR(result.value, value, 1e-10);
    EXPECT_EQ(result.enumerations, enumerations);
  }

  const Subset best10{0, 3, 6, 10, 13, 16, 20, 22, 23, 25};
  const Subset best15{0, 2, 3, 4, 6, 10, 13, 14, 15, 16, 20, 22, 23, 25, 26};
};

TEST_F(KnownAnswers, StepwiseSearches) {
  Expect({.method = 3, .d = 5, .r = 1}, {10, 13, 20, 23, 27}, 3.26339003670, 140);
  Expect({.method = 3, .d = 5, .r = -1}, {3, 10, 13, 20, 23}, 3.43744177999, 450);
  Expect({.method = 4, .d = 10, .r = 1}, best10, 4.99611555337, 1753);
  Expect({.method = 7, .d = 10, .r = 3, .delta = 2}, {0, 3, 7, 10, 13, 20, 22, 23, 25, 27},
         4.87027329067, 689);
  Expect({.method = 5, .d = 10, .sequentialDelta = 2, .strict = 1}, best10, 4.99611555337, 311);
  Expect({.method = 6, .d = 10, .r = 2, .generalized = 1, .floatingDelta = kSequentialSteps},
         best10, 4.99611555337, 1784);
}

// The recursive methods walk the same tree, so they have the same counts.
TEST_F(KnownAnswers, BranchAndBoundTo25Features) {
  const Subset best25{0,  2,  3,  4,  5,  6,  7,  10, 12, 13, 14, 15, 16,
                      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29};
  for (const int family : {0, kRecursiveMethodOffset}) {
    Expect({.method = family + 100, .d = 25}, best25, 7.30086732008, 1984);
    Expect({.method = family + 107, .d = 25}, best25, 7.30086732008, 1260);
  }
}

TEST_F(KnownAnswers, ImprovedBranchAndBoundTo15Features) {
  Expect({.method = 100, .d = 15}, best15, 5.88173662874, 1063235);
}

TEST_F(KnownAnswers, FasterBranchAndBoundTo15Features) {
  Expect({.method = 107, .d = 15}, best15, 5.88173662874, 278084);
  Expect({.method = 200, .d = 15}, best15, 5.88173662874, 1063235);
}

}  // namespace
