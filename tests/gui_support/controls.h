#pragma once

#include <stdexcept>
#include <string>

#include <QAbstractButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <platform/gui/qt_text.h>

// Working a window's controls by their names, as a user would.

namespace test {

/// Throws if `window` has no such control. Windows that belong to it are not searched.
template <class Control = QWidget>
Control& Find(const QWidget& window, const char* name) {
  for (QWidget* child : window.findChildren<QWidget*>(name)) {
    auto* control = dynamic_cast<Control*>(child);
    if (control != nullptr && (child->isWindow() || child->window() == &window)) return *control;
  }
  throw std::runtime_error(std::string("no control ") + name);
}

/// A control that the user can reach.
template <class Control>
Control& Usable(const QWidget& window, const char* name) {
  auto& control = Find<Control>(window, name);
  EXPECT_TRUE(control.isEnabled()) << name << " is disabled";
  return control;
}

inline void Click(const QWidget& window, const char* name) {
  Usable<QAbstractButton>(window, name).click();
}

/// Replaces the text of a text box.
inline void Type(const QWidget& window, const char* name, const std::string& text) {
  auto& box = Usable<QLineEdit>(window, name);
  box.selectAll();
  box.insert(gui::ToQt(text));
}

inline void Spin(const QWidget& window, const char* name, int value) {
  Usable<QSpinBox>(window, name).setValue(value);
}

/// The text of a label, a button or a text box.
inline std::string Text(const QWidget& window, const char* name) {
  return Find(window, name).property("text").toString().toStdString();
}

inline bool IsEnabled(const QWidget& window, const char* name) {
  return Find(window, name).isEnabled();
}

inline bool IsChecked(const QWidget& window, const char* name) {
  return Find<QAbstractButton>(window, name).isChecked();
}

/// Handles events until `condition` holds. False if a minute passes first.
template <class Condition>
bool WaitFor(Condition condition) {
  return QTest::qWaitFor(condition, 60'000);
}

}  // namespace test
