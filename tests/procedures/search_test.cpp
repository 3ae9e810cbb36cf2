/*
 * Runs whole searches from the dialogs and checks subset values, enumeration counts, labels, the
 * results table and console text. The criterion comes either from a model estimated from a data
 * set or from a shell script, which gets the subset as ones and zeros in its first argument and
 * leaves a value in class.res. Ticking checkbox_1 sends a run to the table, where a single size
 * fills one cell and a range fills three rows.
 */
#include <tests/procedures/procedure_test.h>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Search = ProcedureTest;

/// Feature i weighs i + 1, and a subset's value is its weight.
constexpr const char* kWeighingProgram = R"sh(
echo "${1#-p=}" | awk '{ for (i = 1; i <= length($0); ++i) s += i * substr($0, i, 1); print s }' \
  > class.res)sh";

TEST_F(Search, FindsTheKnownAnswersThroughEveryDialog) {
  OpenAndEstimate(Example("wdbc.trn"));
  // The counts of the sequential rows can be worked out by hand: with 30 features, forward to size
  // 5 tries 30 + 29 + 28 + 27 + 26 = 140 subsets, and backward down to size 5 tries 30 + 29 + ...
  // + 6 = 450.
  const std::tuple<Command, std::string, double, long> cases[] = {
      {kSequential, "updown_2=5", 3.26339003670, 140},
      {kSequential, "updown_2=5 optb_8", 3.43744177999, 450},
      {kFloating, "updown_2=10", 4.99611555337, 1753},
      {kPlusMinus, "updown_2=10", 4.87027329067, 689},
      {kOscillating, "updown_2=10", 4.99611555337, 311},
      {kFloating, "updown_2=10 optb_adaptive", 4.99611555337, 1784},
      {kOptimal, "updown_2=25", 7.30086732008, 1984},
      {kOptimal, "updown_2=25 optb_16", 7.30086732008, 1260},
      {kOptimal, "updown_2=25 optb_9 checkbox_2 optb_10", 7.30086732008, 1984},
  };
  for (const auto& [command, steps, value, enumerations] : cases) {
    Run(command, steps);
    EXPECT_NEAR(k.resultset.value, value, 1e-9) << command.dialog << " " << steps;
    EXPECT_EQ(k.resultset.enumerations, enumerations) << command.dialog << " " << steps;
  }
  EXPECT_TRUE(ResultsGrid().FilledCells().empty());
}

TEST_F(Search, TabulatesARangeInThreeRowsAndOneSizeInOneCell) {
  OpenAndEstimate(Example("wdbc.trn"));
  Run(kSequential, "optb_12 updown_3=4 updown_4=5 checkbox_1 updown_buf=5");
  EXPECT_THAT(Row(5, 6), testing::MatchesRegex(R"(SFS\|\|\|\|[0-9.]+\|3\.26339\|\|)"));
  EXPECT_EQ(Row(6, 6), "SFS:Times||||<time>|<time>||");
  // Sizes 1 to 3 are outside the range and stay blank, but the count for size 4 includes them: 30
  // + 29 + 28 + 27 = 114.
  EXPECT_EQ(Row(7, 6), "SFS:Enums||||114|140||");

  Run(kSequential, "updown_2=5 optb_8 checkbox_1");
  EXPECT_EQ(Row(0, 6), "|||||3.43744||");
  // Three rows of a label and two sizes make nine cells; the single size adds one, without a
  // label.
  EXPECT_EQ(ResultsGrid().FilledCells().size(), 10);
  EXPECT_THAT(ResultsStatus(), testing::StartsWith("Last change : SBS, row 0, subset size 5,"));
}

TEST_F(Search, NamesEachRunByItsSettings) {
  OpenAndEstimate(WriteDataSet("small.trn", RandomDataSet(2, 30, 6, 1)));
  const std::string bab = "Branch and Bound";
  const std::string recursive = "combo_2=4 ";
  // With combo_2=4 the labels IBBr and FBBr gain their r, but Exhaustive does not. A sensitivity
  // of 0.0001 is raised to 0.001.
  const std::tuple<Command, std::string, std::string, std::string> cases[] = {
      {kSequential, "optb_8 optb_10 updown_1=3", "GSBS(3)",
       "Generalized Sequential Backward Search (3)"},
      {kPlusMinus, "", "+L-R(3,2)", "Plus-L-Minus-R Search (3,2)"},
      {kPlusMinus, "optb_10 updown_L=1", "G+L-R(1,2)", "Generalized Plus-L-Minus-R Search (1,2)"},
      {kFloating, "optb_16", "SFFS#avg", "Sequential Floating Forward Search"},
      {kFloating, "optb_backward optb_generalized optb_15", "GSBFS(2)#d2",
       "Generalized Sequential Floating Backward Search (2)"},
      {kFloating, "optb_adaptive checkbox_percent optb_17", "ASFFS(2%,1%)#max",
       "Adaptive Sequential Floating Forward Search (2%,1%)"},
      {kFloating, "optb_backward optb_adaptive optb_fl updown_b=0", "ASBFS(2,0)#ful",
       "Adaptive Sequential Floating Backward Search (2,0)"},
      {kOscillating,
       "checkbox_percent updown_deltasq=10 updown_deltafl=20 optb_initr checkbox_repeat",
       "OS(10%,20%,0%)#ran5", "Oscillating Search++ (10%,20%,0%)"},
      {kOscillating, "updown_deltaex=1 optb_initf checkbox_timelimit", "OS(2,0,1)#sffs!Lim",
       "Oscillating Search++ (2,0,1)"},
      {kOptimal, recursive + "optb_9", "Exhaustive", "Exhaustive search"},
      {kOptimal, "optb_7", "BB_part", bab},
      {kOptimal, "optb_8", "BBB", bab},
      {kOptimal, "optb_13", "BBB_no_d", bab},
      {kOptimal, "optb_17", "BBB_no_rl", bab},
      {kOptimal, "optb_14 optb_22", "BBPP#ins", bab},
      {kOptimal, "optb_15 textb_sensitivity=2.007 textb_reliability=10 checkbox_3",
       "FBB_part(2.007,10)#avg|fat20", bab},
      {kOptimal, recursive + "optb_16 textb_sensitivity=0.0001", "FBBr(0.001,1)", bab},
      {kOptimal, recursive, "IBBr", bab},
  };
  for (const auto& [command, steps, label, title] : cases) {
    // A range is needed because a single size writes no label. Each run starts at row 0 again, so
    // the label read below is the one just written.
    EXPECT_EQ(Run(command, steps + " optb_12 updown_3=2 updown_4=3 checkbox_1"),
              "Procedure : " + title);
    EXPECT_EQ(ResultsGrid().CellText(0, 1), label);
  }
}

