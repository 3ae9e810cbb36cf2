/*
 * Drives the approximation procedure through its dialogs as a user would, and checks the results
 * grid, the label of the current mixture, the console and the files left in the scratch folder.
 * Settings are strings of steps that name a control and, where needed, a value. Expected messages
 * and handlers for nested dialogs are set up before the step that brings them up. Several tests
 * follow with a pseudo-Bayes classification, which shows whether the mixture in memory is really
 * the one reported.
 */
#include <tests/procedures/procedure_test.h>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Approximation : public ProcedureTest {
 protected:
  /// A copy, since an investigation writes its report beside the file.
  void OpenWine() { Open(WriteFile("wine.trn", ReadFile(Example("wine.trn")))); }

  /// Does `steps` and OK in the dialog for the test file, which the approximation dialog opens.
  void Investigate(const std::string& settings, const std::string& steps = "",
                   const std::function<void(QDialog&)>& whileRunning = {}) {
    // `settings` go to the approximation dialog and `steps` to the dialog for the test file, which
    // choosing optb_12 opens. Both handlers have to be in place before `Do` starts, as the nested
    // dialogs appear while it runs.
    Visit(kApproximation, [&](QDialog& dialog) {
      user.InDialog("classifyp", [&](QDialog& testFile) {
        EXPECT_FALSE(IsEnabled(testFile, "optb_5"));
        Do(testFile, steps + " cb_OK");
      });
      user.InDialog("Progress", whileRunning);
      Do(dialog, "optb_12 " + settings + " cb_OK");
    });
  }

  std::string Label() { return Text(form, "label_APX"); }
};

TEST_F(Approximation, FitsAndClassifiesAsKnown) {
  Open(Example("wdbc.trn"));
  const std::tuple<std::string, std::vector<int>, std::string, int> cases[] = {
      {"", {3, 13, 20, 22, 23}, "2.330512", 519},
      {"optb_6", {10, 12, 13, 22, 23}, "1.952884", 521},
      {"optb_10", {2, 3, 13, 22, 23}, "2.193591", 514},
  };
  std::string title;
  for (const auto& [steps, features, value, good] : cases) {
    // updown_2 sets the number of features and updown_buf the row of the grid that takes the
    // result. `title` keeps its value after the loop, so the checks below apply to the last case,
    // Divergence.
    title = Run(kApproximation, steps + " updown_2=5 checkbox_2 updown_buf=4");
    EXPECT_EQ(FeaturesOf(k.resultset), features);
    EXPECT_EQ(Row(4, 5), "|||||" + value + "|");
    EXPECT_EQ(Run(kPseudoBayes, ""), "Procedure : Pseudo-Bayes classification");
    EXPECT_EQ(k.classifierResult.good, good);
  }
  EXPECT_EQ(title, "Procedure : Divergence (components 2, features 5, epsilon 0.5)");
  EXPECT_THAT(ResultsStatus(), StartsWith("Last change : Diverg., row 4, subset size 5,"));
  EXPECT_THAT(Label(), StartsWith("APX: 'generated', components: 2"));
  EXPECT_THAT(Label(), HasSubstr("\"Generated from /"));
}

TEST_F(Approximation, RefusesWrongSettings) {
  user.ExpectError("No data available. Open a TRN file first.");
  Menu("MenuApproximationMethods");

  OpenWine();
  // Two settings are wrong here, and the one about the method is reported first.
  ExpectRefusal(kApproximation, "optb_10 textb_1=0",
                "The Divergence method can be used with 2-class data only.");
  ExpectRefusal(kApproximation, "textb_1=0", "Wrong convergence limit.");
  ExpectRefusal(kApproximation, "optb_2 grid_1=2,0,1", "Interval outside margins of Class 3");
  // Choosing optb_12 twice opens the dialog for the test file twice. The second is closed without
  // OK, so the file accepted in the first no longer counts.
  Visit(kApproximation, [&](QDialog& dialog) {
    user.InDialog("classifyp", [](QDialog& testFile) { Do(testFile, "cb_OK"); });
    user.InDialog("classifyp", [](QDialog& testFile) { testFile.close(); });
    user.ExpectError("Missing test data file for Investigation.");
    Do(dialog, "optb_12 optb_12 updown_6=7 cb_OK");
    // Raising the lower component count to 7 took the upper one with it, so the range cannot be
    // reversed.
    EXPECT_EQ(Text(dialog, "updown_7"), "7");
  });

  // The dialog reads the file again. If that fails, the data counts as closed and its label is
  // emptied.
  std::filesystem::remove("wine.trn");
  ExpectKernelError(ombrel::kCannotOpenFile);
  ExpectRefusal(kApproximation, "", "No data available. Open a TRN file first.");
  EXPECT_EQ(Text(form, "label_TRN"), "TRN: ");
}

TEST_F(Approximation, OffersTheSizesOfTheFileAsItIsNow) {
  OpenWine();
  // The file changes after it was opened, and the limits have to follow the new 5 features, as
  // sizes taken from the old header would be out of range.
  WriteFile("wine.trn",
            "#datafile\n#features 5\n#classes 2 2,2\n#data\n"
            "1 2 3 4 5\n2 3 4 5 6\n3 4 5 6 7\n4 5 6 7 9\n");
  Visit(kApproximation, [](QDialog& dialog) {
    for (const char* upDown : {"updown_2", "updown_4", "updown_5"}) {
      const auto& size = Find<QSpinBox>(dialog, upDown);
      EXPECT_EQ(std::pair(size.minimum(), size.maximum()), std::pair(1, 5)) << upDown;
    }
    EXPECT_EQ(Text(dialog, "updown_5"), "5");
  });
}

