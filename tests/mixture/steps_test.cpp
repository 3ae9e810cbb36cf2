/*
 * Takes the fitting of a mixture apart and checks its steps one at a time against values worked
 * out separately. The steps share `work` and `apx`: `Allocate` prepares them for the open data,
 * `InitPar` or the test itself sets a model, and the steps for parameters, likelihood, divergence
 * and selection then read and change it in place. That makes the order of calls matter. The last
 * test lets a recording kernel draw the model, first directly and then from within a whole fit.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include <tests/mixture/mixture_fixture.h>

namespace {

using namespace ombrel;
using test::AllNear;
using testing::ElementsAre;

class MixtureSteps : public test::MixtureFixture {
 protected:
  // The component count has to be in `apx` before the allocation, which gets it from there.
  // Releasing first lets a test call this again with other data or another count.
  void Allocate(const test::DataSet& data, int components) {
    Open(data);
    apx.components = components;
    k.DellocateAprox(&work, &apx);
    ASSERT_EQ(k.AllocateAprox(&info, &work, &apx, kSilent), kOk);
  }

  void Initialise(const test::DataSet& data, int components, int method) {
    Allocate(data, components);
    k.console.clear();
    // Some methods draw random numbers, so each call gets a new thread and with it the start of
    // the sequence; otherwise the expected values would depend on the calls before. The console
    // was cleared after the allocation and holds just the protocol of this step.
    ASSERT_EQ(OnNewThread([&] { return k.InitPar(&info, &work, &apx, method, kPrintProtocol); }),
              kOk);
  }

  std::vector<int> Flags() const { return {apx.fi, apx.fi + info.features}; }
};

TEST_F(MixtureSteps, InitialisationsAgreeWithASeparateCalculation) {
  const test::DataSet data = {{{0, 1}, {1, 3}, {2, 0}, {4, 2}, {3, 3}}};
  const std::string common = "Initializing: fi, P(w), alfa, roz ... done.\n";
  Initialise(data, 3, kSunflowerInit);
  // Pairs of centre and width, for the two features of each component in turn. The centres differ
  // by component, while the widths are shared.
  EXPECT_THAT(Pairs(), AllNear({2.05548265, 1.463111306, 0.527176733, 1.463111306, 0.173589282,
                                1.463111306, 2.868160039, 1.463111306, 3.579210791, 1.463111306,
                                2.934263131, 1.463111306},
                               1e-9));
  EXPECT_EQ(k.console, common + "Initializing .mi.sigma (Sunflower method) ... done.\n");

  Initialise(data, 3, kDogsAndRabbitsInit);
  EXPECT_THAT(Pairs(), AllNear({1.643677779, 2.943509431, 3.548407849, 2.591306341, 0.046534806,
                                2.943509431, 0.957101508, 2.591306341, 2.990044237, 2.943509431,
                                2.998155359, 2.591306341},
                               1e-9));
  EXPECT_EQ(k.console, common +
                           "Initializing .mi (Dogs & Rabbits method) ... done.\n"
                           "Initializing .sigma (Dogs & Rabbits method) ... done.\n");

  Initialise(data, 1, kSunflowerInit);
  // With a single component the widths equal half the ranges, 0 to 4 and 0 to 3. The centres are
  // left open.
  EXPECT_THAT(Pairs(), ElementsAre(testing::_, 2, testing::_, 1.5));

  Initialise(data, 1, kRandomInit);
  EXPECT_EQ(k.console, common +
                           "Initializing .mi (Random method) ... done.\n"
                           "Initializing .sigma (Random method) ... done.\n"
                           "Shifting .par ... done.\n");
}

TEST_F(MixtureSteps, DimensionCutCopesWithConstantsAndBorders) {
  // The constant is passed over. With nothing left to cut, the third cell is empty.
  Initialise({{{7, 0}, {7, 0}, {7, 0}, {7, 4}}}, 3, kDimensionCutInit);
  EXPECT_THAT(Weights(), ElementsAre(0.75, 0.25, 0));
  // A width never falls to zero: where a cell is constant it becomes a millionth of the feature's
  // range, here 4e-6, or 1e-6 if the range itself is zero. The empty cell gets the overall mean,
  // 1, and half the range, 2.
  EXPECT_THAT(Pairs(), AllNear({7, 1e-6, 0, 4e-6, 7, 1e-6, 4, 4e-6, 7, 1e-6, 1, 2}));

  // The first cut is at 3, which counts below it, and again when the upper cell is cut at 6.
  Initialise({{{0}, {1}, {2}, {3}, {5}, {7}}}, 3, kDimensionCutInit);
  // The cells hold 0, 1, 2, 3, then 3 and 5, then 7. That makes 7 entries for 6 patterns, and
  // dividing by 7 keeps the sum of the weights at 1.
  EXPECT_THAT(Weights(), AllNear({4. / 7, 2. / 7, 1. / 7}));
}

TEST_F(MixtureSteps, WorkOnAModelThatTheCallerHasSet) {
  // The third component is too far away to get any mass.
  Allocate({{{0, 5}, {2, 7}, {100, 3}}}, 3);
  apx.Pw[0] = 1;
  // Only the first feature is selected, so it alone decides which component a pattern belongs to;
  // the parameters of the second are still renewed.
  apx.fi[0] = 1;
  std::ranges::copy(std::array{0.5, 0.25, 0.25}, apx.alfa);
  std::ranges::copy(std::array{0, 1, 0, 1, 99, 1, 0, 1, -900, 2, 8, 3}, apx.par);
  ASSERT_EQ(k.CountPar(&info, &work, &apx, kSilent), kOk);
  EXPECT_THAT(Weights(), AllNear({2. / 3, 1. / 3, 0}));
  // Patterns 0 and 2 go to the first component and 100 to the second, whose widths stop at a
  // millionth of the ranges 100 and 4. The third has no mass to divide by and keeps its old
  // parameters.
  EXPECT_THAT(Pairs(), AllNear({1, 1, 6, 1, 100, 1e-4, 3, 4e-6, -900, 2, 8, 3}));

  ASSERT_EQ(k.CountPar0(&info, &work, &apx), kOk);
  // Mean and deviation of the whole data for each feature, dividing by the count: the squares 34,
  // 32 and 66 sum to 6536, over 3 patterns.
  EXPECT_THAT(std::vector(work.par0, work.par0 + 4),
              AllNear({34, std::sqrt(6536. / 3), 5, std::sqrt(8. / 3)}, 1e-9));

  double likelihood = 0;
  ASSERT_EQ(k.L(likelihood, &info, &work, &apx, kSilent), kOk);
  // The selected feature is scored by the mixture: two patterns lie one width from their centre
  // with weight 2/3, and the third lies on its centre with weight 1/3 and width 1e-4. The other
  // feature is scored by the overall normal density.
  const double selected = (2 * (std::log(2. / 3) - 0.5) + std::log(1e4 / 3)) / 3;
  const double background = -0.5 * std::log(8. / 3) - 0.5;
  EXPECT_NEAR(likelihood, selected + background - std::log(2 * std::numbers::pi), 1e-9);
}

TEST_F(MixtureSteps, SelectionPrefersLaterFeaturesAndByDivergenceHappensOnce) {
  Initialise({{{0, 0, 0}, {1, 1, 1}}, {{4, 4, 4}, {6, 6, 6}}}, 1, kDimensionCutInit);
  ASSERT_EQ(k.CountDiv(&info, &work, &apx, kSilent), kOk);
  // The values 0 and 1 of the first class have mean 0.5 and variance 0.25.
  EXPECT_THAT(std::vector(work.dpar, work.dpar + 2), AllNear({0.5, 0.25}));

  int changed = 0;
  apx.divergenceMethod = 1;
  // The three features are equal, so the tie shows which are preferred. The second call asks for
  // one feature, yet must leave both flags set and report no change.
  for (const int size : {2, 1}) {
    apx.subsetSize = size;
    ASSERT_EQ(k.RenewFi(changed, &info, &work, &apx), kOk);
    EXPECT_EQ(changed, size == 2 ? 1 : 0);
    EXPECT_THAT(Flags(), ElementsAre(0, 1, 1));
  }
}

TEST_F(MixtureSteps, ShowTheirProgress) {
  Initialise({{{0}, {1}}}, 1, kDimensionCutInit);
  k.console.clear();
  ASSERT_EQ(k.CountPar(&info, &work, &apx, kEchoProgress), kOk);
  // Ninths of the work, rounded down: 8 of 9 is 88. Spaces then wipe the line.
  EXPECT_EQ(k.console, "\rC 0%\rC 11%\rC 22%\rC 33%\rC 44%\rC 55%\rC 66%\rC 77%\rC 88%\r       \r");

  // Every thirteenth pattern, across the blocks and the classes.
  Initialise(test::RandomDataSet(2, 650, 1, 1), 1, kDimensionCutInit);
  // Earlier steps set percentages too. With 1300 patterns one percent is 13, so the values run
  // from 0 to 99 without gaps or repeats.
  k.percentages.clear();
  double likelihood = 0;
  ASSERT_EQ(k.L(likelihood, &info, &work, &apx, kSilent), kOk);
  std::vector<int> everyPercent(100);
  std::iota(everyPercent.begin(), everyPercent.end(), 0);
  EXPECT_EQ(k.percentages, everyPercent);
}

/// Asks for the second feature against the first, and then for the usual view.
class DrawingKernel : public kernel {
 public:
  // Returning 0 here leads to a further view. `views` is never reset, so later drawings by the
  // same kernel show the usual view alone.
  int AproxGetViewParams(TFileInfo* info, TApx* apx, int& x, int& y) override {
    if (views++ > 0) return kernel::AproxGetViewParams(info, apx, x, y);
    x = 1;
    y = 0;
    return 0;
  }
  void AproxSetScreen(double xmin, double ymin, double xmax, double ymax) override {
    drawn += platform::Format("[%g %g %g %g]", xmin, ymin, xmax, ymax);
  }
  void AproxSetXAxis(WString caption) override { drawn += " x" + caption; }
  void AproxSetYAxis(WString caption) override { drawn += " y" + caption; }
  void AproxDrawPoint(double x, double y, int cls) override {
    drawn += platform::Format(" %d:%g,%g", cls, x, y);
  }
  void AproxDrawEllipse(double x, double y, double rx, double ry, int cls) override {
    drawn += platform::Format(" %d:(%g,%g %g,%g)", cls, x, y, rx, ry);
  }

  int views = 0;
  std::string drawn;
};

TEST_F(MixtureSteps, DrawingShowsEachViewAskedFor) {
  Initialise({{{0, 10}, {2, 14}}, {{5, 20}}}, 1, kDimensionCutInit);
  ASSERT_EQ(k.CountPar(&info, &work, &apx, kSilent), kOk);
  DrawingKernel screen;
  ASSERT_EQ(screen.AproxDrawData(&info, &work, &apx), kOk);
  // Captions count features from 1 and the classes from 0. The box spans both classes, and the
  // single pattern of the second class gets the smallest widths allowed, a millionth of the ranges
  // 10 and 5.
  EXPECT_EQ(screen.drawn,
            "[10 0 20 5] x2 y1 0:10,0 0:14,2 1:20,5 0:(12,1 2,1) 1:(20,5 1e-05,5e-06)"
            "[0 10 5 20] x1 y2 0:0,10 0:2,14 1:5,20 0:(1,12 1,2) 1:(5,20 5e-06,1e-05)");

  // A fit draws after the initialisation, after each of its two steps and after the selection.
  screen.hideEllipses = 1;
  screen.drawn.clear();
  // `InitPar` got its method as an argument, but the whole fit reads it from `apx`. The huge limit
  // ends the fit as soon as it can converge.
  apx.initMethod = kDimensionCutInit;
  apx.epsilon = 1e9;
  ASSERT_EQ(screen.AproxMainLoop(&info, &work, &apx, &k.resultset, kDraw), kOk);
  EXPECT_EQ(std::ranges::count(screen.drawn, '['), 4);
  EXPECT_EQ(std::ranges::count(screen.drawn, '('), 0);
}

}  // namespace
