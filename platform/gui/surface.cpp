#include <platform/gui/surface.h>

WCanvas& WSurface::Canvas() {
  if (pictureSize_ != size()) {
    canvas_.reset();
    pictureSize_ = size();
    picture_ = QImage(size().expandedTo({1, 1}) * devicePixelRatio(), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(devicePixelRatio());
    picture_.fill(Qt::white);
  }
  // One canvas serves all drawing between two paint events, since starting one is slow.
  if (!canvas_) {
    canvas_.emplace(&picture_);
    update();
  }
  return *canvas_;
}

void WSurface::paintEvent(QPaintEvent* /*event*/) {
  canvas_.reset();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (pictureSize_ == size()) painter.drawImage(0, 0, picture_);
}

void WSurface::resizeEvent(QResizeEvent* /*event*/) {
  if (pictureSize_ != size() && onPictureLost) onPictureLost();
}
