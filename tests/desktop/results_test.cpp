/*
 * Drives the results window through its controls and compares its cells, status bar, console and
 * saved file. Prompts are answered by the scripted user, so an answer has to be queued before the
 * click that raises its prompt. The last test needs no window and checks how GatherSeries turns
 * table rows into graph series.
 */
#include <QStatusBar>
#include <gmock/gmock.h>

#include <kelvarin/windows/graph_series.h>
#include <kelvarin/windows/results.h>
#include <tests/gui_support/gui_test.h>

namespace {

using namespace test;
using testing::ElementsAre;

class ResultsTable : public GuiTest {
 protected:
  void Load(const std::string& content, bool faulty = false) {
    user.Choose(WriteFile("in.rst", content));
    if (faulty) user.ExpectError("Error Opening Result Table File");
    Click(table, "cb_l");
  }

  std::string Status() {
    return Find<QStatusBar>(table, "statusBar").currentMessage().toStdString();
  }

  // Both references are bound after the base constructor has run form.Create(), so the window and
  // its grid exist by then.
  Results& table = form.ResultsWindow();
  WGrid& grid = ResultsGrid();
};

TEST_F(ResultsTable, KnowsItsExtent) {
  table.SetCell(2, 7, "a");
  table.SetCell(5, 1, "b");
  // Row 100 and column 1001 lie beyond the table, so these two texts do not move the extent.
  table.SetCell(100, 1, "outside");
  table.SetCell(1, 1001, "outside");
  EXPECT_EQ(Status(), "MaxX: 7, MaxY: 5");
  table.SetStatusText("Last change");
  // Only the cell at row 5, column 1 is left, so MaxX shrinks from 7 to 1 and MaxY stays 5.
  table.SetCell(2, 7, "");
  EXPECT_EQ(Status(), "Last change, (MaxX: 1, MaxY: 5)");

  Click(table, "cb_c");
  EXPECT_EQ(Status(), "");
  user.ExpectError("Nothing to save.");
  Click(table, "cb_s");
}

TEST_F(ResultsTable, ComesBackFromItsFileWithBlanksInCells) {
  Type(table, "textb_1", "Runs,1");
  table.SetCell(0, 1, "my first run");
  table.SetCell(2, 2, "0.5");
  const WGrid::Cells cells = grid.FilledCells();
  user.Choose("out");
  Click(table, "cb_s");
  Settle();
  // Each row is written out to the widest column, and the blank row 1 is kept so that later rows
  // hold their numbers.
  EXPECT_EQ(WithoutClocks(ReadFile("out.rst")),
            "#results\n#title\tRuns,1\n\n; saved on: <date>\n\n#table\n"
            "empty\tmy first run\tempty\tend\nempty\tempty\tempty\tend\nempty\tempty\t0.5\tend\n");
  EXPECT_THAT(Console(), testing::EndsWith("Results Table saved to '" + folder.Path("out.rst") +
                                           "' <date>\n\n"));

  // Loading has to remove this cell and reset the unsaved mark.
  table.SetCell(9, 9, "later");
  EXPECT_TRUE(table.HasUnsavedCells());
  Load(ReadFile("out.rst"));
  EXPECT_EQ(grid.FilledCells(), cells);
  // The file holds the comma, and reading turns it into a blank.
  EXPECT_EQ(Text(table, "textb_1"), "Runs 1");
  EXPECT_FALSE(table.HasUnsavedCells());

  // Without tabs, blanks separate the cells. A row ends at "end" and not at the line break, so "c"
  // lands in row 1, column 1.
  Load("#results\r\n#table\r\na b\r\nend empty c");
  EXPECT_EQ(grid.FilledCells(), (WGrid::Cells{{{0, 0}, "a"}, {{0, 1}, "b"}, {{1, 1}, "c"}}));
}

TEST_F(ResultsTable, FaultyFileLeavesTheTable) {
  std::string tooLong = "#results\n#table\n";
  std::string tooWide = tooLong;
  for (int row = 0; row < 101; ++row) tooLong += "1\tend\n";
  for (int column = 0; column < 1002; ++column) tooWide += "1 ";
  table.SetCell(0, 0, "mine");
  for (const std::string& content :
       {tooLong, tooWide, {"#title a\n"}, {"#results\n#results\n"}, {"#results\ntext\n"}}) {
    Load(content, true);
    EXPECT_EQ(grid.FilledCells(), (WGrid::Cells{{{0, 0}, "mine"}}));
  }
}

TEST_F(ResultsTable, TakesTypingAndDeleting) {
  Menu("MenuResults");
  grid.setCurrentIndex(grid.model()->index(1, 0));
  QTest::keyClicks(&grid, "7");
  EXPECT_TRUE(table.HasUnsavedCells());
  EXPECT_EQ(grid.CellText(1, 0), "7");
  QTest::keyClick(&grid, Qt::Key_Delete);
  EXPECT_EQ(table.MaxY, -1);
}

TEST(GraphSeries, AreTheOrderedRowsWithTimesInSeconds) {
  // The first cell gives order and style: "3:2:1:12" sorts before "5:2" and yields the style 1, 0,
  // 11, each number less one. The incomplete style of "5:2" gives -1 throughout. 01:02:03.04
  // becomes 3600 + 120 + 3.04 = 3723.04, while text that is no time stays as it is.
  const FDXGraph graph = GatherSeries({"Title",
                                       {{{0, 0}, "5:2"},
                                        {{0, 2}, "01:02:03.04"},
                                        {{0, 3}, "ab:cd:ef.gh"},
                                        {{1, 0}, "3:2:1:12"},
                                        {{1, 1}, "SFS"},
                                        {{1, 3}, "100:00:01.00"},
                                        {{2, 0}, "3"},
                                        {{3, 0}, "0"},
                                        {{4, 0}, "10000"},
                                        {{5, 0}, "x"}}});
  ASSERT_EQ(graph.seriesCount, 2);
  EXPECT_THAT(graph.series[0], ElementsAre("SFS", "", "360001"));
  EXPECT_THAT(graph.seriesStyle[0], ElementsAre(1, 0, 11));
  EXPECT_THAT(graph.series[1], ElementsAre("Line 0", "3723.04", "ab:cd:ef.gh"));
  EXPECT_THAT(graph.seriesStyle[1], ElementsAre(-1, -1, -1));

  ResultTable many;
  for (int row = 0; row < 12; ++row) many.cells[{row, 0}] = std::to_string(20 - row);
  EXPECT_THAT(GatherSeries(many).series[8], ElementsAre("Line 3"));
}

}  // namespace
