#pragma once

#include <platform/gui/canvas.h>

enum class Marker {
  kCross,
  kPlus,
  kStar,
  kCircle,
  kDisc,
  kSquare,
  kBlock,
  kTriangle,
  kDiamond,
};

/// Draws a shape of 7 by 7 pixels around `at`.
void DrawMarker(WCanvas& canvas, Marker marker, WColor color, WPoint at);
