/*
 * Carries numbered events to a receiver's own event loop, and keeps windows and controls in step
 * while the program is busy or being closed.
 */
#include <QApplication>
#include <QCloseEvent>

#include <platform/gui/windows.h>

namespace {

struct UserEvent : QEvent {
  explicit UserEvent(int number) : QEvent(QEvent::User), number(number) {}
  int number;
};

}  // namespace

void WForm::PostUserEvent(int number) const { gui::PostUserEvent(parent(), number); }

void WForm::closeEvent(QCloseEvent* event) {
  // The form itself stays open; whether anything closes is decided by the main window, so a parent
  // is required.
  event->ignore();
  parentWidget()->close();
}

namespace gui {

void PostUserEvent(QObject* receiver, int number) {
  QCoreApplication::postEvent(receiver, new UserEvent(number));
}

std::optional<int> UserEventNumber(const QEvent& event) {
  const auto* userEvent = dynamic_cast<const UserEvent*>(&event);
  return userEvent != nullptr ? std::optional(userEvent->number) : std::nullopt;
}

void Enable(std::initializer_list<QWidget*> controls, bool enabled) {
  for (QWidget* control : controls) control->setEnabled(enabled);
}

void RemoveCloseBox(QWidget* window) {
  window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

BusyControls::BusyControls(std::initializer_list<QWidget*> controls)
    : focus_(QApplication::focusWidget()) {
  for (QWidget* control : controls) {
    // A control that was disabled before is left out, or the destructor would enable it.
    if (control->isEnabled()) disabled_.push_back(control);
  }
  // The focus was noted first, since disabling the focused control takes the focus from it.
  for (QWidget* control : disabled_) control->setEnabled(false);
}

BusyControls::~BusyControls() {
  for (QWidget* control : disabled_) control->setEnabled(true);
  if (focus_ != nullptr) focus_->setFocus();
}

}  // namespace gui
