#pragma once

#include <QLabel>

/// A line of plain text that never widens its window. What does not fit is left out of the middle,
/// and the whole text is then its tool tip.
class WElidedLabel : public QLabel {
 public:
  explicit WElidedLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
