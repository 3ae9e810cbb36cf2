#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include <QObject>

namespace gui {

/// Carries work from any thread to the GUI thread, which does it in order, in batches short enough
/// to keep the windows responsive. Work must not open a dialog; it may post an event that does.
class GuiQueue : public QObject {
 public:
  /// On the GUI thread, `work` and all before it are done when the call returns.
  void Post(std::function<void()> work);

 private:
  void ScheduleBatch();
  void RunBatch();

  /// False if the queue is empty.
  bool RunNext();

  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  bool scheduled_ = false;
};

}  // namespace gui
