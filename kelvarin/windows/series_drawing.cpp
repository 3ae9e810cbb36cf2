/*
 * Draws the graph of the result series on a canvas, be it a window or a metafile. RangesOf finds
 * the limits of the data, PlaceOf maps a size and a value to pixels inside the plot, and
 * DrawSeries joins neighbouring points and marks them. Plot and legend take their pens and markers
 * from StyleOf, so they agree. Ranges must pass IsDrawable before a plot is drawn, because PlaceOf
 * divides by their widths. Element 0 of a series is its name; element n is the value for size n.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <kelvarin/windows/markers.h>
#include <kelvarin/windows/series_drawing.h>
#include <platform/core/numbers.h>

namespace {

// Keeps points at the limits of the ranges away from the plot's edge, so that their markers are
// not clipped.
constexpr int kMargin = 12;
constexpr WColor kTextColor = WColor::Standard(7);
constexpr WColor kFrameColor = WColor::Standard(10);

template <class T>
using PerSeries = std::array<T, FDXGraph::kMostSeries>;

// The default tables are indexed by the series, the others by the user's choice. Default pen
// styles are in turn positions in kPenStyles: series 1 gets colour 5, a dashed pen and a circle.
constexpr PerSeries<int> kDefaultColors = {4, 5, 6, 1, 3, 11, 12, 14, 7};
constexpr PerSeries<int> kChosenColors = {7, 6, 3, 4, 12, 5, 14, 1, 11};
constexpr PerSeries<int> kDefaultPenStyles = {0, 1, 2, 1, 2, 0, 0, 1, 0};
constexpr std::array kPenStyles = {WPen::kSolid, WPen::kDashed, WPen::kDotted};
constexpr std::array kMarkers = {Marker::kCross, Marker::kCircle,   Marker::kBlock,
                                 Marker::kStar,  Marker::kTriangle, Marker::kDisc,
                                 Marker::kPlus,  Marker::kSquare,   Marker::kDiamond};

struct SeriesStyle {
  WPen pen;
  Marker marker;
};

// A negative choice means the default of series `k`. Larger choices wrap around: 10 among nine
// colours picks entry 1, colour 6, and 4 among three pen styles picks entry 1, dashed.
SeriesStyle StyleOf(const FDXGraph& graph, int k) {
  const auto pick = [&](FDXGraph::StyleField field, const auto& choices, auto otherwise) {
    const int choice = graph.seriesStyle[k][field];
    return choice < 0 ? otherwise : choices[choice % choices.size()];
  };
  return {{WColor::Standard(pick(FDXGraph::kColour, kChosenColors, kDefaultColors[k])),
           pick(FDXGraph::kPenStyle, kPenStyles, kPenStyles[kDefaultPenStyles[k]])},
          pick(FDXGraph::kMarker, kMarkers, kMarkers[k])};
}

// Text without a number and values that are not finite both count as missing.
std::optional<double> ValueOf(const WString& text) {
  const std::optional<double> value = platform::LeadingDouble(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

/// A point of a series in whole pixels, perhaps far above or below the plot.
struct Place {
  // Doubles, because a value far outside the range gives a y that no int can hold.
  double x;
  double y;

  // Needs a y already known to be near the plot, as converting a double beyond the range of int is
  // undefined.
  WPoint Pixel() const { return {static_cast<int>(x), static_cast<int>(y)}; }
};

// For sizes 1 to 5, size 3 lies at 2 / 4 = 0.5 of the width. For values 0 to 10, 2.5 gives `up` =
// 1.25 / 5 = 0.25; with a bottom of 317 and a height of 274, y is 317 - 68.5, cut to 248.
Place PlaceOf(int size, double value, const GraphRanges& ranges, const WRect& inner) {
  constexpr double kFarthest = 1e15;
  const double along = static_cast<double>(size - ranges.xFrom) / (ranges.xTo - ranges.xFrom);
  // Halved, since the difference of two finite values may not be finite.
  const double up = (value / 2 - ranges.yMin / 2) / (ranges.yMax / 2 - ranges.yMin / 2);
  // The quotient may overflow to infinity when the range is tiny. The clamp keeps y finite, so
  // that CutToHeight can subtract two such places.
  return {std::trunc(inner.x + along * inner.width),
          std::trunc(inner.Bottom() - std::clamp(up, -kFarthest, kFarthest) * inner.height)};
}

/// Where the line from `end` to `other` enters `area`, or `end` if that lies within it. Dashing a
/// line of a billion pixels would take minutes, however little of it is seen.
Place CutToHeight(Place end, Place other, const WRect& area) {
  const double y = std::clamp<double>(end.y, area.y, area.Bottom());
  // A level line has no slope to divide by; it is just moved to the edge.
  if (y == end.y || other.y == end.y) return {end.x, y};
  // From (100, 1000) towards (200, 0) with the bottom at 400, the share is -600 / -1000 = 0.6 and
  // x becomes 160. If both ends lie beyond the same edge the share may leave 0 to 1; the clamp
  // then keeps x between the two ends.
  const double share = std::clamp((y - end.y) / (other.y - end.y), 0.0, 1.0);
  return {std::round(end.x + share * (other.x - end.x)), y};
}

void DrawSeries(WCanvas& canvas, const std::vector<WString>& series, const SeriesStyle& style,
                const GraphRanges& ranges, const WRect& plot) {
  // Larger than the plot by the margin, so that the cut ends of lines, and markers left out, lie
  // outside the clipped area.
  const WRect nearby = plot.Shrunk(-kMargin);
  // An empty series gives -1, and the loop does not run.
  const int last = std::min(ranges.xTo, static_cast<int>(series.size()) - 1);
  std::optional<Place> previous;
  for (int size = ranges.xFrom; size <= last; ++size) {
    const std::optional<double> value = ValueOf(series[size]);
    if (!value) {
      // A missing value leaves a gap; the line is not drawn across it.
      previous.reset();
      continue;
    }
    const Place place = PlaceOf(size, *value, ranges, plot.Shrunk(kMargin));
    // This also keeps y small enough for Pixel.
    if (place.y >= nearby.y && place.y <= nearby.Bottom()) {
      DrawMarker(canvas, style.marker, style.pen.color, place.Pixel());
    }
    if (previous) {
      canvas.DrawLines(style.pen, {CutToHeight(*previous, place, nearby).Pixel(),
                                   CutToHeight(place, *previous, nearby).Pixel()});
    }
    // The uncut place is kept: starting the next line from a cut end would change its slope.
    previous = place;
  }
}

void DrawAxes(WCanvas& canvas, const WRect& plot) {
  const WPen pen{kBlack};
  const WRect inner = plot.Shrunk(kMargin);
  canvas.DrawLines(pen, {{plot.x, plot.y}, {plot.x, plot.Bottom()}, {plot.Right(), plot.Bottom()}});
  // The marks stand at the inner edges, where the limits of the ranges are drawn, not at the ends
  // of the axes.
  for (const int y : {inner.y, inner.Bottom()}) {
    canvas.DrawLines(pen, {{plot.x - 3, y}, {plot.x + 6, y}});
  }
  for (const int x : {inner.x, inner.Right()}) {
    canvas.DrawLines(pen, {{x, plot.Bottom() - 6}, {x, plot.Bottom() + 3}});
  }
}

void DrawRangeLabels(WCanvas& canvas, const GraphRanges& ranges, const WRect& plot) {
  const auto label = [&](double value, WPoint at, bool endsThere) {
    const WString text = platform::Format("%.3g", value);
    // Moves the text left by its own width, so that it ends at the given point.
    if (endsThere) at.x -= canvas.TextExtent(text).x;
    canvas.DrawText(kTextColor, at, text);
  };
  label(ranges.yMax, {plot.x - 5, plot.y + 2}, true);
  label(ranges.yMin, {plot.x - 5, plot.Bottom() - 22}, true);
  label(ranges.xFrom, {plot.x + kMargin, plot.Bottom() + 5}, false);
  label(ranges.xTo, {plot.Right() - kMargin, plot.Bottom() + 5}, true);
}

}  // namespace

bool GraphRanges::IsDrawable() const {
  // Size 0 is ruled out because that element is the name. The halves are compared because PlaceOf
  // divides by their difference: 0 and the smallest positive double differ, but their halves do
  // not.
  return xFrom > 0 && xFrom < xTo && std::isfinite(yMin) && std::isfinite(yMax) &&
         yMax / 2 > yMin / 2;
}

GraphRanges RangesOf(const FDXGraph& graph) {
  std::optional<GraphRanges> ranges;
  for (int k = 0; k < graph.seriesCount; ++k) {
    for (int size = 1; size < std::ssize(graph.series[k]); ++size) {
      const std::optional<double> value = ValueOf(graph.series[k][size]);
      if (!value) continue;
      // The first finite value serves as both minimum and maximum. Values 2, none and 5 for sizes
      // 1 to 3 give sizes 1 to 3 and values 2 to 5; with no value at all the undrawable defaults
      // are returned.
      const GraphRanges old = ranges.value_or(GraphRanges{size, size, *value, *value});
      ranges = {std::min(old.xFrom, size), std::max(old.xTo, size), std::min(old.yMin, *value),
                std::max(old.yMax, *value)};
    }
  }
  return ranges.value_or(GraphRanges{});
}

void DrawPlot(WCanvas& canvas, const FDXGraph& graph, const GraphRanges& ranges,
              const WRect& plot) {
  canvas.SetClip(plot);
  for (int k = 0; k < graph.seriesCount; ++k) {
    DrawSeries(canvas, graph.series[k], StyleOf(graph, k), ranges, plot);
  }
  // Lifted before the axes are drawn, since their marks reach 3 pixels outside the plot.
  canvas.SetClip(std::nullopt);
  DrawAxes(canvas, plot);
}

void DrawLegend(WCanvas& canvas, const FDXGraph& graph, const WRect& legend) {
  constexpr int kSampleLength = 50;
  constexpr int kGap = 10;
  canvas.SetClip(legend);
  const int y = legend.y + 28;
  int x = legend.x + kGap;
  for (int k = 0; k < graph.seriesCount; ++k) {
    const SeriesStyle style = StyleOf(graph, k);
    // An empty series has no front element to read.
    const WString name = graph.series[k].empty() ? "" : graph.series[k].front();
    canvas.DrawLines(style.pen, {{x, y}, {x + kSampleLength, y}});
    DrawMarker(canvas, style.marker, style.pen.color, {x + kSampleLength / 2, y});
    canvas.DrawText(kTextColor, {x, legend.y + 4}, name);
    // An entry is as wide as its name or its sample line, whichever is wider: after a name of 30
    // pixels the next starts 60 further on, after one of 80 it starts 90 further on.
    x += std::max(canvas.TextExtent(name).x, kSampleLength) + kGap;
  }
  canvas.SetClip(std::nullopt);
}

void DrawPage(WCanvas& canvas, const FDXGraph& graph, const GraphRanges& ranges,
              const WString& title, const GraphLayout& layout) {
  // Centred in the title area: a text of 100 pixels in a width of 598 from x = 1 starts at 1 + 498
  // / 2 = 250.
  const int titleX = layout.title.x + (layout.title.width - canvas.TextExtent(title).x) / 2;
  canvas.DrawText(kTextColor, {titleX, layout.title.y}, title);
  DrawPlot(canvas, graph, ranges, layout.plot);
  DrawLegend(canvas, graph, layout.legend);
  // The labels lie outside the plot, so they are drawn after DrawPlot has lifted its clip.
  DrawRangeLabels(canvas, ranges, layout.plot);
  canvas.DrawRectangle({kFrameColor}, std::nullopt, layout.whole);

  // Programs that measure a picture by what is drawn would otherwise crop the frame.
  const WPoint corner{layout.whole.Right(), layout.whole.Bottom()};
  canvas.DrawLines({kWhite}, {{corner.x + 1, corner.y + 1}, {corner.x + 2, corner.y + 2}});
}
