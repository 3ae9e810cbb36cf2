#pragma once

#include <vector>

#include <ombrel/gaussian/lane_factors.h>
#include <ombrel/search/tree_node.h>

namespace ombrel {

/// Values the nodes of a two-class model by updating the Bhattacharyya distance of their parents.
///
/// Let B, B1 and B2 be the inverses of the averaged and the two classes' covariance matrices of a
/// subset, and s = B (m2 - m1). By the inverse of a partitioned matrix, removing feature p changes
/// the distance by
///
///     -s(p)^2 / (8 B(p,p)) + ln(B(p,p)^2 / (B1(p,p) B2(p,p))) / 4,
///
/// and the new inverses and s come from one step of Gaussian elimination with the pivot p. Nothing
/// but the rows and columns of removable features is ever read, so only those are kept.
///
/// The run's criterion must be kBhattacharyya. Fails with kSingularMatrix if the root has no value.
class RecursiveBhattacharyya final : public NodeValuer {
 public:
  explicit RecursiveBhattacharyya(const SearchRun& run);

  double Root(const TreeNode& root) override;
  double Child(const TreeNode& node, int slot) override;
  double Leaf(const Subset& leaf) override;
  void Enter(const TreeNode& child, int slot) override;

  /// Narrates how many values were obtained in each way.
  void ReportCounts() const;

 private:
  /// What belongs to the current node of one level.
  struct Inverses {
    bool valid = false;
    double value = 0;
    long slots = 0;
    /// The lower triangle by slots, row by row, and then s as one more row. A matrix in each lane.
    std::vector<LaneCell> cells;
  };

  void ComputeInFull(const TreeNode& node);

  std::vector<Inverses> levels_;
  LaneFactors factors_;
  std::vector<LaneCell> column_;
  long updates_ = 0;
  long fullLevels_ = 0;
  long fullLeaves_ = 0;
};

}  // namespace ombrel
