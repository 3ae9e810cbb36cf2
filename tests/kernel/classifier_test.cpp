/*
 * Trains Gaussian models on small or well-known data sets and checks what the kernel makes of
 * labelled and unlabelled patterns. The model is estimated first, which fills the kernel's data
 * structure; then a data file is opened into the test info and both are handed to the classifier.
 * Labelled data give counts of good and bad decisions, unlabelled data a report file and console
 * text. Since one kernel serves a whole test, console, progress and model carry over from call to
 * call.
 */
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include <tests/support/files.h>
#include <tests/support/test_kernel.h>

namespace {

using namespace ombrel;

// The model has to be estimated before either helper is called, because both classify by whatever
// the shared data structure holds at that moment.
class GaussianClassifier : public testing::Test {
 protected:
  /// Good and bad.
  std::pair<int, int> Classify(const std::string& path, int flags = kSilent) {
    // The null subset with size 0 makes the classifier use the features of the model as they are,
    // without a selection.
    test::OpenData(k, info, path);
    EXPECT_EQ(k.ClassifyGaussian(&info, &ds, nullptr, 0, &result, flags), kOk);
    return {result.good, result.bad};
  }

  /// Classifies by the second of two features.
  int ClassifyUnknown(const std::string& values, const char* report) {
    // The header written here has no class sizes, so the status of GetFileParams is not checked;
    // the classifier's own status is what the tests look at.
    platform::SetText(info.fileName, test::WriteFile("u.trn", "#datafile\n#features " + values));
    k.GetFileParams(&info);
    // Indices count from zero, so 1 picks the second feature, the only one of the small model that
    // varies.
    const int subset[] = {1};
    return k.ClassifyGaussianUnknown(&info, &ds, report, subset, 1, kConsoleOutput);
  }

  /// The first feature is constant; the second is N(0, 1) in one class and N(2, 1) in the other.
  void EstimateSmallModel() {
    test::EstimateModel(
        k, test::WriteDataSet("t.trn", {{{5, -1}, {5, 0}, {5, 1}}, {{5, 1}, {5, 2}, {5, 3}}}));
  }

