#pragma once

#include <ombrel/search/step_engine.h>
#include <ombrel/search/subsets.h>

namespace ombrel {

/// Where a floating search is heading, and how far past its target it goes. Under a negative delta
/// that depends on how deep the search has had to backtrack.
class FloatingCourse {
 public:
  /// `delta` is a number of sizes or a FloatingDelta.
  FloatingCourse(Direction direction, int target, int delta, int features)
      : direction_(direction), target_(target), delta_(delta), features_(features) {}

  Direction MainDirection() const { return direction_; }
  int Target() const { return target_; }
  int Delta() const { return delta_; }

  /// Counts a conditional step, successful or not.
  void Backtrack(int depth) { depth_ += depth; }

  /// Ends a series of conditional steps, if there was one.
  void Resume();

  /// The margin past the target that the backtracking so far suggests.
  int LearnedDelta() const { return static_cast<int>(typicalDepth_ + 1.0); }

  bool Includes(int size) const;

 private:
  Direction direction_;
  int target_;
  int delta_;
  int features_;
  int depth_ = 0;           ///< of the current series
  float typicalDepth_ = 0;  ///< the average or the greatest of the ended series
  int series_ = 0;
};

/// Moves `level` features at a time away from `origin`, and after each such step takes steps back
/// for as long as they beat `records`. No step goes back behind `origin`: what it holds stays in a
/// forward walk, and what it lacks stays out of a backward one. One step is shortened so as to meet
/// the target size, whose record is thus filled.
void WalkFloating(StepEngine& steps, const Subset& origin, FloatingCourse& course, int level,
                  SizeRecords& records);

}  // namespace ombrel
