#include <algorithm>
#include <span>

#include <ombrel/search/recursive_bhattacharyya.h>
#include <ombrel/vector_clones.h>
#include <platform/core/memory.h>

namespace ombrel {
namespace {

enum Lane { kAveraged, kFirstClass, kSecondClass };

void Reserve(std::vector<LaneCell>& cells, long count) {
  if (std::ssize(cells) < count) cells.resize(platform::CheckedCount<LaneCell>({count}));
}

/// Eliminates the slot `pivot` from `parent`, whose row s is `parentSlots`, and writes the rows and
/// columns `kept` of the result and its row s. `column` is scratch for as many cells as are kept.
OMBREL_VECTOR_CLONES
void RemoveSlot(const LaneCell* parent, long parentSlots, long pivot, std::span<const int> kept,
                LaneCell* __restrict column, LaneCell* __restrict out) {
  const LaneVector inversePivot = 1 / parent[RowStart(pivot) + pivot].v;
  const long size = std::ssize(kept);
  for (long i = 0; i <= size; ++i) {
    const long slot = i < size ? kept[i] : parentSlots;
    const LaneVector entry = parent[RowStart(std::max(slot, pivot)) + std::min(slot, pivot)].v;
    if (i < size) column[i].v = entry * inversePivot;
    const LaneCell* row = parent + RowStart(slot);
    for (long j = 0; j < std::min(i + 1, size); ++j)
      out++->v = row[kept[j]].v - entry * column[j].v;
  }
}

}  // namespace

RecursiveBhattacharyya::RecursiveBhattacharyya(const SearchRun& run)
    : NodeValuer(run), levels_(run.Features() - run.TargetSize()), column_(run.Features()) {}

double RecursiveBhattacharyya::Root(const TreeNode& root) {
  ComputeInFull(root);
  return levels_.front().value;
}

double RecursiveBhattacharyya::Child(const TreeNode& node, int slot) {
  const Inverses& level = levels_[node.level];
  if (!level.valid) {
    ComputeInFull(node);
    ++fullLevels_;
  }
  ++updates_;
  const LaneVector& diagonal = level.cells[RowStart(slot) + slot].v;
  const double s = level.cells[RowStart(level.slots) + slot].v[kAveraged];
  const double b = diagonal[kAveraged];
  const double ratio = (b / diagonal[kFirstClass]) * (b / diagonal[kSecondClass]);
  Require(b > 0 && ratio > 0, kSingularMatrix);
  // Rounding must not make a worthless feature look harmful: that would count as not monotonic.
  const double change = std::min(PortableLog({ratio}) / 4 - s / b * s / 8, 0.0);
  return Run().Task().minimize != 0 ? level.value - change : level.value + change;
}

double RecursiveBhattacharyya::Leaf(const Subset& leaf) {
  ++fullLeaves_;
  return NodeValuer::Leaf(leaf);
}

// A child with a computed value got it from its parent's inverses, so these are valid.
void RecursiveBhattacharyya::Enter(const TreeNode& child, int slot) {
  Inverses& level = levels_[child.level];
  level.valid = child.computed;
  if (!level.valid) return;
  const Inverses& parent = levels_[child.level - 1];
  level.value = child.value;
  level.slots = std::ssize(child.removable);
  Reserve(level.cells, RowStart(level.slots + 1));
  RemoveSlot(parent.cells.data(), parent.slots, slot, child.parentSlots, column_.data(),
             level.cells.data());
}

void RecursiveBhattacharyya::ComputeInFull(const TreeNode& node) {
  Inverses& level = levels_[node.level];
  level.value = Run().Value(node.features);
  Require(!IsFailed(level.value), kSingularMatrix);
  level.slots = std::ssize(node.removable);
  Reserve(level.cells, RowStart(level.slots + 1));

  const TDataStructure& ds = *Run().Task().ds;
  const GaussianClass first = ClassOf(ds, 0);
  const GaussianClass second = ClassOf(ds, 1);
  PerLane<MatrixBlend> matrices;
  matrices.fill({first.cov, second.cov, 0.5, 0.5});
  matrices[kFirstClass] = {first.cov, second.cov, 1, 0};
  matrices[kSecondClass] = {first.cov, second.cov, 0, 1};
  factors_.Factorise(matrices, {node.features, ds.features});

  // Each row is the solution for a unit vector; the last, for the difference of the means.
  for (long row = 0; row <= level.slots; ++row) {
    for (int i = 0; i < SizeOf(node.features); ++i) {
      const int feature = node.features[i];
      const double entry = row == level.slots ? second.mean[feature] - first.mean[feature]
                                              : static_cast<double>(feature == node.removable[row]);
      column_[i].v = LaneVector{} + entry;
    }
    factors_.Solve(column_.data());
    for (long i = 0, slot = 0; slot < std::min(row + 1, level.slots); ++i) {
      if (node.features[i] == node.removable[slot])
        level.cells[RowStart(row) + slot++] = column_[i];
    }
  }
  level.valid = true;
}

void RecursiveBhattacharyya::ReportCounts() const {
  Run().Narrate("rbhattcalc=", updates_, ", fullbhattcalc=", fullLevels_ + fullLeaves_,
                ", matrixcalc=", fullLevels_, ", rightleafcalc=", fullLeaves_, "\n");
}

}  // namespace ombrel
