#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QWidget>

#include <platform/gui/display_canvas.h>

/// A widget that can be drawn on at any time, also while hidden, and keeps the picture until its
/// size changes.
class WSurface : public QWidget {
 public:
  using QWidget::QWidget;

  /// Valid until the widget is next painted or resized.
  WCanvas& Canvas();

  /// Called when a new size has cost the picture.
  std::function<void()> onPictureLost;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage picture_;
  QSize pictureSize_;  ///< in the widget's pixels, of which the picture may have several each
  std::optional<WDisplayCanvas> canvas_;
};
