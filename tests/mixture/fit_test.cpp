/*
 * Fits mixture models with feature selection and checks them from the opened data to the finished
 * model. A fit initialises the components, repeats likelihood and parameter steps, then goes on
 * with the reduced feature set; progress reports mark these phases, and tests use them to look in,
 * interfere or cancel. Results are judged by likelihood, selected features and how many patterns
 * the model recognises. The data info, work area and model are shared by all calls in a test, so
 * settings persist until they are set again.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

#include <tests/mixture/mixture_fixture.h>

namespace {

using namespace ombrel;
using testing::ElementsAre;

class MixtureFit : public test::MixtureFixture {
 protected:
  // Classifies the same data the model was fitted to, so a successful fit has to come first; the
  // bad count can be read from the classifier result afterwards.
  int Recognised() {
    EXPECT_EQ(k.ClassifyPseudoBayes(&info, &apx, &k.classifierResult, kSilent), kOk);
    return k.classifierResult.good;
  }

  // Both the model and the work arrays must be gone, whichever phase failed.
  void ExpectNoModel() { EXPECT_TRUE(!apx.valid && !apx.par && !work.pv && !work.patterns); }

  /// Only the second feature tells the classes apart.
  const test::DataSet small = {{{0, -1}, {2, 1}}, {{0, 9}, {2, 11}}};
};

TEST_F(MixtureFit, GivesTheKnownAnswers) {
  const struct {
    const char* file;
    int divergence;
    int init;
    std::vector<int> features;
    double likelihood;
    int good;
    int bad;
  } cases[] = {{"wine.trn", 0, kRandomInit, {5, 6, 9, 11, 12}, -19.0294676438, 171, 7},
               {"wine.trn", 0, kDimensionCutInit, {6, 9, 10, 11, 12}, -19.0136449634, 174, 4},
               {"wdbc.trn", 0, kRandomInit, {3, 13, 20, 22, 23}, 2.33051176499, 519, 50},
               {"wdbc.trn", 0, kDimensionCutInit, {10, 12, 13, 22, 23}, 1.95288414080, 521, 48},
               {"wdbc.trn", 1, kRandomInit, {2, 3, 13, 22, 23}, 2.19359125252, 514, 55},
               {"wdbc.trn", 1, kDimensionCutInit, {2, 3, 13, 22, 23}, 1.78344721380, 504, 65}};
  for (const auto& known : cases) {
    SCOPED_TRACE(known.likelihood);
    test::OpenData(k, info, test::Example(known.file));
    // The setting outlives each round, so every case sets it, even to 0.
    apx.divergenceMethod = known.divergence;
    ASSERT_EQ(Fit(2, 5, known.init), kOk);
    EXPECT_EQ(Selected(), known.features);
    // The fit is reproducible to this precision even with random initialisation, so a change in
    // the order of random draws would show up here.
    EXPECT_NEAR(k.resultset.value, known.likelihood, 1e-10);
    EXPECT_EQ(Recognised(), known.good);
    EXPECT_EQ(k.classifierResult.bad, known.bad);
  }
}

TEST_F(MixtureFit, TellsOfItsPhasesAndNamesTheModel) {
  // One component per class: deviations of sqrt(2) at first, then of 1, which give the likelihoods
  // -ln(4 pi) - 1/2 and -ln(2 pi) - 1.
  Open(small);
  // The likelihood changes by 0.193147 / 3.03102 = 6.37%, which is below the limit of 10, so one
  // parameter step is enough.
  apx.epsilon = 10;
  // Marked as saved beforehand, so the check at the end can see that a new fit takes the mark
  // away.
  apx.saved = 1;
  ASSERT_EQ(Fit(1, 1, kDimensionCutInit, kConsoleOutput), kOk);
  EXPECT_EQ(test::WithoutClocks(k.console),
            "Approximation method (components 1, features 1, Epsilon 10):\n"
            "on file 'data.trn', started on <date>\n\n"
            "Initializing: fi, P(w), alfa, roz ... done.\n"
            "Initializing .mi .sigma .alfa (Dimension Cut method) ... done.\n"
            "\nStarting with full .fi ...\nL1=-3.03102\n"
            "L2=-2.83788    Ldiff=6.37234%  ~  0.193147\n"
            "Fi:  -  2\nL1=-2.83788\nL2=-2.83788    Ldiff=0%  ~  0\n"
            "Selected features:\nFi:  -  2\nApproximation Time: <time>\n\n");
  // The first feature has mean 1 and variance 1 in both classes, so the common background
  // describes it equally well. That is why dropping it leaves the likelihood at -2.83788.
  EXPECT_THAT(k.phases,
              ElementsAre("Initialization", "Likelihood", "Parameters, last L=-3.03102, Ldiff=0",
                          "Likelihood, last L=-3.03102, Ldiff=0", "Background", "Likelihood (red.)",
                          "Parameters (red.), last L=-2.83788, Ldiff=100", "Background (red.)",
                          "Likelihood (red.), last L=-2.83788, Ldiff=100"));
  EXPECT_EQ(k.percentages.front(), -1);
  EXPECT_STREQ(apx.fileName, "generated");
  EXPECT_STREQ(apx.title, "Generated from 'data.trn'");
  EXPECT_TRUE(apx.valid && !apx.saved && !work.patterns);
}

TEST_F(MixtureFit, DoesNotDependOnTheUnitOfWideData) {
  // The densities are near e^-2000 in one unit and near e^3500 in the other.
  constexpr int kFeatures = 400;
  test::DataSet data = test::RandomDataSet(2, 30, kFeatures, 1);
  // With such a wide limit the fit stops after few steps, which is enough to compare units.
  apx.epsilon = 1e9;
  std::vector<double> likelihoods;
  for (const double factor : {10.0, 1e-6}) {
    // The data are scaled in place, so the factors multiply: the second round holds 1e-5 of the
    // original, a millionth of the first.
    test::Scale(data, factor);
    Open(data);
    ASSERT_EQ(Fit(2, kFeatures, kDimensionCutInit), kOk);
    EXPECT_EQ(Recognised(), 60);
    likelihoods.push_back(k.resultset.value);
  }
  // Making each of the 400 features a million times smaller raises the log density by 400 *
  // ln(1e6), about 5526. The densities themselves would leave the range of a double, so the fit
  // has to work with logarithms.
  EXPECT_NEAR(likelihoods[1] - likelihoods[0], kFeatures * std::log(1e6), 1e-7);
}

TEST_F(MixtureFit, StaysSoundOnDegenerateData) {
  // Two constants, few distinct values, a class of equal patterns and a class of one.
  test::DataSet data(4);
  // A fixed seed gives the same patterns on every run.
  std::mt19937 generator(1);
  for (int i = 0; i < 40; ++i) {
    // Even and odd patterns go to classes 0 and 1. The third feature is 0 or 1 in both classes,
    // the fourth is 0 to 2 in one and 4 to 6 in the other.
    data[i % 2].push_back({0.1, 1e13 / 3, 1.0 * (generator() % 2), i % 2 * 4.0 + generator() % 3});
  }
  data[2].assign(3, {0.1, 1e13 / 3, 0, 10});
  data[3].assign(1, {0.1, 1e13 / 3, 1, 20});
  Open(data);
  for (int init = kRandomInit; init <= kDimensionCutInit; ++init) {
    // Eight components are more than classes 2 and 3 have patterns.
    for (const int components : {1, 3, 8}) {
      SCOPED_TRACE(testing::Message() << "init " << init << ", components " << components);
      ASSERT_EQ(Fit(components, 2, init), kOk);
      // Only the last two features vary at all, so no other pair may win.
      EXPECT_THAT(Selected(), ElementsAre(2, 3));
      // All patterns are recognised: 20 + 20 + 3 + 1.
      EXPECT_EQ(Recognised(), 44);
      EXPECT_THAT(Weights(), testing::Each(testing::Ge(0)));
      // The weights of each class add up to 1, and there are four classes.
      EXPECT_NEAR(std::accumulate(apx.alfa, apx.alfa + AllComponents(), 0.0), 4, 1e-12);
      const std::vector<double> pairs = Pairs();
      // These are the four pairs of the last component of the last class, which saw one pattern.
      // Its deviations would be 0, so each is held at a floor of 1e-6 or more, which grows with
      // the value: 1e-6 * 20 for the feature at 20.
      EXPECT_THAT(std::vector(pairs.end() - 8, pairs.end()),
                  ElementsAre(0.1, testing::Ge(1e-6), testing::_, testing::Ge(1e-6), testing::_,
                              testing::Ge(1e-6), testing::_, testing::Ge(1e-6 * 20)));
    }
  }
}

TEST_F(MixtureFit, EndsACyclingSelectionWithTheOneLastFitted) {
  // Whenever a likelihood is measured, the feature that is not selected becomes the better one.
  Open(small);
  // With an infinite limit every likelihood loop ends at once, so only the change of selection can
  // keep the fit going.
  apx.epsilon = std::numeric_limits<double>::infinity();
  int fitted = -1;
  k.onProgress = [&] {
    // The comma picks the later reports, which carry the last likelihood; the first report of the
    // phase has no comma.
    if (!k.GetProcessText().starts_with("Likelihood (red.),")) return;
    fitted = apx.fi[0] == 1 ? 0 : 1;
    // The second number of the other feature's pair is its deviation. Making it tiny makes that
    // feature look better, so the selection changes sides each time.
    apx.par[2 * (1 - fitted) + 1] = 1e-5;
  };
  ASSERT_EQ(Fit(1, 1, kDimensionCutInit), kOk);
  // The cycle has no natural end, so the fit stops after 100 rounds.
  EXPECT_EQ(std::ranges::count(k.phases, "Background (red.)"), 100);
  // The parameters belong to the feature fitted last, so the selection returned must be that one
  // and not the next candidate.
  EXPECT_THAT(Selected(), ElementsAre(fitted));
}

TEST_F(MixtureFit, CanBeCancelledInEveryPhase) {
  Open(test::RandomDataSet(2, 6, 3, 1));
  apx.divergenceMethod = 1;
  apx.epsilon = 50;
  for (int init = kRandomInit; init <= kDimensionCutInit; ++init) {
    // The first fit runs undisturbed to count the reports; a callback left from the previous
    // method would cancel it.
    k.onProgress = nullptr;
    k.percentages.clear();
    ASSERT_EQ(Fit(2, 2, init), kOk);
    // The number of reports is taken once, before the list is cleared, and every one of them
    // serves in turn as the moment to cancel.
    for (std::size_t moment = k.percentages.size(); moment > 0; --moment) {
      k.percentages.clear();
      k.onProgress = [&] {
        if (k.percentages.size() == moment) k.SetStopFlag(kCancelRequested);
      };
      ASSERT_EQ(Fit(2, 2, init), kCancelled) << moment;
      ExpectNoModel();
      // The flag stays set after a cancelled fit and would stop the next one as well.
      k.SetStopFlag(kRunning);
    }
  }
}

TEST_F(MixtureFit, RefusesWhatItCannotFit) {
  // Replaces one value in the second class; 1e200 is finite, but its square is not.
  const auto withValue = [&](double value) {
    test::DataSet data = small;
    data[1][1][0] = value;
    Open(data);
  };
  test::DataSet tiny = small;
  // Squares of values near 1e-200 vanish to 0, so no spread can be measured.
  test::Scale(tiny, 1e-200);
  // Each fault is applied to a ready setup and paired with its status. INT_MAX patterns times 1000
  // components overflow an int, and cutting the file short leaves positions that were found
  // earlier pointing at its end.
  const std::pair<std::function<void()>, int> cases[] = {
      {[&] { withValue(std::nan("")); }, kBadData},
      {[&] { withValue(-HUGE_VAL); }, kBadData},
      {[&] { withValue(1e200); }, kBadData},
      {[&] { Open(tiny); }, kBadData},
      {[&] { info.dstart[1].rangeCount = 0; }, kBadData},
      {[&] { info.dstart[0].rangeCount = info.dstart[1].rangeCount = 0; }, kBadData},
      {[&] { info.dstart[1].rangeCount = INT_MAX, apx.components = 1000; }, kBadData},
      {[&] { info.classes = 0; }, kBadData},
      {[&] { std::filesystem::resize_file("data.trn", info.dstart[1].rangePos); }, kBadData},
      {[&] { std::filesystem::remove("data.trn"); }, kCannotOpenFile},
      {[&] { apx.subsetSize = 3; }, kBadSubsetSize},
      {[&] { apx.components = 0; }, kOutOfMemory},
      {[&] { apx.initMethod = 4; }, kNotImplemented},
      {[&] { apx.epsilon = -1; }, kBadData},
      {[&] { Open({small[0]}), apx.divergenceMethod = 1; }, kTooFewClasses}};
  for (int init = kRandomInit; init <= kDimensionCutInit; ++init) {
    for (const auto& fault : cases) {
      SCOPED_TRACE(testing::Message() << "init " << init << ", case " << &fault - cases);
      // Data and settings are restored in each round, because the faults change them and some even
      // remove the file.
      Open(small);
      apx.epsilon = 0.5;
      apx.divergenceMethod = 0;
      // A successful fit comes first, so the failure that follows has a valid model to clear.
      ASSERT_EQ(Fit(2, 1, init), kOk);
      fault.first();
      // The main loop is called directly, since Fit takes components, subset size and method as
      // arguments and the values changed by the fault have to stand.
      EXPECT_EQ(k.AproxMainLoop(&info, &work, &apx, &k.resultset, kSilent), fault.second);
      ExpectNoModel();
    }
  }
}

}  // namespace
