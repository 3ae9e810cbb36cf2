#pragma once

#include <algorithm>
#include <cmath>

#include <ombrel/safe_math.h>

namespace ombrel {

/// Estimates the time that remains of steps which each take longer than the one before.
class TimeEstimate {
 public:
  explicit TimeEstimate(long steps) : steps_(static_cast<double>(steps)) {}

  /// To be called once before each step, with the seconds since the first began.
  double Remaining(double elapsed) {
    const double done = done_++;
    if (done == 0) return 0;
    if (done > 1) {
      growth_ = ((done - 2) * growth_ + std::max(0.0, elapsed - predicted_)) / (done - 1);
    }
    predicted_ = std::ceil((done + 1) * elapsed / done + growth_);
    return 0.5 * growth_ * Square(steps_ - done) + steps_ * elapsed / done - elapsed;
  }

 private:
  double steps_;
  double done_ = 0;
  double growth_ = 0;     ///< by how much a step has overrun its prediction, on average
  double predicted_ = 0;  ///< the elapsed time expected at the next call
};

}  // namespace ombrel
