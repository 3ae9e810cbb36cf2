#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

using WMutexSemaphore = std::mutex;

/// Joins when it is destroyed.
using WThread = std::jthread;

/// A mark that one thread sets and another waits for. Each wait consumes the mark; setting it
/// again before that changes nothing.
class WEventSemaphore {
 public:
  void Set();
  void Wait();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

namespace platform {

/// Names the calling thread for debuggers and process lists, which show 15 characters of it.
void NameThisThread(const char* name);

}  // namespace platform
