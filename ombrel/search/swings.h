#pragma once

#include <ombrel/search/step_engine.h>
#include <ombrel/search/subsets.h>

namespace ombrel {

/// A move of several features in one direction: a swing of the oscillating search, or a step of the
/// adaptive one.
struct Swing {
  StepType type = kSequentialSteps;
  Direction direction = kAdding;
  int depth = 1;   ///< features to move
  int target = 0;  ///< the size to reach
  int innerDelta = kFullSearchDelta;
  bool widens = false;  ///< if deeper than 1, it follows the same swing at one depth less

  /// A floating swing of one feature would have nothing to take back.
  StepType Method() const { return type == kFloatingSteps && depth == 1 ? kSequentialSteps : type; }

  /// Whether it can build on what the shallower swings left: a sequential swing then makes only
  /// its last step, and a floating one none, as the search through all sizes has been there.
  bool IsAccelerated() const {
    if (!widens) return false;
    if (Method() == kSequentialSteps) return depth > 1;
    return Method() == kFloatingSteps && depth > 2 && innerDelta == kFullSearchDelta;
  }
};

/// Makes swings, and remembers what they found for the accelerated ones.
class SwingMaker {
 public:
  explicit SwingMaker(StepEngine& steps) : steps_(steps), found_(steps.Features()) {}

  /// Returns the best subset of the target size, valid until the next swing or step. It is empty
  /// if an accelerated floating swing finds nothing left for it.
  const BestSubset& Make(const Subset& from, const Swing& swing);

  /// A floating walk from `from`, whatever the swing's type. It replaces all that was found.
  const BestSubset& Float(const Subset& from, const Swing& swing);

  const SizeRecords& Found() const { return found_; }
  void Forget() { found_.Clear(); }

 private:
  const BestSubset& MakeSequential(const Subset& from, const Swing& swing);

  StepEngine& steps_;
  SizeRecords found_;
};

}  // namespace ombrel
