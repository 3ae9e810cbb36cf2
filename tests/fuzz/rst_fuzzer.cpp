/*
 * Reads a results file, draws its series on a canvas that aborts at far-off lines, and checks that
 * the table survives being written and read again.
 */
#include <cstdlib>

#include <kelvarin/windows/graph_series.h>
#include <kelvarin/windows/series_drawing.h>
#include <tests/fuzz/fuzzing.h>

namespace {

/// A line that reaches far beyond the picture would stall a real canvas.
struct WatchfulCanvas : WCanvas {
  void DrawLines(const WPen&, std::initializer_list<WPoint> points) override {
    constexpr int kFar = 100'000;
    for (const WPoint at : points) fuzzing::Insist(std::abs(at.x) < kFar && std::abs(at.y) < kFar);
  }
  void DrawRectangle(const WPen&, WBrush, const WRect&) override {}
  void DrawEllipse(const WPen&, WBrush, const WRect&) override {}
  void DrawText(WColor, WPoint, std::string_view) override {}
  WPoint TextExtent(std::string_view) const override { return {}; }
  void SetClip(std::optional<WRect>) override {}
};

}  // namespace

void fuzzing::TryFile(const std::string& path) {
  const std::optional<ResultTable> table = ReadRstFile(path, "");
  if (!table) return;

  const FDXGraph graph = GatherSeries(*table);
  WatchfulCanvas canvas;
  // The second set of ranges includes a span of only 1e-300, which blows ordinary values up to
  // huge distances and puts the limiting of coordinates to the test.
  for (const GraphRanges& ranges : {RangesOf(graph), GraphRanges{1, 9, 0, 1e-300}}) {
    if (ranges.IsDrawable()) DrawPage(canvas, graph, ranges, table->title, {640, 480});
  }

  const std::optional<ResultTable> copy = ReadRstFile(WriteFile("copy", RstText(*table)), "");
  // Compares the extents, not the cell texts. A copy that cannot be read fails as well.
  Insist(copy && ExtentOf(copy->cells) == ExtentOf(table->cells));
}