TEST_F(Approximation, DrawsTheChosenAxesAndCanBeCancelledThere) {
  OpenWine();
  Run(kApproximation, "");
  Visit(kApproximation, [&](QDialog& dialog) {
    user.InDialog("AGraphSelect", [](QDialog& axes) { Do(axes, "combo_1=6 combo_2=9 cb_1"); });
    // The second request for axes comes when the first choice has been drawn, so the graph can be
    // checked here. Entry 6 of the list is feature 7, as the list counts from 0.
    user.InDialog("AGraphSelect", [&](QDialog& axes) {
      EXPECT_EQ(Text(GraphWindow(), "label_2"), "7");
      Click(*axes.parentWidget(), "cb_1");
    });
    Do(dialog, "checkbox_1 cb_OK");
  });
  EXPECT_THAT(Console(), EndsWith("ERROR -1: Process cancelled by user.\n\n"));
  // The mixture of the first run is gone too, since the cancelled fit had already begun to replace
  // it. A failure before the fit, as in the next test, leaves it alone.
  EXPECT_EQ(Label(), "APX: ");
}

TEST_F(Approximation, FailureBeforeTheFitLeavesTheOldMixtureUsable) {
  OpenWine();
  Run(kApproximation, "updown_2=5");
  const std::string label = Label();
  const std::string wine = ReadFile("wine.trn");
  // Half a file holds fewer values than its header promises, so reading fails before the old
  // mixture is touched.
  WriteFile("wine.trn", wine.substr(0, wine.size() / 2));
  ExpectKernelError(ombrel::kBadData);
  Run(kApproximation, "updown_3=9");
  EXPECT_EQ(Label(), label);

  WriteFile("wine.trn", wine);
  // With the file restored, the kept mixture must still classify; an unchanged label alone would
  // not prove that.
  Run(kPseudoBayes, "");
  EXPECT_EQ(k.classifierResult.good, 171);
}

TEST_F(Approximation, InvestigationKeepsTheBestMixtureUnsaved) {
  OpenWine();
  Investigate("optb_6 updown_4=4 updown_5=5 updown_6=1 updown_7=2 checkbox_2 updown_buf=3");
  EXPECT_THAT(Row(3, 6), StartsWith("Aprox.(c1)||||"));
  // Each component count takes two rows, errors and then times, so from row 3 on the counts 1 and
  // 2 have their errors in rows 3 and 5. The value 2.247191 is 4 wrong of 178 patterns.
  EXPECT_THAT(Row(5, 6), testing::AllOf(StartsWith("Aprox.(c2)||||"), EndsWith("|2.247191||")));
  EXPECT_EQ(Row(6, 6), "+times||||<time>|<time>||");
  EXPECT_THAT(ResultsStatus(), StartsWith("Last change : Aprox., row 5, subset size 5,"));
  EXPECT_THAT(Console(), EndsWith("results saved to '" + folder.Path("wine.inv") + "'.\n\n"));
  EXPECT_THAT(folder.Names(), ElementsAre("wine.inv", "wine.trn"));
  EXPECT_THAT(Label(), StartsWith("APX: 'generated'"));

  // The smallest error of the four steps must come back when the mixture in memory classifies the
  // same data, which shows that the best one was kept and not the last. In the grid, subset size 4
  // stands in column 5.
  double least = 100;
  for (const int row : {3, 5}) {
    for (const int size : {4, 5}) {
      least = std::min(least, std::stod(ResultsGrid().CellText(row, size + 1)));
    }
  }
  Run(kPseudoBayes, "");
  EXPECT_NEAR(100 - k.classifierResult.success, least, 1e-6);

  // The question on leaving shows that the mixture still counts as unsaved.
  user.Expect("Exit", "Approximation structure (APX) was not saved. Should it be saved now ?",
              gui::Answer::kCancel);
  Menu("MenuExit");
}

TEST_F(Approximation, InvestigationNeverTakesAnOlderTemporaryFileForItsResult) {
  const std::string header = "#datafile\n#features 1\n#classes 2 3 3\n#data\n";
  Open(WriteFile("data.trn", header + "1 2 3 101 102 103\n"));
  Run(kApproximation, "");
  // Plants a valid model under the name of the temporary file. If the investigation loaded that,
  // it would pass off an old mixture as its result.
  platform::SetText(k.apx.fileName, "tempapx.tmp");
  ASSERT_EQ(k.SaveAPXData(&k.apx, 1), ombrel::kOk);

  // The classes are swapped, so every pattern is wrong and no step gets below 100 %. The run ends
  // with an error, the planted file is gone, and the label still shows a mixture.
  user.Choose(WriteFile("swapped.trn", header + "101 102 103 1 2 3\n"));
  ExpectKernelError(ombrel::kCannotOpenFile);
  Investigate("updown_6=1 updown_7=1", "optb_6 cb_1");
  EXPECT_THAT(ReadFile("data.inv"), HasSubstr("-1 features, -1 components, rel.error=100"));
  EXPECT_THAT(folder.Names(), ElementsAre("data.inv", "data.trn", "swapped.trn"));
  EXPECT_THAT(Label(), StartsWith("APX: 'generated', components: 1"));
}

TEST_F(Approximation, CancelledInvestigationLeavesOnlyItsReport) {
  OpenWine();
  // The high component count leaves plenty of work when the cancel comes. By then the step with
  // one feature is done, yet no temporary model may stay behind.
  Investigate("updown_7=99", "", CancelAfter("FEATURES: 2,"));
  EXPECT_THAT(Console(), EndsWith("ERROR -1: Process cancelled by user.\n\n"));
  EXPECT_THAT(folder.Names(), ElementsAre("wine.inv", "wine.trn"));
}

}  // namespace