  // Members are built in this order: the folder exists before the kernel, and the kernel before
  // the references into it.
  test::ScratchFolder folder;
  test::TestKernel k;
  TFileInfo& info = k.testInfo;
  TDataStructure& ds = k.dataStructure;
  TClassifierResult result;
};

TEST_F(GaussianClassifier, KnownAnswersAtAnyScale) {
  test::EstimateModel(k, test::Example("wine.trn"));
  EXPECT_EQ(Classify(test::Example("wine.trn")), std::pair(177, 1));

  // Changing the unit must not change a single decision, even where the variances become tiny or
  // huge.
  for (const double scale : {1.0, 1e-5, 1e20}) {
    test::DataSet data = test::ReadDataSet(test::Example("wdbc.trn"));
    test::Scale(data, scale);
    test::EstimateModel(k, test::WriteDataSet("wdbc.trn", data));
    // Reports from earlier work would otherwise be added to the count below.
    k.percentages.clear();
    EXPECT_EQ(Classify("wdbc.trn"), std::pair(555, 14)) << scale;
    // The 555 + 14 = 569 patterns give 114 reports from 0 to 565 in steps of 5, and one more at
    // the end.
    EXPECT_EQ(k.percentages.size(), 115);  // at patterns 0, 5, ..., 565 and at the end
  }
}

TEST_F(GaussianClassifier, ClassesBeyondOneFactorisationAreToldApart) {
  test::DataSet data(6);
  // Class c has mean 100c and its own spread: for c = 2 the patterns are 197 and 203, with
  // variance 18. Differing variances make each class need its own matrix.
  for (int c = 0; c < 6; ++c) data[c] = {{100.0 * c - c - 1}, {100.0 * c + c + 1}};
  test::EstimateModel(k, test::WriteDataSet("six.trn", data));
  EXPECT_EQ(Classify("six.trn"), std::pair(12, 0));
}

TEST_F(GaussianClassifier, TiesAreGoodAndNonNumbersBad) {
  test::EstimateModel(k, test::WriteDataSet("t.trn", {{{-1}, {0}, {1}}, {{1}, {2}, {3}}}));
  // The classes are N(0, 1) and N(2, 1), so the value 1 lies halfway and ties. It occurs once in
  // each class and counts as good both times, while nan and inf count as bad.
  test::WriteFile("x.trn", "#datafile\n#features 1\n#classes 2 2,2\n1 nan 1 inf");
  EXPECT_EQ(Classify("x.trn", kEchoProgress | kPrintProtocol), std::pair(2, 2));
  EXPECT_EQ(result.success, 50);
  EXPECT_EQ(test::WithoutClocks(k.console),
            "Gaussian Classifier :\nclassified file 'x.trn', using structure 'generated', started "
            "on <date>\n\r0%\r25%\r50%\r75%\r100%\rRelative error: 50%    Good: 2    Bad: 2\n"
            "Classification Time: <time>\n\n");
}

TEST_F(GaussianClassifier, RefusesWhatItCannotClassify) {
  EstimateSmallModel();
  const auto classify = [&] { return k.ClassifyGaussian(&info, &ds, nullptr, 0, &result, 0); };
  test::OpenData(k, info, "t.trn");
  // With both features in use, the constant first one makes the covariances singular.
  EXPECT_EQ(classify(), kSingularMatrix);
  // Empty ranges leave nothing to classify, and this is reported in place of the singular matrix.
  info.dstart[0].rangeCount = info.dstart[1].rangeCount = 0;
  EXPECT_EQ(classify(), kBadData);
  test::OpenData(k, info, test::Example("wdbc.trn"));
  EXPECT_EQ(classify(), kModelMismatch);
}

TEST_F(GaussianClassifier, ReportsOnUnlabelledData) {
  EstimateSmallModel();
  // The patterns are (9, 1) and (9, 2); the last 9 is an incomplete pattern and is ignored. Value
  // 1 is one deviation from both means, so both risks are exp(-0.5) = 0.606531 and the tie goes to
  // class 1. Value 2 gives exp(-2) = 0.135335 against 1.
  ASSERT_EQ(ClassifyUnknown("2\n9 1 9 2 9", "report.txt"), kOk);
  EXPECT_EQ(test::WithoutClocks(test::ReadFile("report.txt")),
            "; Gaussian classifier report\n"
            "; classified file: 'u.trn', by structure: 'generated', on <date>\n"
            "; to 2 classes using 1 features\n\n"
            "1. 1\t(0.606531,0.606531)\t1\n2. 2\t(0.135335,1.000000)\t2\n\n"
            "; Classification time <time>\n; Class 1 got 1 patterns\n; Class 2 got 1 patterns\n");
  EXPECT_EQ(test::WithoutClocks(k.console),
            "Gaussian Classifier :\nClassified file 'u.trn', using structure 'generated', started "
            "on <date>\nClassified: 2 patterns.\nClass 1 got 1 patterns.\nClass 2 got 1 patterns.\n"
            "Classification Time: <time>\n\n");
  EXPECT_EQ(k.GetProcessText(), "Pat. 1   Last sel. 1");
}

TEST_F(GaussianClassifier, FailureDestroysNeitherReportNorData) {
  EstimateSmallModel();
  test::WriteFile("report.txt", "old");
  EXPECT_EQ(ClassifyUnknown("2\n9 1 9 x", "report.txt"), kBadData);
  // Here the lone 9 is not even one whole pattern, so there is nothing to report on.
  EXPECT_EQ(ClassifyUnknown("2\n9", "report.txt"), kBadData);
  EXPECT_EQ(ClassifyUnknown("3\n9 1 2", "report.txt"), kModelMismatch);
  EXPECT_EQ(test::ReadFile("report.txt"), "old");

  // The link leads to the data file itself, so writing the report would destroy the input.
  std::filesystem::create_symlink("u.trn", "link");
  EXPECT_EQ(ClassifyUnknown("2\n9 1", "link"), kOverwriteRefused);
  EXPECT_EQ(test::ReadFile("u.trn"), "#datafile\n#features 2\n9 1");
}

TEST_F(GaussianClassifier, RiskIsTheDensityWithoutItsConstant) {
  const double x[] = {2, 1}, mean[] = {1, 1}, cov[] = {2, 1, 1, 2};
  double risk = 0;
  ASSERT_EQ(k.TwoClassRisk(risk, x, mean, cov, 2), kOk);
  // The difference is (1, 0) and the determinant 3, so the quadratic form is 2/3 and the exponent
  // -1/3. The power of 2 pi is left out.
  EXPECT_DOUBLE_EQ(risk, std::exp(-1.0 / 3) / std::sqrt(3));
}

}  // namespace
