/*
 * Classifies patterns with a mixture model read from a file, and checks the counts, the printed
 * text and the report. `LoadModel` writes model.apx and reads it into `apx`, `Open` supplies the
 * patterns through `info`, and `Classify` puts its counts into `result`. Model and data are
 * independent, so a test may load them in either order, but both must be there before it
 * classifies.
 */
#include <tests/mixture/mixture_fixture.h>

namespace {

using namespace ombrel;

class PseudoBayes : public test::MixtureFixture {
 protected:
  /// In the first feature, class 1 has components at 0 and 2 and class 2 one, twice as wide, at 4.
  void LoadModel(const std::string& flags = "1,0", const std::string& priors = "0.75\n0.25") {
    // Parameters are pairs of centre and width, by class, then component, then feature. The weight
    // of -1e-17 stands for a component without mass: though centred at -5000, it must not affect a
    // pattern there.
    test::WriteFile("model.apx", "#approximation\n#classes 2\n#components 2\n#features 2 " + flags +
                                     "\n#apriori\n" + priors +
                                     "\n#weights\n0.5\n0.5\n1\n-1e-17\n#parameters\n"
                                     "0 1\n0 1\n2 1\n0 1\n4 2\n9 1\n-5000 1\n9 1\n");
    platform::SetText(apx.fileName, "model.apx");
    ASSERT_EQ(k.GetApxParams(&apx), kOk);
  }

  int Classify(int flags = kSilent) { return k.ClassifyPseudoBayes(&info, &apx, &result, flags); }

  TClassifierResult result;
};

TEST_F(PseudoBayes, CountsTheRangesAndDecidesWhereScoresUnderflow) {
  // Far out the wide component wins, on either side.
  LoadModel();
  Open({{{50, 0}, {1, 9}, {5, 0}}, {{0, 0}, {-5000, 0}, {5000, 0}}});
  // This keeps two patterns of each class. In class 1 the value 5 scores higher in class 2, which
  // makes 1 wrong of 4; if 50 and 0 were counted too, it would be 3 of 6.
  SelectRanges(info, ClassPart::kSecondHalf);
  ASSERT_EQ(k.LocateClasses(&info, nullptr, kPositionsOnly, kSilent), kOk);
  ASSERT_EQ(Classify(kConsoleOutput), kOk);
  EXPECT_EQ(test::WithoutClocks(k.console),
            "Pseudo-Bayes Classifier :\n"
            "classified file 'data.trn', using structure 'model.apx', started on <date>\n"
            "Relative error: 25%    Good: 3    Bad: 1\nClassification Time: <time>\n\n");
}

TEST_F(PseudoBayes, WithoutFeaturesThePriorDecidesAndATieGoesToTheFirstClass) {
  Open({{{4, 9}}, {{4, 9}, {4, 9}}});
  // Neither flag, 0 or 2, selects a feature. The weights of each class sum to 1, so equal priors
  // tie, and only the one pattern of class 1 is right.
  LoadModel("0,2", "0.5\n0.5");
  ASSERT_EQ(Classify(), kOk);
  EXPECT_EQ(result.good, 1);
  LoadModel("0,2", "0.4\n0.6");
  ASSERT_EQ(Classify(), kOk);
  EXPECT_EQ(result.good, 2);
}

TEST_F(PseudoBayes, ReportShowsTheScoresAndAllFeatures) {
  // At 1: 0.75 e^-1/2 and 0.125 e^-9/8. At 4: 0.375 (e^-8 + e^-2) and 0.125.
  LoadModel();
  // The last line has one value for two features, so it is no pattern and the report stops after
  // two. The missing class count is reported by `GetFileParams` but does not prevent this
  // classification.
  test::WriteFile("new.trn", "#datafile\n#features 2\n#data\n1 7.5\n4 -1\n3\n");
  platform::SetText(info.fileName, "new.trn");
  ASSERT_EQ(k.GetFileParams(&info), kNoClassCount);
  ASSERT_EQ(k.ClassifyPseudoBayesUnknown(&info, &apx, "report", kSilent), kOk);
  EXPECT_EQ(test::WithoutClocks(test::ReadFile("report")),
            "; Pseudo-Bayes classifier report\n"
            "; classified file: 'new.trn', by aprox. structure: 'model.apx', on <date>\n"
            "; to 2 classes using 2 features\n\n"
            "1. 1\t(0.454898,0.040582)\t1,7.5\n2. 2\t(0.050877,0.125000)\t4,-1\n"
            "\n; Classification time <time>\n; Class 1 got 1 patterns\n; Class 2 got 1 patterns\n");
}

TEST_F(PseudoBayes, FailsBeforeItPrints) {
  LoadModel();
  Open({{{1}}, {{2}}});
  EXPECT_EQ(Classify(kConsoleOutput), kMixtureMismatch);
  EXPECT_EQ(k.ClassifyPseudoBayesUnknown(&info, &apx, nullptr, kConsoleOutput), kMixtureMismatch);
  // One class against the model's two is a mismatch only when errors are counted. The report for
  // unknown patterns gets past that and fails at its missing folder.
  Open({{{1, 2}}});
  EXPECT_EQ(Classify(kConsoleOutput), kMixtureMismatch);
  EXPECT_EQ(k.ClassifyPseudoBayesUnknown(&info, &apx, "no/report", kConsoleOutput),
            kCannotOpenFile);
  Open({{{1, 2}}, {{3, 4}}});
  std::filesystem::remove("data.trn");
  EXPECT_EQ(Classify(kConsoleOutput), kCannotOpenFile);
  // Nothing clears the console in between, so this covers all five calls above.
  EXPECT_EQ(k.console, "");
}

}  // namespace
