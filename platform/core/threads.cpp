/*
 * Builds a waitable flag from a mutex and a condition variable, and names threads.
 */
#include <pthread.h>

#include <platform/core/text.h>
#include <platform/core/threads.h>

void WEventSemaphore::Set() {
  const std::scoped_lock lock(mutex_);
  set_ = true;
  changed_.notify_one();
}

void WEventSemaphore::Wait() {
  std::unique_lock lock(mutex_);
  // A flag already set ends the wait at once.
  changed_.wait(lock, [this] { return set_; });
  set_ = false;
}

void platform::NameThisThread(const char* name) {
  char shortened[16];
  SetText(shortened, name);
  pthread_setname_np(pthread_self(), shortened);
}
