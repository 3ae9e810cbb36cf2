/*
 * Checks what the five search dialogs refuse and with which complaint, which controls a choice
 * enables, and which sizes they start with. Tables of cases feed ExpectRefusal and Visit, and Do
 * works their step strings. Kernel and dialog settings can last from one dialog to the next within
 * a test, so the order of calls matters. The last test calls ReadIndexes directly, without a
 * dialog.
 */
#include <QComboBox>

#include <kelvarin/dialogs/initial_subset.h>
#include <tests/procedures/procedure_test.h>

namespace {

using namespace test;
using MethodDialogs = ProcedureTest;

TEST_F(MethodDialogs, RefuseWrongSettingsWithTheFirstComplaint) {
  OpenAndEstimate(WriteDataSet("wide.trn", RandomDataSet(2, 3, 120, 1)));
  const std::string external = "optb_6 textb_1=x ";
  const std::string differ = "Different sizes of init- and final subsets.";
  // Some rows hold two faults to pin the order of the checks: updown_timem=0 with updown_deltasq=0
  // must name the time limit, not the deltas. Others sit on a limit: L=2 equals the default R of
  // 2, and 0_1_120 has just two usable indexes for a size of 3, since 120 features end at index
  // 119.
  const std::tuple<Command, std::string, std::string> cases[] = {
      {kSequential, "optb_12 updown_3=119", "Wrong subset size interval specified."},
      {kSequential, "optb_6 optb_12 textb_D=118", "Wrong subset size interval specified."},
      {kSequential, "optb_6 textb_D=", "Wrong subset size or dimensionality specified."},
      {kSequential, "optb_6 optb_10 updown_1=1", "Missing External criterion calling sequence."},
      {kSequential, "optb_10 updown_1=1", "Wrong generalization level."},
      {kPlusMinus, "optb_6", "Missing Error rate data file selection."},
      {kPlusMinus, "updown_L=2", "Wrong Plus L or Minus R value."},
      {kPlusMinus, external + "textb_D=2 updown_2=1", "Wrong Plus L or Minus R value."},
      {kFloating, "optb_generalized updown_6=1", "Wrong generalization level."},
      {kOscillating, "optb_fldeltaabs updown_fldeltaa=0", "Wrong internal floating delta."},
      {kOscillating, "checkbox_timelimit updown_timem=0 updown_deltasq=0", "Wrong time limit."},
      {kOscillating, external + "textb_D=70 updown_deltaex=71", "Absolute delta(s) overflow."},
      {kOscillating, "checkbox_percent updown_deltafl=101", "Relative delta(s) overflow."},
      {kOscillating, "updown_deltasq=0", "No positive delta available."},
      {kOscillating, "optb_initset optb_12", "Subset init allowed for single subset search only."},
      {kOscillating, "optb_initset textb_initset=0_1_120 updown_2=3", differ},
      {kOptimal, "optb_16 textb_sensitivity=1,5 optb_9 optb_6", "Wrong sensitivity."},
      {kOptimal, "optb_16 textb_sensitivity=nan", "Wrong sensitivity."},
      {kOptimal, "optb_16 textb_reliability=0", "Wrong reliability."},
      {kOptimal, "optb_16 checkbox_3 textb_actstop=0",
       "Wrong prediction-update-fatigue (positive integer expected)."},
  };
  for (const auto& [command, steps, complaint] : cases) ExpectRefusal(command, steps, complaint);
  // Refused settings must not reach the kernel: the cases typed 118, 2 and 70 into textb_D and a
  // subset into textb_initset.
  EXPECT_EQ(k.dataStructure.features, 120);
  EXPECT_EQ(k.initset.featureset, nullptr);
}

TEST_F(MethodDialogs, EnableWhatTheChoicesNeed) {
  OpenAndEstimate(Example("wine.trn"));
  using Steps = std::vector<std::pair<std::string, std::string>>;
  // Steps add up within one dialog, so each row starts from the state that the row before it left.
  // The expected names stand in the order of `controls`, which EnabledOf keeps.
  const auto follow = [&](const Command& command, const std::string& controls, const Steps& steps) {
    Visit(command, [&](QDialog& dialog) {
      for (const auto& [step, enabled] : steps) {
        Do(dialog, step);
        EXPECT_EQ(EnabledOf(dialog, controls), enabled) << command.dialog << " after " << step;
      }
    });
  };
  follow(kSequential, "combo_2 cb_1 textb_D updown_1 updown_2 updown_4 updown_buf optb_4 cb_Help",
         {{"", "combo_2 updown_2"},
          {"optb_6 optb_10 optb_12 checkbox_1", "cb_1 textb_D updown_1 updown_4 updown_buf"},
          {"optb_1 optb_9 optb_11 checkbox_1", "combo_2 updown_2"}});
  // The last row expects what the first optb_adaptive gave: going over to optb_generalized drops
  // the earlier optb_fl, so optb_fldelta2 is disabled again.
  follow(kFloating, "updown_6 updown_rmax optb_fl optb_fldelta2 updown_fldeltaa updown_7",
         {{"", ""},
          {"optb_adaptive", "updown_rmax optb_fl"},
          {"optb_fl optb_fldeltaabs", "updown_rmax optb_fl optb_fldelta2 updown_fldeltaa"},
          {"optb_fl", "updown_rmax optb_fl optb_fldelta2"},
          {"optb_generalized optb_15", "updown_6 updown_7"},
          {"optb_adaptive optb_16", "updown_rmax optb_fl"}});
  follow(kOscillating, "textb_initset checkbox_repeat updown_repeat updown_times",
         {{"", ""},
          {"optb_initr", "checkbox_repeat updown_repeat"},
          {"checkbox_repeat checkbox_repeat", "checkbox_repeat"},
          {"checkbox_repeat optb_initset checkbox_timelimit", "textb_initset updown_times"}});
  follow(kOptimal, "checkbox_2 optb_2 optb_19 textb_sensitivity checkbox_3 textb_actstop",
         {{"", ""},
          {"optb_9", "checkbox_2"},
          {"optb_14", "optb_2 checkbox_3"},
          {"checkbox_3 optb_16", "optb_2 optb_19 textb_sensitivity checkbox_3 textb_actstop"},
          {"optb_3", "optb_2 optb_19 textb_sensitivity"},
          {"optb_19 optb_17", ""}});
}

TEST_F(MethodDialogs, OpenOnTheModelsSizesAndKeepTheRangeInOrder) {
  OpenAndEstimate(Example("wine.trn"), true);
  Visit(kOptimal, [](QDialog& dialog) {
    EXPECT_EQ(Find(dialog, "infobox").property("plainText"), "Classes : 3\nFeatures : 13");
    EXPECT_EQ(Find<QComboBox>(dialog, "combo_2").count(), 1);
    // Half of the 13 features, rounded down; the last size of a range starts at one less than all
    // of them.
    EXPECT_EQ(Text(dialog, "updown_2"), "6");
    EXPECT_EQ(Text(dialog, "updown_4"), "12");
    Do(dialog, "optb_12 updown_4=3 updown_3=7");
    const auto& last = Find<QSpinBox>(dialog, "updown_4");
    EXPECT_EQ(std::pair(last.value(), last.minimum()), std::pair(8, 8));
    // QSpinBox raises its maximum when it is given a higher minimum. A first size of 12 must
    // therefore not push the minimum of the last size to 13, or the maximum of 12 would be lost.
    Do(dialog, "updown_3=12 updown_3=1");
    EXPECT_EQ(std::pair(last.minimum(), last.maximum()), std::pair(2, 12));
  });
  Run(kSequential, "");
  EXPECT_THAT(Console(), testing::HasSubstr("Criterion code: 2, Multiclass code: 0"));
}

TEST_F(MethodDialogs, WithoutAModelTakeOnlyExternalCriteria) {
  // The first and third refusals take the same steps but differ in complaint: the 8 typed in
  // between is kept, so the third gets past the size check and fails on the criterion.
  ExpectRefusal(kFloating, "", "Wrong subset size or dimensionality specified.");
  ExpectRefusal(kFloating, "optb_6 textb_D=8", "Missing Error rate data file selection.");
  ExpectRefusal(kFloating, "",
                "Only external criteria are allowed without valid DST data available.");
}

TEST(InitialSubset, CountsEachUsableIndexOnce) {
  // Blanks part the words, and a word counts by its leading number: 5\t6 gives 5 and 7,8 gives 7.
  // Numbers outside 0 to 2999 are skipped, but a word without a number, such as x, ends the
  // reading, so the 2 behind it is lost.
  const std::pair<const char*, std::set<int>> cases[] = {
      {"  3 1  2 1", {1, 2, 3}}, {"0 1 x 2", {0, 1}},         {"-1 +4 3000 2999", {4, 2999}},
      {"5\t6 7,8 ", {5, 7}},     {"99999999999999 2 -", {2}}, {"", {}},
  };
  for (const auto& [text, indexes] : cases) EXPECT_EQ(ReadIndexes(text, 3000), indexes) << text;
}

}  // namespace
