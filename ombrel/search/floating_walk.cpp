/*
 * Walks away from a subset in strides of `level` features. After each stride it steps back while
 * that beats the records, and reports each attempt through Backtrack. Resume then closes the
 * series, and only after that may Includes judge the size that the next stride would reach, since
 * its margin can depend on the depths seen.
 */
#include <algorithm>
#include <cstdlib>

#include <ombrel/search/floating_walk.h>

namespace ombrel {

void FloatingCourse::Resume() {
  if (depth_ == 0) return;
  const auto depth = static_cast<float>(depth_);
  const auto series = static_cast<float>(series_);
  // Series of depths 2 and 4 average to 2, then to (1 * 2 + 4) / 2 = 3.
  typicalDepth_ = delta_ == kAverageDepthDelta ? (series * typicalDepth_ + depth) / (series + 1)
                                               : std::max(typicalDepth_, depth);
  ++series_;
  depth_ = 0;
}

bool FloatingCourse::Includes(int size) const {
  if (size < 1 || size > features_) return false;
  if (delta_ == kFullSearchDelta) return true;
  if (delta_ > 0) return direction_ * (size - target_) <= delta_;
  // The size is rounded, not the margin, so a fraction takes a backward search one size further.
  const auto target = static_cast<float>(target_);
  // Target 5 and a typical depth of 1.5 admit sizes up to 7 forward and down to 2 backward.
  return direction_ == kAdding ? size <= static_cast<int>(target + typicalDepth_ + 1.0)
                               : size >= static_cast<int>(target - typicalDepth_ - 1.0);
}

void WalkFloating(StepEngine& steps, const Subset& origin, FloatingCourse& course, int level,
                  SizeRecords& records) {
  const Direction onward = course.MainDirection();
  const Subset frozen = onward == kAdding ? origin : Complement(origin, steps.Features());
  Subset subset = origin;
  const auto distance = [&] { return std::abs(SizeOf(subset) - SizeOf(origin)); };
  const int goal = std::abs(course.Target() - SizeOf(origin));

  int stride = std::min(level, goal);
  do {
    records.Offer(steps.Step(subset, onward, stride, frozen));
    subset = steps.Best().features;

    while (distance() > level) {
      // Level 2 and goal 5 make strides to 2, 4 and 5; from 5, one feature back regains the
      // multiples of 2.
      const int back = distance() == goal && goal % level != 0 ? goal % level : level;
      course.Backtrack(back);
      if (!records.Offer(steps.Step(subset, Opposite(onward), back, frozen))) {
        // `subset` still has the size from before the step back; the record of that size may be
        // another subset than the last stride found.
        subset = records[SizeOf(subset)].features;
        break;
      }
      subset = steps.Best().features;
    }
    course.Resume();
    stride = distance() < goal ? std::min(level, goal - distance()) : level;
  } while (course.Includes(SizeOf(subset) + onward * stride));
}

}  // namespace ombrel
