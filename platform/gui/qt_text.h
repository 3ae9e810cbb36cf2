#pragma once

#include <string_view>

#include <QString>

#include <platform/core/text.h>

namespace gui {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The text of a label, a button or a one-line text box.
template <class Control>
WString TextOf(const Control* control) {
  return control->text().toStdString();
}

template <class Control>
void SetText(Control* control, std::string_view text) {
  control->setText(ToQt(text));
}

}  // namespace gui
