#pragma once

#include <vector>

#include <ombrel/search/fall_predictor.h>
#include <ombrel/search/search_run.h>
#include <ombrel/search/tree_node.h>

namespace ombrel {

/// What tells the branch-and-bound methods apart.
struct TreeVariant {
  /// In which order removable features are tried as successors.
  enum Order { kAscending, kRandom, kRanked };
  /// How many are tried: all, of which the lowest values are kept; as many as the node has
  /// successors; or one less, since the last successor needs no value of its own.
  enum Breadth { kAllRemovable, kSuccessors, kAllButLast };
  /// When a successor that is no leaf gets its value: at once; when the walk reaches it; never, so
  /// that nothing is cut; or, if it can be predicted, only when the prediction would cut it.
  enum Valuing { kAtOnce, kWhenReached, kNever, kByPrediction };

  Order order;
  Breadth breadth;
  Valuing valuing;
  bool sorts;  ///< the lowest values get the largest subtrees, which are walked last

  bool Learns() const { return valuing == kByPrediction || order == kRanked; }

  /// Whether the last leaf below a node just above the leaves keeps its value from being tried.
  bool KeepsLastLeaf() const { return valuing == kAtOnce && breadth != kAllButLast; }
};

/// Walks the tree of all subsets of the target size depth first, and skips each subtree whose root
/// is already worse than the best leaf. That is exact if removing a feature never raises the value.
///
/// The successors of a node stand in a row. Below each, the features of the successors before it
/// must stay, so every leaf occurs once and the last successor leads to a single leaf.
class TreeWalk {
 public:
  /// The target size must be below the number of features.
  TreeWalk(SearchRun& run, const TreeVariant& variant, NodeValuer& valuer,
           FallPredictor& predictor);

  /// Values the root, which must precede everything else, and returns it.
  const TreeNode& ValueRoot();

  /// Adds evaluations that prepared the walk to its count.
  void CountPreparation(long evaluations) { preparation_ += evaluations; }

  /// Fails with kNotMonotonic if a variant that learns sees the criterion grow by a removal.
  void Walk() { Expand(levels_.front()); }

  const BestSubset& Best() const { return best_; }
  long Evaluations() const { return preparation_ + evaluations_; }

  void ReportStatistics() const;

 private:
  struct Successor {
    int slot;
    bool computed;
    double value;
  };

  /// The current node of one level, and what the walk keeps about it.
  struct Level {
    TreeNode node;
    std::vector<Successor> row;
    std::vector<int> placeInRow;    ///< by slot; past the end for those that are not in it
    std::vector<long> leavesBelow;  ///< a successor, by its distance from the last one
    long leavesCut = 0;
  };

  bool IsAboveLeaves(const TreeNode& node) const { return node.level + 1 == std::ssize(levels_); }
  int SuccessorCount(const TreeNode& node) const;

  void Expand(Level& level);
  void FillRow(Level& level);
  int NextSlot(const TreeNode& node, int tried);
  Successor Appraise(const TreeNode& node, int slot);
  void VisitLastLeaf(const Level& level);
  void VisitLeaf(const TreeNode& node, const Successor& leaf);
  bool IsPromising(const TreeNode& node, Successor& successor);
  void Enter(const Level& level, int place);
  void Cut(Level& level, int place);

  Successor Compute(const TreeNode& node, int slot);
  void Learn(const TreeNode& node, int feature, double value);
  void PollAndShow();
  void ShowProgress() const;

  SearchRun& run_;
  TreeVariant variant_;
  NodeValuer& valuer_;
  FallPredictor& predictor_;
  std::vector<Level> levels_;
  std::vector<int> untriedSlots_;  ///< by feature, while a row is filled in an irregular order
  Subset leaf_;
  BestSubset best_;  ///< its value is the bound

  long leaves_;
  long leavesPassed_ = 0;  ///< valued or cut
  long leavesCut_ = 0;
  long predictions_ = 0;
  long preparation_ = 0;
  long evaluations_ = 0;
};

}  // namespace ombrel
