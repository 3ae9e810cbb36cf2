/*
 * Draws patterns and mixture components into a plot. The constructor fixes a linear map from
 * values to pixels for each axis, PixelOf applies it, and the drawing methods skip what has no
 * finite place. Colours and shapes repeat after kStyles classes.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <kelvarin/windows/markers.h>
#include <kelvarin/windows/mixture_drawing.h>

namespace {

constexpr int kMargin = 12;
constexpr int kStyles = 9;

constexpr std::array<int, kStyles> kDotColors = {1, 2, 3, 4, 5, 6, 11, 12, 14};
constexpr std::array<int, kStyles> kShapeColors = {6, 2, 1, 4, 5, 6, 11, 12, 14};
constexpr std::array<Marker, kStyles> kShapes = {
    Marker::kCross, Marker::kSquare, Marker::kTriangle, Marker::kCircle, Marker::kStar,
    Marker::kDisc,  Marker::kPlus,   Marker::kBlock,    Marker::kDiamond};

WColor ColorOf(MixtureDrawing::ClassStyle style) {
  const int index = style.cls % kStyles;
  // Class 10 takes entry 1. A negative remainder must not index the tables and gets Standard(0).
  if (index < 0) return WColor::Standard(0);
  return WColor::Standard((style.differentShapes ? kShapeColors : kDotColors)[index]);
}

}  // namespace

MixtureDrawing::Axis::Axis(Range range, int minPixel, int maxPixel)
    : scale((maxPixel - minPixel) / (range.max - range.min)), offset(minPixel - range.min * scale) {
  // For values 0 to 10 on pixels 12 to 212, scale is 20 and offset 12, so 5 lands on 112. A range
  // without width gives no finite scale; then every finite value goes to the middle.
  if (std::isfinite(scale) && std::isfinite(offset)) return;
  scale = 0;
  offset = (minPixel + maxPixel) / 2.0;
}

// The y axis gets its bottom pixel as the minimum, so that larger values lie higher. Only the
// width and height of `plot` count, not its position.
MixtureDrawing::MixtureDrawing(const WRect& plot, Range x, Range y)
    : x_(x, kMargin, plot.width - kMargin), y_(y, plot.height - kMargin, kMargin) {}

std::optional<WPoint> MixtureDrawing::PixelOf(double x, double y) const {
  const double column = x * x_.scale + x_.offset;
  const double row = y * y_.scale + y_.offset;
  if (!std::isfinite(column) || !std::isfinite(row)) return std::nullopt;
  // Converting a double beyond the range of int is undefined, so the clamp comes before the cast.
  constexpr double kFarOutside = 30000;
  return WPoint{static_cast<int>(std::clamp(column, -kFarOutside, kFarOutside)),
                static_cast<int>(std::clamp(row, -kFarOutside, kFarOutside))};
}

void MixtureDrawing::DrawPattern(WCanvas& canvas, double x, double y, ClassStyle style) const {
  const std::optional<WPoint> at = PixelOf(x, y);
  if (!at) return;
  const WColor color = ColorOf(style);
  if (!style.differentShapes) {
    canvas.DrawEllipse({color}, color, {at->x, at->y, 2, 2});
  } else if (const int index = style.cls % kStyles; index >= 0) {
    DrawMarker(canvas, kShapes[index], color, *at);
  }
}

void MixtureDrawing::DrawComponent(WCanvas& canvas, double x, double y, double rx, double ry,
                                   ClassStyle style) const {
  // Rows grow downwards, so the top edge is at y + ry. A component smaller than a pixel still gets
  // a width and height of 1.
  const std::optional<WPoint> topLeft = PixelOf(x - rx, y + ry);
  const std::optional<WPoint> bottomRight = PixelOf(x + rx, y - ry);
  if (!topLeft || !bottomRight) return;
  canvas.DrawEllipse({ColorOf(style)}, std::nullopt,
                     {topLeft->x, topLeft->y, std::max(bottomRight->x - topLeft->x, 1),
                      std::max(bottomRight->y - topLeft->y, 1)});
}