TEST_F(Search, PassesTheChosenMeasureAndRule) {
  OpenAndEstimate(Example("wine.trn"));
  // The position in the list is not the criterion code, so passing the index straight on would
  // fail here.
  for (const auto& [index, code] : {std::pair("1", "4"), {"2", "3"}, {"3", "5"}}) {
    Run(kSequential, std::string("combo_1=4 combo_2=") + index);
    EXPECT_THAT(Console(), HasSubstr(std::string("code: ") + code + ", Multiclass code: 4"));
  }
}

TEST_F(Search, OscillatesFromATypedSubset) {
  OpenAndEstimate(Example("wine.trn"));
  // Index 13 lies outside the 13 features, which run from 0 to 12; the three that are left match
  // the size of 3 and come back sorted.
  Run(kOscillating, "optb_initset textb_initset=12_1_13_2 updown_2=3");
  EXPECT_THAT(FeaturesOf(k.initset), ElementsAre(1, 2, 12));
  EXPECT_EQ(k.GetStopFlag(), ombrel::kFinished);
}

TEST_F(Search, AsksAnExternalProgramAndLeavesTheModelAlone) {
  OpenAndEstimate(Example("wine.trn"));
  user.Choose(WriteScript("my criterion", kWeighingProgram));
  user.Choose("");
  // The typed 16 goes beyond the model's 13 features, so the best pair is 14 and 15, weighing 15 +
  // 16 = 31, while the model must still have 13 afterwards.
  Run(kSequential, "optb_6 cb_1 cb_1 textb_D=16 updown_2=2 checkbox_1");
  EXPECT_THAT(FeaturesOf(k.resultset), ElementsAre(14, 15));
  EXPECT_EQ(Row(0, 2), "||31|");
  EXPECT_EQ(k.dataStructure.features, 13);
}

TEST_F(Search, TabulatesTheTrueMinimumWithEitherConsole) {
  WriteScript("weigh", kWeighingProgram);
  for (const int compact : {0, 1}) {
    k.compactConsole = compact;
    Run(kSequential, "optb_6 textb_1=./weigh textb_D=4 checkbox_2 updown_2=2 checkbox_1");
    // The lightest pair is features 0 and 1, with 1 + 2 = 3. The compact console prints it
    // negated, as -3, but the table has to show 3 in both modes.
    EXPECT_EQ(Row(0, 2), "||3|") << compact;
  }
  EXPECT_THAT(Console(), EndsWith("2, -3, 7, 0 1 \n"));
}

TEST_F(Search, AFailedSizeEndsTheRangeAndKeepsTheEarlierCells) {
  // Writes no result once the subset holds three ones, so sizes 1 and 2 get 7 and size 3 fails.
  // The class.res of an earlier call must not pass for its answer.
  WriteScript("two", "case $1 in *1*1*1*) ;; *) echo 7 > class.res;; esac");
  ExpectKernelError(ombrel::kExternalFailed);
  Run(kSequential, "optb_6 textb_1=./two textb_D=5 optb_12 updown_4=4 checkbox_1");
  EXPECT_EQ(Row(0, 4), "SFS|7|7|||");
}

TEST_F(Search, CancelEndsARangeOfShortSearches) {
  WriteScript("held", "until [ -e go ]; do sleep 0.01; done; echo 7 > class.res");
  Run(kSequential, "optb_6 textb_1=./held textb_D=5 optb_12 updown_4=4 checkbox_1",
      [&](QDialog& progress) {
        // Cancel has to come while the script still waits; with `go` written first, the four short
        // searches could end before it.
        CancelAfter("on file")(progress);
        WriteFile("go", "");
      });
  // This asks for blanks at sizes 2 to 4: the first of the four bars closes the cell of size 1,
  // which may or may not be filled.
  EXPECT_THAT(Row(0, 4), EndsWith("||||"));
  EXPECT_THAT(Console(), EndsWith("ERROR -1: Process cancelled by user.\n\n"));
}

}  // namespace
