/*
 * Paints a label's text shortened to the current width, and refreshes the tool tip in the same
 * pass.
 */
#include <QStylePainter>

#include <platform/gui/elided_label.h>

WElidedLabel::WElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void WElidedLabel::paintEvent(QPaintEvent* /*event*/) {
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
  QStylePainter(this).drawItemText(contentsRect(), static_cast<int>(alignment()), palette(),
                                   isEnabled(), shown, foregroundRole());
  // Escaping shows the text literally, and as rich text the tip can wrap.
  setToolTip(shown == text() ? QString() : "<p>" + text().toHtmlEscaped() + "</p>");
}
