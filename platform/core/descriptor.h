#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// Owns an operating-system file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  ~Descriptor() { Close(); }
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

  /// False if the system reports an error, such as a delayed write that failed.
  bool Close() { return !IsOpen() || close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

}  // namespace platform
