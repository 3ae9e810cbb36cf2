/*
 * Carries out a swing by exhaustive, sequential or floating steps, and records the best subsets of
 * the last two by size. Accelerated swings start from those records, so the shallower swings must
 * have been made before.
 */
#include <ombrel/search/floating_walk.h>
#include <ombrel/search/swings.h>

namespace ombrel {

const BestSubset& SwingMaker::Make(const Subset& from, const Swing& swing) {
  if (swing.Method() == kExhaustiveSteps) return steps_.Step(from, swing.direction, swing.depth);
  if (swing.Method() == kSequentialSteps) return MakeSequential(from, swing);
  return swing.IsAccelerated() ? found_[swing.target] : Float(from, swing);
}

const BestSubset& SwingMaker::Float(const Subset& from, const Swing& swing) {
  const int delta = swing.innerDelta == kSwingDepthDelta ? swing.depth + 1 : swing.innerDelta;
  FloatingCourse course(swing.direction, swing.target, delta, steps_.Features());
  Forget();
  WalkFloating(steps_, from, course, 1, found_);
  return found_[swing.target];
}

const BestSubset& SwingMaker::MakeSequential(const Subset& from, const Swing& swing) {
  const BestSubset& best =
      swing.IsAccelerated()
          ? steps_.Step(found_[swing.target - swing.direction].features, swing.direction, 1)
          : steps_.SingleSteps(from, swing.direction, swing.depth);
  // An equal value does not replace a record, so without this a failed subset from an earlier
  // swing would outlast a new failed one.
  if (IsFailed(found_[swing.target].value)) found_.Clear(swing.target);
  found_.Offer(best);
  return best;
}

}  // namespace ombrel
