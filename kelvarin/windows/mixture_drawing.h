#pragma once

#include <optional>

#include <platform/gui/canvas.h>

/// Draws patterns and mixture components of two features, y upward, with a margin on every side.
/// What has no finite place is left out.
class MixtureDrawing {
 public:
  struct Range {
    double min;
    double max;
  };

  struct ClassStyle {
    int cls;
    bool differentShapes;
  };

  MixtureDrawing() = default;

  /// A range of no width is shown in the middle of `plot`.
  MixtureDrawing(const WRect& plot, Range x, Range y);

  std::optional<WPoint> PixelOf(double x, double y) const;

  void DrawPattern(WCanvas& canvas, double x, double y, ClassStyle style) const;
  void DrawComponent(WCanvas& canvas, double x, double y, double rx, double ry,
                     ClassStyle style) const;

 private:
  /// pixel = value * scale + offset
  struct Axis {
    Axis() = default;
    Axis(Range range, int minPixel, int maxPixel);

    double scale = 0;
    double offset = 0;
  };

  Axis x_;
  Axis y_;
};
