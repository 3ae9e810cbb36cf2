/*
 * Drives the criterion calculator dialog by its buttons and checks what it prints, reports and
 * writes. The two parsers that turn typed text into feature subsets are tested directly, without a
 * dialog. The dialog tests first open a data file and estimate a model, then click inside a
 * callback, and compare the console once the callback has returned. Most of them use the small
 * kData, whose constant second feature makes a criterion fail.
 */
#include <QComboBox>

#include <kelvarin/tools/files/calculator.h>
#include <tests/tools/tool_test.h>

namespace {

using namespace test;
using testing::HasSubstr;
using Calculator = ToolTest;
using Subset = std::vector<int>;

// The second feature is constant. The others have variance 1, and their means differ by 4 and 2.
const DataSet kData{{{0, 7, 0}, {1, 7, 2}, {2, 7, 1}}, {{4, 7, 2}, {5, 7, 4}, {6, 7, 3}}};

void Select(QDialog& dialog, const char* combo, const char* item) {
  Usable<QComboBox>(dialog, combo).setCurrentText(item);
}

TEST(TypedSubsets, AreReadAsIndexesOrAsAMask) {
  // With 5 features the valid indexes are 0 to 4. The result is sorted and free of duplicates, and
  // numbers out of range are skipped, even one too large for an int. Text that is not a whole
  // number ends the reading, so "0 1,2 3" gives just 0.
  const std::pair<const char*, Subset> indexes[] = {
      {"3 1 3 -2 7", {1, 3}}, {"1 2 x 3", {1, 2}}, {"  +4   99999999999 0 ", {0, 4}},
      {"0 1,2 3", {0}},       {"5", {}},           {"", {}}};
  for (const auto& [text, subset] : indexes)
    EXPECT_EQ(tools::ParseIndexes(text, 5), subset) << text;
  // Blanks and tabs take no position in a mask, and a character other than '0' selects its
  // position. The ž counts as one position although it takes several bytes in UTF-8: "0ž7 0"
  // selects 1 and 2.
  for (const char* text : {"0 1\t1", "011", "0ž7 0"}) {
    EXPECT_EQ(tools::ParseMask(text), (Subset{1, 2})) << text;
  }
  EXPECT_EQ(tools::ParseIndexes("2500", 3000), Subset{2500});
  EXPECT_EQ(tools::ParseMask(std::string(2500, '0') + '1'), Subset{2500});
}

TEST_F(Calculator, PrintsTheValuesOfSubsets) {
  user.ExpectError("No data available. Open a DST file first.");
  Menu("MenuCriterionValueCalculator");

  OpenAndEstimate(WriteDataSet("data.trn", kData));
  InCalculator([&](QDialog& dialog) {
    Click(dialog, "cb_2");
    Click(dialog, "cb_list");
    Click(dialog, "cb_4");
    Type(dialog, "textb_1", "2");
    // Feature 2 is already typed, so the list adds 0 and then 1 to it. In both classes features 0
    // and 2 have covariance 0.5, which gives (16 + 4 - 8) / 0.75 = 16 for mean differences of 4
    // and 2.
    Select(dialog, "combo_1", "Divergence");
    Click(dialog, "cb_list");

    Kernel().binaryIndexes = 1;
    Click(dialog, "checkbox_1");
    // The mask selects indexes 0 and 3, but the data has three features. The line therefore counts
    // 2 features, prints N/A as the value and shows the mask 100. The long run of blanks must not
    // cut the text short.
    Type(dialog, "textb_1", std::string(40000, ' ') + "1001");
    Click(dialog, "cb_2");
    EXPECT_EQ(Text(dialog, "label_1"), "Done.");
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  // Alone, feature 0 gives 4 * 4 / 8 = 2 and feature 2 gives 2 * 2 / 8 = 0.5. The full set
  // includes the constant feature and prints -5e+300, where a subset prints N/A.
  EXPECT_EQ(Console(),
            "Criterion Calculator start: (on file 'generated')\n"
            "Criterion (1) value: 0, on 0 features: \n"
            "List with singles:\n"
            "Criterion (1) value: 2, on 1 features: 0 \n"
            "Criterion (1) value: N/A, on 1 features: 1 \n"
            "Criterion (1) value: 0.5, on 1 features: 2 \n"
            "List end.\n"
            "Criterion (1) value: -5e+300, on the Full set.\n"
            "List with singles:\n"
            "Criterion (4) value: 16, on 2 features: 0 2 \n"
            "Criterion (4) value: N/A, on 2 features: 1 2 \n"
            "List end.\n"
            "Criterion (4) value: N/A, on 2 features: 100\n"
            "Criterion Calculator end.\n");
}

TEST_F(Calculator, AppliesTheChosenMulticlassRule) {
  OpenAndEstimate(Example("wine.trn"));
  InCalculator([](QDialog& dialog) {
    Select(dialog, "combo_2", "max. lowest");
    Click(dialog, "cb_4");
  });
  EXPECT_THAT(Console(), testing::EndsWith("Criterion (1) value: 4.28469, on the Full set.\n"));
}

TEST_F(Calculator, ReportsFailuresAndListsOnAfterThem) {
  const std::string singular = "ERROR 23: Singular matrix.\n";
  // A model with one common covariance does not suit the criterion chosen at the start, so each
  // button refuses until another criterion is selected.
  OpenAndEstimate(WriteDataSet("data.trn", kData), /*commonCovariance=*/true);
  Kernel().stopOnCriterionErrors = 1;
  InCalculator([&](QDialog& dialog) {
    for (const char* button : {"cb_2", "cb_list", "cb_3", "cb_4"}) {
      ExpectRefusal(dialog, button, "Criterion unusable with this covariance information.");
    }
    // Feature 1 fails, but feature 2 after it succeeds, and the label ends as "Done.". With "0 2"
    // typed, feature 1 is the one left to add, so the list ends with a failure and "Error.".
    Select(dialog, "combo_1", "Mahalanobis");
    ExpectRefusal(dialog, "cb_list", singular);
    EXPECT_EQ(Text(dialog, "label_1"), "Done.");
    Type(dialog, "textb_1", "0 2");
    ExpectRefusal(dialog, "cb_list", singular);
    EXPECT_EQ(Text(dialog, "label_1"), "Error.");
  });
  EXPECT_THAT(Console(),
              HasSubstr(singular + "Criterion (2) value: 4, on 1 features: 2 \nList end."));
}

TEST_F(Calculator, RemovesUnusableFeatures) {
  const std::string source = WriteDataSet(folder.Path("data.trn"), kData);
  OpenAndEstimate(source);
  InCalculator([&](QDialog& dialog) {
    Select(dialog, "combo_2", "average");
    // An empty name stands for a cancelled file choice. The dialog must stay open after it, or the
    // next click could not work.
    Choose(dialog, "cb_3", "");
    Choose(dialog, "cb_3", "clean");
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(
      ReadFile("clean.trn"),
      "#datafile\n#title Modified: 'no title'\n\n; This file was generated from '" + source +
          "' by removing unusable features.\n"
          "; (i.e. features yielding errorous criterion value even if evaluated separately.)\n"
          "; Criterion: 1, multiclass rule: 1\n\n"
          "; Original indexes of selected features:\n;   0 2 \n\n"
          "#features       2\n#classes        2       3,3\n\n#data\n"
          "0\n0\n1\n2\n2\n1\n\n4\n2\n5\n4\n6\n3\n\n");
  EXPECT_THAT(Console(), testing::EndsWith("TRN file '" + source +
                                           "' unusable features removal process started on <date>\n"
                                           "Usable features: 2 out of 3.\n"));

  // Opening alone gives no model, so the removal is refused until an estimate follows.
  Open("clean.trn");
  InCalculator([&](QDialog& dialog) {
    ExpectRefusal(dialog, "cb_3",
                  "No valid data available. Open a TRN (source of the current DST) file first.");
  });
  // Both ways to have nothing to save: clean.trn has no unusable feature left, and flat.trn has
  // one pattern per class, so its single feature has no variance and the new set would be empty.
  for (const std::string& path :
       {folder.Path("clean.trn"), Trn("flat.trn", "1\n#classes 2 1,1\n0 1")}) {
    OpenAndEstimate(path);
    InCalculator([&](QDialog& dialog) {
      user.Choose("again");
      ExpectRefusal(dialog, "cb_3", "Nothing to save. (The new set is either unchanged or empty).");
    });
  }
}

TEST_F(Calculator, BreaksALongListOfUsableFeatures) {
  DataSet data = RandomDataSet(2, 3, 451, 1);
  // A feature that is constant in one class is already unusable. Features 0 to 449 remain, and
  // their list breaks after each 200 indexes: 0 to 199, 200 to 399, 400 to 449.
  for (auto& pattern : data[0]) pattern[450] = 1;
  OpenAndEstimate(WriteDataSet("data.trn", data));
  InCalculator([&](QDialog& dialog) { Choose(dialog, "cb_3", "clean"); });
  EXPECT_THAT(ReadFile("clean.trn"),
              testing::AllOf(HasSubstr(" 199 \n;   200 "), HasSubstr(" 399 \n;   400 "),
                             HasSubstr(" 449 \n\n#features       450\n")));
}

}  // namespace
