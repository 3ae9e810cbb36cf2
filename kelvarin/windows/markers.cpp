/*
 * Draws one marker in a single colour, as open lines, closed outlines or filled shapes that reach
 * 3 pixels from the centre to each side. kStar meets two of the conditions, so it is a cross and a
 * plus on top of each other.
 */
#include <kelvarin/windows/markers.h>

void DrawMarker(WCanvas& canvas, Marker marker, WColor color, WPoint at) {
  const WPen pen{color};
  const auto by = [at](int right, int down) { return WPoint{at.x + right, at.y + down}; };
  const WRect box{at.x - 3, at.y - 3, 7, 7};

  // Lines reach one pixel further, since their last point is not drawn.
  if (marker == Marker::kCross || marker == Marker::kStar) {
    canvas.DrawLines(pen, {by(-3, -3), by(4, 4)});
    canvas.DrawLines(pen, {by(-3, 3), by(4, -4)});
  }
  if (marker == Marker::kPlus || marker == Marker::kStar) {
    canvas.DrawLines(pen, {by(-3, 0), by(4, 0)});
    canvas.DrawLines(pen, {by(0, -3), by(0, 4)});
  }
  if (marker == Marker::kCircle) canvas.DrawEllipse(pen, std::nullopt, box);
  if (marker == Marker::kDisc) canvas.DrawEllipse(pen, color, box);
  if (marker == Marker::kSquare) canvas.DrawRectangle(pen, std::nullopt, box);
  if (marker == Marker::kBlock) canvas.DrawRectangle(pen, color, box);
  // The last point is the first one again, so no pixel is missing although that point is not
  // drawn.
  if (marker == Marker::kTriangle)
    canvas.DrawLines(pen, {by(-3, 3), by(0, -3), by(3, 3), by(-3, 3)});
  if (marker == Marker::kDiamond) {
    canvas.DrawLines(pen, {by(-3, 0), by(0, -3), by(3, 0), by(0, 3), by(-3, 0)});
  }
}
