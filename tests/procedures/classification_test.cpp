/*
 * Drives the two classification dialogs and checks error boxes, enabled controls, hit counts and
 * report files. After the first test, each one estimates a model from a data set and then works a
 * dialog through a string of steps. Answers to file choices and error boxes are queued on `user`
 * before the step that raises them, so their order must follow that of the steps.
 */
#include <tests/procedures/procedure_test.h>

namespace {

using namespace test;
using testing::HasSubstr;

class Classification : public ProcedureTest {
 protected:
  /// Two classes far apart, of 7 and 4 patterns.
  Classification() {
    WriteFile("data.trn",
              "#datafile\n#features 1\n#classes 2 7 4\n#data\n1 2 3 4 5 6 7\n101 102 103 104\n");
  }

  std::pair<int, int> GoodAndBad() { return {k.classifierResult.good, k.classifierResult.bad}; }
};

TEST_F(Classification, NeedsItsModel) {
  user.ExpectError(
      "Mean vectors and covariance matrices not available.\n"
      "Open a DST file or estimate it from TRN file.");
  Menu("MenuGaussian");
  user.ExpectError(
      "Approximation mixture not available.\n"
      "Open an APX file or apply approximation to a TRN file.");
  Menu("MenuPseudoBayes");
}

TEST_F(Classification, TestsTheChosenPartOfTheChosenFile) {
  OpenAndEstimate("data.trn");
  EXPECT_EQ(Run(kGaussian, ""), "Procedure : Gaussian classification");
  EXPECT_EQ(GoodAndBad(), std::pair(11, 0));
  // The two halves complement each other: the 7 patterns of Class 1 split into 3 here and 4 under
  // optb_1, the 4 of Class 2 into 2 and 2, so 5 and 6 add up to 11.
  Run(kGaussian, "optb_8");
  EXPECT_EQ(GoodAndBad(), std::pair(3 + 2, 0));
  Run(kGaussian, "optb_1");
  EXPECT_EQ(GoodAndBad(), std::pair(4 + 2, 0));

  user.Choose(WriteFile("other.trn", "#datafile\n#features 1\n#classes 2 3 1\n#data\n1 2 99 98\n"));
  // Column 0 is Begin, counted from zero, and column 1 is Count. Class 1 holds 1, 2 and 99, so
  // Begin 1 with Count 2 takes 2 (right) and 99 (wrong). Class 2 has Count 0, so its 98 adds
  // nothing. The blanks around the 2 must not matter.
  Run(kGaussian, "optb_6 cb_1 optb_2 grid_1=0,0,1 grid_1=0,1,_2_ grid_1=1,0,1 grid_1=1,1,0");
  EXPECT_EQ(GoodAndBad(), std::pair(1, 1));
}

TEST_F(Classification, RefusesWrongRangesAndFiles) {
  OpenAndEstimate("data.trn");
  ExpectRefusal(kGaussian, "optb_2 grid_1=0,0,1x", "Wrong 'Begin' value for Class 1");
  ExpectRefusal(kGaussian, "optb_2 grid_1=1,1,-1", "Wrong 'Count' value for Class 2");
  // With the largest int as Begin, adding a positive Count leaves the range of int, yet the
  // interval must still be refused as outside the class.
  ExpectRefusal(kGaussian, "optb_2 grid_1=0,0,2147483647 grid_1=1,1,",
                "Interval outside margins of Class 1");
  ExpectRefusal(kGaussian, "optb_5 checkbox_1", "Wrong Report file.");

  user.Choose(WriteFile("old.txt", ""));
  user.ExpectOverwriteQuestion(gui::Answer::kNo);
  ExpectRefusal(kGaussian, "optb_5 checkbox_1 cb_3", "Wrong Report file.");

  // The kernel complains while cb_1 is pressed, the dialog itself only after OK, because the
  // rejected file leaves nothing to classify.
  user.Choose(Example("wine.trn"));
  ExpectKernelError(ombrel::kModelMismatch);
  ExpectRefusal(kGaussian, "optb_6 cb_1", "No appropriate data available.");
}

TEST_F(Classification, OffersTheCurrentFileOnlyIfItFitsTheModel) {
  OpenAndEstimate("data.trn");
  Open(Example("wine.trn"));
  Visit(kGaussian, [&](QDialog& dialog) {
    const std::string controls = "optb_3 cb_1 optb_7 grid_1 cb_2 cb_3";
    EXPECT_EQ(EnabledOf(dialog, controls), "cb_1");
    user.Choose("data.trn");
    Do(dialog, "cb_1");
    EXPECT_EQ(EnabledOf(dialog, controls), "cb_1 optb_7");
    Do(dialog, "optb_5");
    EXPECT_EQ(EnabledOf(dialog, controls), "cb_2");
    Do(dialog, "optb_4");
    EXPECT_EQ(EnabledOf(dialog, controls), "cb_1");
  });
}

TEST_F(Classification, ReportsOnUnlabelledDataWithEitherModel) {
  OpenAndEstimate("data.trn");
  Run(kApproximation, "updown_3=1");
  WriteFile("unknown.trn", "#datafile\n#features 1\n#data\n3 102 4\n");
  for (const Command& command : {kPseudoBayes, kGaussian}) {
    user.Choose("unknown.trn");
    user.Choose(command.dialog);
    Run(command, "optb_5 cb_2 checkbox_1 cb_3");
  }
  EXPECT_THAT(ReadFile("classifyp.txt"), HasSubstr("Pseudo"));
  EXPECT_THAT(ReadFile("classifyg.txt"), HasSubstr("Gauss"));

  const auto files = folder.Names();
  user.Choose("unknown.trn");
  Run(kPseudoBayes, "optb_5 cb_2");
  EXPECT_EQ(folder.Names(), files);
}

TEST_F(Classification, GridHoldsEveryClass) {
  OpenAndEstimate(WriteDataSet("many.trn", RandomDataSet(1100, 3, 1, 1)));
  ExpectRefusal(kGaussian, "optb_2 grid_1=1099,1,4", "Interval outside margins of Class 1100");
}

TEST_F(Classification, CancelStopsTheLocatingOfClasses) {
  OpenAndEstimate("data.trn");
  std::string large = "#datafile\n#features 1\n#classes 2 20000000 1\n#data\n";
  // The bound is inclusive: 20,000,000 patterns for Class 1 and one more for Class 2, which lies
  // behind all the others.
  for (int pattern = 0; pattern <= 20'000'000; ++pattern) large += "1\n";
  user.Choose(WriteFile("large.trn", large));
  Run(kGaussian, "optb_6 cb_1", CancelAfter(""));
  EXPECT_THAT(Console(), testing::EndsWith("ERROR -1: Process cancelled by user.\n\n"));
}

}  // namespace
