#pragma once

#include <kelvarin/dialog_records.h>
#include <platform/gui/canvas.h>

// The picture of the results graph, on any canvas.

/// The subset sizes and values that the plot shows. The defaults show nothing.
struct GraphRanges {
  int xFrom = 1;
  int xTo = 0;
  double yMin = 1;
  double yMax = 0;

  bool IsDrawable() const;
};

/// The ranges that hold every finite value of every series.
GraphRanges RangesOf(const FDXGraph& graph);

/// Where the pieces of the picture lie in an area of `width` by `height` pixels.
struct GraphLayout {
  GraphLayout(int width, int height)
      : whole{0, 0, width, height},
        title{1, 1, width - 2, 25},
        plot{71, 31, width - 72, height - 102},
        legend{1, height - 41, width - 2, 40} {}

  WRect whole;
  WRect title;
  WRect plot;
  WRect legend;
};

/// The series and the axes. `ranges` must be drawable.
void DrawPlot(WCanvas& canvas, const FDXGraph& graph, const GraphRanges& ranges, const WRect& plot);

void DrawLegend(WCanvas& canvas, const FDXGraph& graph, const WRect& legend);

/// Plot and legend, and as text what the screen shows in edit boxes: the title and the ranges.
void DrawPage(WCanvas& canvas, const FDXGraph& graph, const GraphRanges& ranges,
              const WString& title, const GraphLayout& layout);
