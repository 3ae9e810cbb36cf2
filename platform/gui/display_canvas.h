/*
 * Declares the canvas that carries out drawing calls at once with a Qt painter.
 */
#pragma once

#include <QPainter>

#include <platform/gui/canvas.h>

/// Draws on a widget, during its paint event, or on an image.
class WDisplayCanvas : public WCanvas {
 public:
  explicit WDisplayCanvas(QPaintDevice* device);

  void DrawLines(const WPen& pen, std::initializer_list<WPoint> points) override;
  void DrawRectangle(const WPen& pen, WBrush brush, const WRect& box) override;
  void DrawEllipse(const WPen& pen, WBrush brush, const WRect& box) override;
  void DrawText(WColor color, WPoint topLeft, std::string_view text) override;
  WPoint TextExtent(std::string_view text) const override;
  void SetClip(std::optional<WRect> box) override;

 private:
  void Use(const WPen& pen, WBrush brush);

  // Active for the canvas's whole life, so the device must outlive it and take no other painter
  // meanwhile.
  QPainter painter_;
};
