/*
 * Tests the dialog that builds a new TRN file from one or two sources by copying, merging classes
 * or appending features. A test describes its input as a list of grid cells, and Run chooses the
 * files, fills the grids, starts the tool and returns the text of the target. Values in the
 * sources spell out where they come from, so the expected data shows directly which patterns and
 * features were taken. Further tests cover large inputs, a source that changes under an open
 * dialog, and the order in which faults are reported.
 */
#include <filesystem>

#include <platform/gui/grid.h>
#include <tests/tools/tool_test.h>

namespace {

using namespace test;
using testing::HasSubstr;

// These are the columns of the class grids. Begin counts patterns from 0, while AppendTo names a
// class of source 1 counted from 1.
enum Column { kBegin, kCount, kAppendTo };

// In a class grid the row is the class, counted from 0. A feature grid uses row 0, and its column
// is the feature. There a positive number selects the feature, whereas 0, a negative number, other
// text or an empty cell deselects it.
struct Cell {
  int grid;  ///< 1 and 2 for the sources' classes, 3 and 4 for their features
  int row;
  int column;
  const char* text;
};
using Cells = std::vector<Cell>;

// Keeps two sources of three classes each. Their class sizes are 2, 1, 2 and 1, 2, 1, so classes
// with the same number differ in size.
class Manipulating : public ToolTest {
 protected:
  static void Fill(QDialog& dialog, const Cells& cells) {
    for (const Cell& cell : cells) {
      Usable<WGrid>(dialog, ("grid_" + std::to_string(cell.grid)).c_str())
          .SetCellText(cell.row, cell.column, cell.text);
    }
  }

  /// The target's text.
  std::string Run(const std::vector<std::string>& sources, const Cells& cells,
                  bool append = false) {
    InManipulation([&](QDialog& dialog) {
      Choose(dialog, "cb_1", sources[0]);
      if (sources.size() > 1) Choose(dialog, "cb_2", sources[1]);
      // The folder's name has a dot and the file's has none, so the tool must still add ".trn" and
      // not take the folder's dot for an extension. Creating a folder that exists does no harm, so
      // Run can be called twice.
      std::filesystem::create_directory("j.doe");
      Choose(dialog, "cb_3", "j.doe/target");
      // The cells have to be filled after the sources are chosen, because choosing a source sets
      // up its grids.
      Fill(dialog, cells);
      if (append) Click(dialog, "checkbox_1");
      ExpectSuccess();
      Click(dialog, "cb_4");
    });
    return ReadFile(target);
  }

