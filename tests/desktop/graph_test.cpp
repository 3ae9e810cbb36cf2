/*
 * Checks how graphs are drawn, shown and exported. The drawing tests hand the drawing code a
 * canvas that merely records, so pixel positions can be compared directly. The dialog tests open
 * the graph from the results window and read its range boxes. The exported picture is converted by
 * an external program, whose output is then searched.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include <kelvarin/windows/mixture_drawing.h>
#include <kelvarin/windows/series_drawing.h>
#include <platform/core/process.h>
#include <platform/gui/grid.h>
#include <tests/gui_support/gui_test.h>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using Line = std::vector<WPoint>;

/// Keeps the dashed lines, which only a series draws, and the ellipses.
struct RecordingCanvas : WCanvas {
  void DrawLines(const WPen& pen, std::initializer_list<WPoint> points) override {
    if (pen.style == WPen::kDashed) dashed.emplace_back(points);
  }
  void DrawRectangle(const WPen&, WBrush, const WRect&) override {}
  void DrawEllipse(const WPen&, WBrush, const WRect& box) override { ellipses.push_back(box); }
  void DrawText(WColor, WPoint, std::string_view) override {}
  WPoint TextExtent(std::string_view) const override { return {}; }
  void SetClip(std::optional<WRect>) override {}

  std::vector<Line> dashed;
  std::vector<WRect> ellipses;
};

TEST(SeriesDrawing, BreaksAtGapsAndCutsWhatLiesFarOutside) {
  FDXGraph graph;
  graph.seriesCount = 1;
  graph.series[0] = {"name", "0", "2.5", "nan", "10", "1e300"};
  graph.seriesStyle[0][FDXGraph::kPenStyle] = 4;
  RecordingCanvas canvas;
  // Margins of 12 leave 400 by 100 pixels for x from 1 to 5 and y from 0 to 10, so 2.5 at x = 2
  // lies at (112, 112 - 25). The nan at x = 3 ends the first line. The huge last value makes the
  // second one practically vertical, and it is cut at y = -12.
  DrawPlot(canvas, graph, {1, 5, 0, 10}, {0, 0, 424, 124});
  EXPECT_THAT(canvas.dashed, ElementsAre(Line{{12, 112}, {112, 87}}, Line{{312, 12}, {312, -12}}));
}

TEST(MixtureDrawing, MapsDataIntoTheMargins) {
  const MixtureDrawing drawing({0, 0, 224, 124}, {0, 10}, {0, 10});
  EXPECT_EQ(drawing.PixelOf(0, 0), (WPoint{12, 112}));
  EXPECT_EQ(drawing.PixelOf(10, 10), (WPoint{212, 12}));
  RecordingCanvas canvas;
  drawing.DrawComponent(canvas, 5, 5, 1, 2, {0, false});
  drawing.DrawComponent(canvas, 5, 5, INFINITY, 2, {0, false});
  drawing.DrawPattern(canvas, NAN, 5, {0, false});
  // At 20 pixels per unit across and 10 down, the radii 1 and 2 both become 20 around the centre
  // (112, 62). The infinite radius and the nan position add no ellipse.
  EXPECT_THAT(canvas.ellipses, ElementsAre(WRect{92, 42, 40, 40}));

  // Ranges of zero width map to the middle instead of dividing by zero.
  EXPECT_EQ(MixtureDrawing({0, 0, 224, 124}, {3, 3}, {0, 0}).PixelOf(3, 0), (WPoint{112, 62}));
}

class ResultsGraph : public GuiTest {
 protected:
  void ShowGraph(std::function<void(QDialog&)> work) {
    user.InDialog("Graph", std::move(work));
    Click(ResultsWindow(), "cb_graph");
  }

  static std::vector<std::string> Ranges(const QDialog& dialog) {
    return {Text(dialog, "textb_1"), Text(dialog, "textb_2"), Text(dialog, "textb_3"),
            Text(dialog, "textb_4")};
  }
};

TEST_F(ResultsGraph, WithoutValuesHasNothingToExport) {
  ShowGraph([&](QDialog& dialog) {
    EXPECT_THAT(Ranges(dialog), ElementsAre("0", "1", "1", "0"));
    user.ExpectError("Nothing to save.");
    Click(dialog, "cb_emf");
  });
}

TEST_F(ResultsGraph, ExportIsReadByAnIndependentReader) {
  ResultsGrid().ReplaceCells(
      {{{0, 0}, "1"}, {{0, 1}, "Větev"}, {{0, 3}, "1.2345"}, {{0, 4}, "20"}, {{0, 5}, "inf"}});
  Type(ResultsWindow(), "textb_1", "Runs");
  ShowGraph([&](QDialog& dialog) {
    const DecimalComma locale;
    // The values 1.2345 and 20 span 1.23 to 20 and the positions 2 to 3; inf widens neither range.
    EXPECT_THAT(Ranges(dialog), ElementsAre("20", "1.23", "2", "3"));
    user.Choose("picture");
    user.Expect("Info", "Graph exported successfully.");
    Click(dialog, "cb_emf");

    // These extreme ranges, from almost no height to one near the largest double, just have to be
    // drawn without failing.
    Type(dialog, "textb_4", "2147483647");
    for (const char* top : {"1.2300000000001", "1.7e308", "nan"}) {
      Type(dialog, "textb_1", top);
      dialog.repaint();
    }
  });

  ASSERT_TRUE(WProcess().Create({"emf2svg-conv", "-i", "picture.emf", "-o", "picture.svg"}));
  const std::string svg = ReadFile("picture.svg");
  for (const char* text : {"[Runs]", "[Větev]", "[1.23]", "[20]", "#D01020"}) {
    EXPECT_THAT(svg, HasSubstr(text));
  }
  // From the bottom left to the top right of the plot's inner rectangle.
  EXPECT_THAT(svg, testing::ContainsRegex("M 83\\.0+,396\\.0+ +L 627\\.0+,43\\.0+"));
}

}  // namespace
