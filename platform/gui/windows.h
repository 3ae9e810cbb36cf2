#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

/// A window of its own that belongs to a main window. Closing it by its frame closes the main
/// window, which may refuse.
class WForm : public QWidget {
 protected:
  /// Makes this a hidden window of `parent`.
  void AttachTo(QWidget* parent) { setParent(parent, Qt::Window); }

  /// Sends a numbered event to the main window, to be handled when its thread is idle.
  void PostUserEvent(int number) const;

  void closeEvent(QCloseEvent* event) override;
};

namespace gui {

/// May be called from any thread.
void PostUserEvent(QObject* receiver, int number);

/// The number that `event` was posted with, if it is a user event.
std::optional<int> UserEventNumber(const QEvent& event);

/// Calls `handler`, a member of `form` or a function, at every click on `button`.
template <class Form, class Handler>
void OnClick(QAbstractButton* button, Form* form, Handler handler) {
  QObject::connect(button, &QAbstractButton::clicked, form, handler);
}

void Enable(std::initializer_list<QWidget*> controls, bool enabled = true);
inline void Disable(std::initializer_list<QWidget*> controls) { Enable(controls, false); }

/// Takes a top-level window's close box away, before it is shown.
void RemoveCloseBox(QWidget* window);

/// Lets the windows repaint in the middle of long work. The user's input waits.
void Repaint();

/// While it lives, the given controls are disabled. Afterwards each is as it was, with the focus
/// where it was.
class BusyControls {
 public:
  BusyControls(std::initializer_list<QWidget*> controls);
  ~BusyControls();
  BusyControls(const BusyControls&) = delete;
  BusyControls& operator=(const BusyControls&) = delete;

 private:
  std::vector<QWidget*> disabled_;
  QPointer<QWidget> focus_;
};

}  // namespace gui
