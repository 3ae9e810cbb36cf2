/*
 * Searches for the best mixture over ranges of feature and component counts, and checks the
 * report, the return code and the model left behind. The fixture opens training data into `info`
 * and test data into `k.testInfo`. `Run` hands both to the kernel, which fills `apx` and
 * `k.resultset` and writes data.inv and data.apx. One test calls the inner search directly to set
 * the error to beat, and the last one checks the time forecast alone.
 */
#include <cmath>
#include <numbers>

#include <ombrel/mixture/investigation.h>
#include <ombrel/mixture/time_estimate.h>
#include <tests/mixture/mixture_fixture.h>

namespace {

using namespace ombrel;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Investigate : public test::MixtureFixture {
 protected:
  Investigate() {
    // The first feature separates the classes best, but one test pattern needs the second as well.
    Open({{{-1, -1}, {1, 1}, {-2, 2}, {2, -2}}, {{19, 9}, {21, 11}, {18, 12}, {22, 8}}});
    // In the first feature the class means are 0 and 20, so 10.2 lies past the midpoint and goes
    // to class 2: one wrong of three, 33.33 %. The second feature, with means 0 and 10, pulls it
    // back.
    OpenTest({{{0, 0}, {10.2, 0}}, {{20, 10}}});
    apx.initMethod = kDimensionCutInit;
  }

  void OpenTest(const test::DataSet& data) {
    test::OpenData(k, k.testInfo, test::WriteDataSet("test.trn", data));
  }

  int Run(CountRange features, CountRange components) {
    return k.Investigate(&info, &k.testInfo, &work, &apx, &k.resultset, features.from, features.to,
                         components.from, components.to, kConsoleOutput);
  }
};

TEST_F(Investigate, TabulatesTheErrorsAndEndsWithTheFirstBestMixture) {
  ASSERT_EQ(Run({1, 2}, {1, 2}), kOk);
  EXPECT_EQ(test::WithoutClocks(test::ReadFile("data.inv")),
            "Approximated data: 'data.trn' <0,3> <0,3>\nTested data      : 'test.trn' <0,1> <0,0>\n"
            "Convergence limit:  0.5 %\nInitialization   :  Dimension Cut\n"
            "Used method      :  approximation\nPerformed on     :  <date>\n\n"
            "c:  f:\t1      \t2      \t\n1\t33.33  \t0      \t\n2\t33.33  \t0      \t\n"
            "\nBest case: 2 features, 1 components, rel.error=0\n");
  EXPECT_STREQ(apx.fileName, "data.apx");
  EXPECT_TRUE(apx.valid && apx.saved);
  // Two features give no error with one component and with two; on a tie the earlier result stays.
  EXPECT_EQ(apx.components, 1);
  EXPECT_THAT(Selected(), ElementsAre(0, 1));
  // Both selected features have variance 2.5, so each adds -0.5 log(5 pi) - 0.5.
  EXPECT_NEAR(k.resultset.value, -std::log(5 * std::numbers::pi) - 1, 1e-12);

  const std::string console = test::WithoutClocks(k.console);
  EXPECT_THAT(console, testing::StartsWith("\nNOTE: THIS OPERATION WILL PROBABLY COST A LOT OF"));
  EXPECT_THAT(console, HasSubstr("\nRelative error: 33.3333%\tGood: 2\tBad: 1\n\nFEATURES: 2, "
                                 "COMPONENTS: 1, Elapsed <time> = 25%, Remaining <time>\n"));
  EXPECT_THAT(console, EndsWith("\nTotal time elapsed <time>\n\nInvestigation results saved to "
                                "'data.inv'.\nBest case APX saved to 'data.apx'.\n\n"));
}

TEST_F(Investigate, NeverTakesAnOlderModelFile) {
  ASSERT_EQ(Run({2, 2}, {2, 2}), kOk);
  // With the classes swapped every pattern is wrong, so no step gets below 100. The data.apx of
  // the run above still exists, and loading it would hide that there is no result.
  OpenTest({{{20, 10}}, {{0, 0}}});

  std::vector<double> seen;
  const Investigation demanding{
      .train = info,
      .test = k.testInfo,
      .work = work,
      .apx = apx,
      .best = k.resultset,
      .features = {1, 2},
      .components = {1, 1},
      .modelFile = "data.apx",
      .errorToBeat = 100,
      .beforeRow = [&](int components) { seen.push_back(components); },
      .afterStep = [&](const InvestigationStep& step) { seen.push_back(step.error); }};
  EXPECT_EQ(RunInvestigation(k, demanding), kCannotOpenFile);
  EXPECT_THAT(seen, ElementsAre(1, 100, 100));
  EXPECT_THAT(test::ReadFile("data.inv"), EndsWith("-1 features, -1 components, rel.error=100\n"));

  // Here the same 100 % does count as a best case, and the first of the two equal steps is kept.
  ASSERT_EQ(Run({1, 2}, {1, 1}), kOk);
  EXPECT_EQ(apx.components, 1);
  EXPECT_THAT(Selected(), ElementsAre(0));
}

TEST_F(Investigate, KeepsTheReportOfAFailedRun) {
  // The step with one feature has ended and saved its model by then, hence data.apx and one
  // finished cell.
  k.onProgress = [&] {
    if (apx.subsetSize == 2) k.SetStopFlag(kCancelRequested);
  };
  EXPECT_EQ(Run({1, 2}, {1, 2}), kCancelled);
  EXPECT_THAT(test::ReadFile("data.inv"), EndsWith("\t\n1\t33.33  \t"));
  EXPECT_THAT(folder.Names(), ElementsAre("data.apx", "data.inv", "data.trn", "test.trn"));
}

TEST_F(Investigate, RefusesBadRangesAndSparesItsData) {
  EXPECT_EQ(Run({1, 3}, {1, 1}), kBadSubsetSize);
  EXPECT_EQ(Run({1, 1}, {2, 1}), kWrongIndex);
  // The test file takes the name of an output in turn; `fileName` follows, so the next rename
  // finds it.
  for (const char* name : {"data.inv", "data.apx"}) {
    std::filesystem::rename(k.testInfo.fileName, name);
    platform::SetText(k.testInfo.fileName, name);
    EXPECT_EQ(Run({1, 1}, {1, 1}), kOverwriteRefused);
  }
}

TEST(TimeEstimate, AllowsForStepsThatGrow) {
  // Steps of 10, 14 and 21 seconds overrun their predictions by 4 and 5.
  TimeEstimate estimate(5);
  EXPECT_EQ(estimate.Remaining(0), 0);
  EXPECT_EQ(estimate.Remaining(10), 40);
  // Arguments are running totals. After 24 seconds the mean step is 12, so three more make 36, and
  // growth by 4 adds half of 4 times 3 squared.
  EXPECT_EQ(estimate.Remaining(24), 0.5 * 4 * 9 + 36);
  EXPECT_EQ(estimate.Remaining(45), 0.5 * 4.5 * 4 + 30);
}

}  // namespace
