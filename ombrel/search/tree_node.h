#pragma once

#include <vector>

#include <ombrel/search/search_run.h>
#include <ombrel/search/subsets.h>

namespace ombrel {

/// A node of the branch-and-bound tree. The root holds all features, and each level one less.
struct TreeNode {
  int level = 0;
  Subset features;
  Subset removable;  ///< those that may still go in this subtree; a position in it is a "slot"
  std::vector<int> parentSlots;  ///< for each slot, that of the same feature in the parent
  double value = kFailedValue;
  bool computed = true;  ///< false: `value` is a prediction, or nothing
};

/// Makes `rest` the subset without one of its features.
inline void Without(const Subset& subset, int feature, Subset& rest) {
  rest.resize(subset.size() - 1);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const int here = subset[i];
    const int next = subset[i + 1];
    rest[i] = here < feature ? here : next;
  }
}

/// How a walk through the tree obtains values, as SearchRun::Value would give them. This one asks
/// the criterion every time.
class NodeValuer {
 public:
  explicit NodeValuer(const SearchRun& run) : run_(run) {}
  virtual ~NodeValuer() = default;

  virtual double Root(const TreeNode& root) { return run_.Value(root.features); }

  /// The value of `node` without the feature in `slot`.
  virtual double Child(const TreeNode& node, int slot) {
    Without(node.features, node.removable[slot], child_);
    return run_.Value(child_);
  }

  /// The value of a leaf that the walk reaches in one jump.
  virtual double Leaf(const Subset& leaf) { return run_.Value(leaf); }

  /// Tells that the walk goes down to `child` by removing the feature in its parent's `slot`.
  virtual void Enter(const TreeNode& /*child*/, int /*slot*/) {}

 protected:
  const SearchRun& Run() const { return run_; }

 private:
  const SearchRun& run_;
  Subset child_;
};

}  // namespace ombrel
