/*
 * Translates canvas calls into calls on one antialiasing QPainter. Lines and larger shapes pass
 * through Use, which sets pen and brush anew, so no style carries over from the call before. Text
 * sets just the pen.
 */
#include <algorithm>
#include <cmath>

#include <platform/gui/display_canvas.h>
#include <platform/gui/qt_text.h>

namespace {

/// Smoothed lines are sharp only through the middle of their pixels.
QPointF Middle(WPoint pixel) { return {pixel.x + 0.5, pixel.y + 0.5}; }

// The outline runs through the outermost covered pixels: x 10 and width 5 give 10.5 to 14.5.
QRectF Outline(const WRect& box) {
  return {Middle({box.x, box.y}), Middle({box.Right() - 1, box.Bottom() - 1})};
}

}  // namespace

WDisplayCanvas::WDisplayCanvas(QPaintDevice* device) : painter_(device) {
  painter_.setRenderHint(QPainter::Antialiasing);
}

void WDisplayCanvas::Use(const WPen& pen, WBrush brush) {
  QPen stroke(QColor(pen.color.rgb), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  // Square caps lengthen each dash by one pixel in all, so 7 and 5 show as 8 drawn and 4 blank.
  if (pen.style == WPen::kDashed) stroke.setDashPattern({7, 5});
  if (pen.style == WPen::kDotted) stroke.setDashPattern({1, 3});
  painter_.setPen(stroke);
  painter_.setBrush(brush ? QBrush(QColor(brush->rgb)) : QBrush());
}

void WDisplayCanvas::DrawLines(const WPen& pen, std::initializer_list<WPoint> points) {
  QPolygonF line;
  for (const WPoint point : points) line += Middle(point);
  if (line.size() < 2) return;

  const QPointF last = line.back() - line[line.size() - 2];
  // Pulls the end back one pixel along the longer axis, which leaves the last point undrawn: a
  // line from x 0 to 10 ends at 9.5. The 1.0 prevents a division by zero when both points
  // coincide.
  line.back() -= last / std::max({std::abs(last.x()), std::abs(last.y()), 1.0});
  Use(pen, std::nullopt);
  painter_.drawPolyline(line);
}

void WDisplayCanvas::DrawRectangle(const WPen& pen, WBrush brush, const WRect& box) {
  Use(pen, brush);
  painter_.drawRect(Outline(box));
}

void WDisplayCanvas::DrawEllipse(const WPen& pen, WBrush brush, const WRect& box) {
  // Smoothing would leave only a pale smudge of so small a dot.
  if (box.width <= 2 && box.height <= 2) {
    return painter_.fillRect(box.x, box.y, box.width, box.height, QColor(pen.color.rgb));
  }
  Use(pen, brush);
  painter_.drawEllipse(Outline(box));
}

void WDisplayCanvas::DrawText(WColor color, WPoint topLeft, std::string_view text) {
  painter_.setPen(QColor(color.rgb));
  // Qt places text by its baseline, hence the ascent.
  painter_.drawText(topLeft.x, topLeft.y + painter_.fontMetrics().ascent(), gui::ToQt(text));
}

WPoint WDisplayCanvas::TextExtent(std::string_view text) const {
  const QFontMetrics metrics = painter_.fontMetrics();
  return {metrics.horizontalAdvance(gui::ToQt(text)), metrics.height()};
}

void WDisplayCanvas::SetClip(std::optional<WRect> box) {
  painter_.setClipping(false);
  if (box) painter_.setClipRect(box->x, box->y, box->width, box->height);
}
