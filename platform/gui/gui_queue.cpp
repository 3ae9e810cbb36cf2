/*
 * Runs posted work on the thread that owns the queue. A post from another thread queues it and
 * schedules a batch if none is pending; a post from the owning thread first empties the queue,
 * then runs its own work directly.
 */
#include <chrono>
#include <utility>

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <platform/gui/gui_queue.h>

namespace gui {
namespace {

// The pause lets work gather, and gives painting and the user's input their turn.
constexpr std::chrono::milliseconds kPause(10);
constexpr std::chrono::milliseconds kLongestBatch(20);

}  // namespace

void GuiQueue::Post(std::function<void()> work) {
  if (QThread::currentThread() == thread()) {
    while (RunNext()) continue;
    work();
    return;
  }
  const std::scoped_lock lock(mutex_);
  queue_.push_back(std::move(work));
  if (!std::exchange(scheduled_, true)) {
    QMetaObject::invokeMethod(this, &GuiQueue::ScheduleBatch, Qt::QueuedConnection);
  }
}

void GuiQueue::ScheduleBatch() { QTimer::singleShot(kPause, this, &GuiQueue::RunBatch); }

void GuiQueue::RunBatch() {
  const QDeadlineTimer deadline(kLongestBatch);
  while (!deadline.hasExpired() && RunNext()) continue;

  const std::scoped_lock lock(mutex_);
  // Decided under the lock, so a concurrent Post either is seen here or schedules a batch itself.
  scheduled_ = !queue_.empty();
  if (scheduled_) ScheduleBatch();
}

bool GuiQueue::RunNext() {
  std::unique_lock lock(mutex_);
  if (queue_.empty()) return false;
  const std::function<void()> work = std::move(queue_.front());
  queue_.pop_front();
  // Unlocked first, because the work may itself call Post.
  lock.unlock();
  work();
  return true;
}

}  // namespace gui