  // A value's digits are its source, class, pattern and feature.
  const std::string first =
      Trn("first.trn", "2\n#classes 3 2,1,2\n1111 1112 1121 1122 1211 1212 1311 1312 1321 1322");
  const std::string second =
      Trn("second.trn", "2\n#classes 3 1,2,1\n2111 2112 2211 2212 2221 2222 2311 2312");
  const std::string target = "j.doe/target.trn";
  const std::string startOfBoth =
      "#datafile\n#title Modified: 'T' and 'T'\n\n; This file was generated from '" + first +
      "' and '" + second + "' by ";
};

// Class 2 is dropped by a count of 0, and class 3 keeps one pattern from position 1 on. With
// feature 0 deselected, 1311 1312 1321 1322 comes down to 1322. The range <1,1> means begin and
// count, and the features are listed as flags.
TEST_F(Manipulating, CopiesRangesAndFeatures) {
  EXPECT_EQ(
      Run({first}, {{1, 1, kCount, "0"}, {1, 2, kBegin, "1"}, {1, 2, kCount, "1"}, {3, 0, 0, "x"}}),
      "#datafile\n#title Modified: 'T'\n\n; This file was generated from '" + first +
          "' by copying:\n; - class 1 <0,2>\n; - class 3 <1,1>\n; - source 1 features : 0 1\n\n"
          "#features       1\n#classes        2       2,1\n\n#data\n1112\n1122\n1322\n");
  EXPECT_EQ(Console(),
            "Data File Manipulation started on<date>\n"
            "Locating classes in the data file ... done.\n\n");
  EXPECT_EQ(Kernel().GetStopFlag(), ombrel::kFinished);
}

// The second pattern of source 2's class 2 joins source 1's class 1, which gives 1111, 1121 and
// 2222. Class 1 of source 2 has no AppendTo and becomes a class of its own after those of source
// 1. The sources may select different features as long as the numbers are equal.
TEST_F(Manipulating, MergesClasses) {
  const Cells cells{{1, 1, kCount, "0"}, {2, 1, kAppendTo, "1"}, {2, 1, kBegin, "1"},
                    {2, 1, kCount, "1"}, {2, 2, kCount, "0"},    {3, 0, 1, "0"},
                    {4, 0, 0, ""}};
  EXPECT_THAT(Run({first, second}, cells),
              testing::StartsWith(
                  startOfBoth + "copying:\n"
                                "; - source 1 class 1 <0,2> with appended source 2 class 2 <1,1>\n"
                                "; - source 1 class 3 <0,2>\n; - source 2 class 1 <0,1>\n"
                                "; - source 1 features : 1 0\n; - source 2 features : 0 1\n\n#f"));
  EXPECT_EQ(ReadBack(target), (DataSet{{{1111}, {1121}, {2222}}, {{1311}, {1321}}, {{2112}}}));
}

// Patterns are joined side by side, so paired classes need equal sizes: class 2 of source 1 goes
// with class 3 of source 2, and class 3 with class 2. AppendTo keeps the original class numbers
// although class 1 is dropped. The first joined pattern is 1211, 1212 and 2312.
TEST_F(Manipulating, AppendsFeatures) {
  const Cells cells{{1, 0, kCount, "0"},
                    {2, 0, kCount, "0"},
                    {2, 1, kAppendTo, "3"},
                    {2, 2, kAppendTo, "2"},
                    {4, 0, 0, "0"}};
  EXPECT_THAT(
      Run({first, second}, cells, /*append=*/true),
      testing::StartsWith(startOfBoth + "appending features from:\n"
                                        "; - source 1 class 2 <0,1> and source 2 class 3 <0,1>\n"
                                        "; - source 1 class 3 <0,2> and source 2 class 2 <0,2>\n"));
  EXPECT_EQ(ReadBack(target),
            (DataSet{{{1211, 1212, 2312}}, {{1311, 1312, 2212}, {1321, 1322, 2222}}}));
}

TEST_F(Manipulating, TakesAnyNumberOfClassesAndFeatures) {
  const DataSet manyClasses(600, {{1}});
  Run({WriteDataSet("classes.trn", manyClasses)}, {{1, 599, kCount, "0"}});
  EXPECT_EQ(ReadBack(target), DataSet(599, {{1}}));

  // Otherwise the second run would find the first target and meet the question about overwriting
  // it.
  std::filesystem::remove(target);
  const DataSet manyFeatures{{std::vector<double>(50'002, 1)}};
  // Deselecting feature 50000 leaves 50001 of the 50002. Its flag 0 starts the last line of the
  // list, followed by the 1 of the last feature.
  EXPECT_THAT(Run({WriteDataSet("features.trn", manyFeatures)}, {{3, 0, 50'000, "0"}}),
              HasSubstr(" 1 1\n;    0 1\n\n#features       50001\n"));

  InManipulation([&](QDialog& dialog) {
    // The header claims two billion features but one value follows. This must be reported as bad
    // data and not end in a failed allocation.
    user.Choose(Trn("wild.trn", "2000000000\n#classes 1 1\n0"));
    ExpectRefusal(dialog, "cb_1", "ERROR 12: Bad data.\n");
  });
}

TEST_F(Manipulating, OffersASourceAnewIfItsClassesHaveChanged) {
  InManipulation([&](QDialog& dialog) {
    Choose(dialog, "cb_1", first);
    Choose(dialog, "cb_3", "target");
    // The source goes from three classes to two after it was chosen, so the settings in the grids
    // no longer fit it.
    Trn("first.trn", "2\n#classes 2 1,1\n1 2 3 4");
    ExpectRefusal(dialog, "cb_4",
                  "'" + first + "' has changed. Choose its classes and features again.");
    ExpectSuccess();
    // The refusal has already loaded the new classes into the dialog. A second click without
    // choosing the source again copies both of them whole.
    Click(dialog, "cb_4");
  });
  EXPECT_EQ(ReadBack("target.trn"), (DataSet{{{1, 2}}, {{3, 4}}}));
}

TEST_F(Manipulating, NamesTheFirstFaultOfTheInput) {
  // Many cases hold two faults, and the message must name the one that is checked first. In the
  // second case class 3 of source 1 has two patterns, so a begin of 1 with the preset count of 2
  // runs past its end. That is reported before the empty count in source 2. In the last case the
  // paired classes differ in size, 2 patterns against 1, and the pair of source 2's class 1 is
  // named first.
  const struct {
    Cells cells;
    const char* error;
    bool append = false;
  } cases[] = {
      {{{1, 1, kBegin, "-1"}, {1, 2, kCount, "x"}}, "Source 1: Wrong 'Begin' value for Class 2"},
      {{{1, 2, kBegin, "1"}, {2, 0, kCount, ""}}, "Source 1: Interval outside margins of Class 3"},
      {{{1, 0, kCount, "0"}, {1, 1, kCount, "0"}, {1, 2, kCount, "0"}},
       "Source 1: All classes defined empty."},
      {{{2, 0, kCount, ""}}, "Source 2: Wrong 'Count' value for Class 1"},
      {{{2, 1, kAppendTo, "4"}, {2, 2, kCount, ""}},
       "Source 2: Wrong 'AppendTo' value for Class 2"},
      {{{2, 1, kAppendTo, "0"}}, "Source 2: Wrong 'AppendTo' value for Class 2"},
      {{{1, 0, kCount, "0"}, {2, 1, kAppendTo, "1"}, {2, 1, kCount, "0"}},
       "Source 2: 'AppendTo' points to unused Source 1 Class from Class 2"},
      {{{2, 1, kAppendTo, "1"}, {2, 1, kCount, "0"}},
       "Source 2: 'AppendTo' defined in unused Class 2"},
      {{{2, 0, kAppendTo, "1"}, {2, 2, kAppendTo, "1"}},
       "Source 2: Duplicate 'AppendTo' value in Class 3"},
      {{{2, 0, kCount, "0"},
        {2, 1, kCount, "0"},
        {2, 2, kCount, "0"},
        {3, 0, 0, ""},
        {3, 0, 1, ""}},
       "Source 2: All classes defined empty."},
      {{{3, 0, 0, "0"}, {3, 0, 1, "-1"}}, "Source 1: All features deselected."},
      {{{4, 0, 0, ""}, {4, 0, 1, "no"}}, "Source 2: All features deselected."},
      {{{4, 0, 0, "0"}}, "Number of selected features must be equal in both Sources."},
      {{{2, 0, kAppendTo, "2"}}, "Source 2: No 'AppendTo' setting for active Class 2", true},
      {{{2, 0, kAppendTo, "2"}, {2, 1, kAppendTo, "1"}, {2, 2, kCount, "0"}},
       "Number of used Source 1 classes does not correspond with Source 2 'AppendTo' values.",
       true},
      {{{2, 0, kAppendTo, "3"}, {2, 1, kAppendTo, "2"}, {2, 2, kAppendTo, "1"}},
       "Source 1 Class 3 differs from Source 2 Class 1",
       true},
  };
  InManipulation([&](QDialog& dialog) {
    auto& append = Find<QAbstractButton>(dialog, "checkbox_1");
    // Appending is switched on before a source is chosen, so that the third refusal is about the
    // absent source 2.
    append.setChecked(true);
    ExpectRefusal(dialog, "cb_4", "Source File 1 is to be specified.");
    Choose(dialog, "cb_1", first);
    ExpectRefusal(dialog, "cb_4", "Target File is to be specified.");
    Choose(dialog, "cb_3", "target");
    ExpectRefusal(dialog, "cb_4", "No features to append. No Source 2 available.");

    for (const auto& input : cases) {
      // Choosing both sources anew resets their grids. Without it the cells of one case would stay
      // and change the first fault of the next.
      Choose(dialog, "cb_1", first);
      Choose(dialog, "cb_2", second);
      Fill(dialog, input.cells);
      // This sets the state itself, where a click would toggle what the case before has left.
      append.setChecked(input.append);
      ExpectRefusal(dialog, "cb_4", input.error);
    }
  });
  // A refused run must not create its target, so the folder holds just the two sources.
  EXPECT_THAT(folder.Names(), testing::ElementsAre("first.trn", "second.trn"));
}

}  // namespace
