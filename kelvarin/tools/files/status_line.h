#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include <platform/core/text.h>

namespace tools {

/// Where a tool says what it is doing.
class StatusLine {
 public:
  explicit StatusLine(std::function<void(const WString&)> display = [](const WString&) {})
      : display_(std::move(display)) {}

  void Show(const WString& text) const {
    display_(text);
    shown_ = Clock::now();
  }

  /// For inner loops: shows `text()` only if the last text has stood long enough to be seen.
  template <class Text>
  void ShowNowAndThen(Text text) const {
    constexpr std::chrono::milliseconds kInterval(100);
    if (Clock::now() - shown_ >= kInterval) Show(text());
  }

 private:
  using Clock = std::chrono::steady_clock;

  std::function<void(const WString&)> display_;
  mutable Clock::time_point shown_;
};

}  // namespace tools
