/*
 * Searches the subsets of the target size by removing one feature per level from the full set,
 * depth first. Expanding a node fills its row of successors, then enters, cuts or, just above the
 * leaves, visits each of them. The value of the best leaf so far is the bound that decides about
 * cuts. Each level owns its node and row, so a parent's row is intact when the walk returns from a
 * subtree. The root must be valued before the walk, since it supplies the features of the first
 * row.
 */
#include <algorithm>
#include <utility>

#include <ombrel/gaussian/class_model.h>
#include <ombrel/search/counting.h>
#include <ombrel/search/random_feature.h>
#include <ombrel/search/tree_walk.h>
#include <platform/core/memory.h>

namespace ombrel {
namespace {

constexpr int kNoSlot = -1;

}  // namespace

TreeWalk::TreeWalk(SearchRun& run, const TreeVariant& variant, NodeValuer& valuer,
                   FallPredictor& predictor)
    : run_(run),
      variant_(variant),
      valuer_(valuer),
      predictor_(predictor),
      leaves_(Binomial(run.Features(), run.TargetSize())) {
  const int depth = run.Features() - run.TargetSize();
  // All levels together need a few arrays of this size.
  platform::CheckedCount<Successor>({depth, run.Features()});
  levels_.resize(depth);
  for (int k = 0; k < depth; ++k) {
    levels_[k].node.level = k;
    // With 5 features and target size 2, level 0 gets C(2,0) = 1, C(3,1) = 3 and C(4,2) = 6, which
    // add up to all C(5,2) = 10 leaves.
    for (int distance = 0; distance <= run.TargetSize(); ++distance) {
      levels_[k].leavesBelow.push_back(Binomial(depth - k - 1 + distance, distance));
    }
  }
}

const TreeNode& TreeWalk::ValueRoot() {
  TreeNode& root = levels_.front().node;
  root.features = root.removable = AllFeatures(run_.Features());
  root.value = valuer_.Root(root);
  // Kept apart from `evaluations_`, which times the polls during the walk.
  CountPreparation(1);
  return root;
}

int TreeWalk::SuccessorCount(const TreeNode& node) const {
  // A successor must leave enough removable features for the levels below. With 5 features and
  // target size 2, the root keeps 2 for later and so has 5 - 2 = 3 successors.
  const int laterRemovals = static_cast<int>(levels_.size()) - node.level - 1;
  return SizeOf(node.removable) - laterRemovals;
}

void TreeWalk::Expand(Level& level) {
  const TreeNode& node = level.node;
  FillRow(level);
  if (std::ssize(level.row) < SuccessorCount(node)) VisitLastLeaf(level);

  // Places further back have smaller subtrees. Going backwards lets the bound rise on these before
  // the largest ones are tested against it.
  for (int place = static_cast<int>(level.row.size()) - 1; place >= 0; --place) {
    if (IsAboveLeaves(node)) {
      VisitLeaf(node, level.row[place]);
    } else if (IsPromising(node, level.row[place])) {
      Enter(level, place);
    } else {
      Cut(level, place);
    }
  }
}

// The last successor is left out of the row, unless it is a leaf whose value the variant keeps.
void TreeWalk::FillRow(Level& level) {
  const TreeNode& node = level.node;
  const int slots = SizeOf(node.removable);
  const int successors = SuccessorCount(node);
  int tries = variant_.breadth == TreeVariant::kAllRemovable ? slots : successors;
  if (variant_.breadth == TreeVariant::kAllButLast) --tries;

  std::vector<Successor>& row = level.row;
  row.resize(tries);
  for (int tried = 0; tried < tries; ++tried) {
    const Successor successor = Appraise(node, NextSlot(node, tried));
    int place = tried;
    // Insertion sort, ascending by value. Equal values keep the order in which they were tried.
    for (; variant_.sorts && place > 0 && row[place - 1].value > successor.value; --place) {
      row[place] = row[place - 1];
    }
    row[place] = successor;
  }
  // If more were tried than are kept, this drops the end of the row, which holds the highest
  // values when the row is sorted.
  row.resize(IsAboveLeaves(node) && variant_.KeepsLastLeaf() ? successors : successors - 1);

  // The number of slots exceeds every place in the row, so a slot outside it compares as lying
  // behind all successors.
  level.placeInRow.assign(slots, slots);
  for (int place = 0; place < std::ssize(row); ++place) level.placeInRow[row[place].slot] = place;
}

int TreeWalk::NextSlot(const TreeNode& node, int tried) {
  if (variant_.order == TreeVariant::kAscending) return tried;
  if (tried == 0) {
    // One array serves all levels, because a row is filled completely before the walk goes down
    // from it.
    untriedSlots_.assign(run_.Features(), kNoSlot);
    for (int slot = 0; slot < SizeOf(node.removable); ++slot) {
      untriedSlots_[node.removable[slot]] = slot;
    }
  }
  const auto isUntried = [&](int feature) { return untriedSlots_[feature] != kNoSlot; };
  const int feature = variant_.order == TreeVariant::kRandom
                          ? RandomFeature(run_.Features(), isUntried)
                          : *std::ranges::find_if(predictor_.Ranking(), isUntried);
  return std::exchange(untriedSlots_[feature], kNoSlot);
}

TreeWalk::Successor TreeWalk::Appraise(const TreeNode& node, int slot) {
  if (variant_.valuing == TreeVariant::kAtOnce || IsAboveLeaves(node)) return Compute(node, slot);
  if (variant_.valuing != TreeVariant::kByPrediction) return {slot, false, kFailedValue};

  const int feature = node.removable[slot];
  if (!predictor_.CanPredict(feature)) return Compute(node, slot);
  ++predictions_;
  // The parent's value may itself be a prediction, if the walk entered it without computing it.
  return {slot, false, node.value - predictor_.ExpectedFall(feature, node.level)};
}

// Every removable feature outside the row goes.
void TreeWalk::VisitLastLeaf(const Level& level) {
  const TreeNode& node = level.node;
  leaf_.resize(node.features.size());
  int size = 0;
  int slot = 0;
  for (const int feature : node.features) {
    const bool removable = slot < SizeOf(node.removable) && node.removable[slot] == feature;
    leaf_[size] = feature;
    // Each feature is written first and kept only if the size advances, so the next one overwrites
    // a feature that goes.
    size += !removable || level.placeInRow[slot] < std::ssize(level.row) ? 1 : 0;
    slot += removable ? 1 : 0;
  }
  leaf_.resize(size);

  PollAndShow();
  best_.Offer(leaf_, valuer_.Leaf(leaf_));
  ++evaluations_;
  leavesPassed_ = SaturatingSum(leavesPassed_, 1);
}

void TreeWalk::VisitLeaf(const TreeNode& node, const Successor& leaf) {
  // Leaf values were computed while the row was filled, so the subset is built only if it will
  // become the best.
  if (best_.WouldTake(leaf.value)) {
    Without(node.features, node.removable[leaf.slot], leaf_);
    best_.Offer(leaf_, leaf.value);
  }
  leavesPassed_ = SaturatingSum(leavesPassed_, 1);
}

// Only a value that was really computed may cut. A failed one says nothing about the subsets below.
bool TreeWalk::IsPromising(const TreeNode& node, Successor& successor) {
  if (variant_.valuing == TreeVariant::kNever) return true;
  // A prediction can let a subtree be entered but not cut. With parent value 10, bound 7 and a
  // fall of 4, the predicted 6 is below the bound, so the value is computed; if that gives 7.5,
  // the subtree is walked after all.
  if (!successor.computed && variant_.valuing == TreeVariant::kByPrediction) {
    const int feature = node.removable[successor.slot];
    successor.value = node.value - predictor_.FallForBoundTest(feature, node.level);
    if (successor.value >= best_.value) return true;
  }
  if (!successor.computed) successor = Compute(node, successor.slot);
  return successor.value >= best_.value || IsFailed(successor.value);
}

void TreeWalk::Enter(const Level& level, int place) {
  const TreeNode& parent = level.node;
  const Successor& successor = level.row[place];
  Level& below = levels_[parent.level + 1];
  TreeNode& child = below.node;
  child.value = successor.value;
  child.computed = successor.computed;
  Without(parent.features, parent.removable[successor.slot], child.features);

  child.removable.resize(parent.removable.size());
  child.parentSlots.resize(parent.removable.size());
  int slots = 0;
  // Only slots placed behind this successor, or outside the row, stay removable. If slots 0 and 1
  // of 5 form the row in that order, the child at place 1 keeps slots 2, 3 and 4, and the child at
  // place 0 also slot 1.
  for (int slot = 0; slot < SizeOf(parent.removable); ++slot) {
    child.removable[slots] = parent.removable[slot];
    child.parentSlots[slots] = slot;
    slots += level.placeInRow[slot] > place ? 1 : 0;
  }
  child.removable.resize(slots);
  child.parentSlots.resize(slots);

  valuer_.Enter(child, successor.slot);
  Expand(below);
}

void TreeWalk::Cut(Level& level, int place) {
  // The distance from the last successor selects the count: with 3 successors, place 0 has
  // distance 2.
  const long leaves = level.leavesBelow[SuccessorCount(level.node) - 1 - place];
  for (long* count : {&level.leavesCut, &leavesCut_, &leavesPassed_}) {
    *count = SaturatingSum(*count, leaves);
  }
}

TreeWalk::Successor TreeWalk::Compute(const TreeNode& node, int slot) {
  PollAndShow();
  const double value = valuer_.Child(node, slot);
  ++evaluations_;
  if (variant_.Learns()) Learn(node, node.removable[slot], value);
  return {slot, true, value};
}

void TreeWalk::Learn(const TreeNode& node, int feature, double value) {
  // A fall is meaningful only between two values that were really computed and did not fail.
  if (!node.computed || IsFailed(node.value) || IsFailed(value)) return;
  const double fall = node.value - value;
  // It is the criterion itself that must not grow, and minimising has negated it.
  Require(!(run_.Task().minimize != 0 ? fall > 0 : fall < 0), kNotMonotonic);
  predictor_.Learn(feature, node.level, fall);
  if (variant_.order == TreeVariant::kRanked) predictor_.Rerank(feature);
}

void TreeWalk::PollAndShow() {
  if (run_.PollIfDue(evaluations_) || IsAtHundredth(leavesPassed_, leaves_)) ShowProgress();
}

void TreeWalk::ShowProgress() const {
  const int percent = Percent(leavesPassed_, leaves_);
  run_.ShowProgress(
      percent,
      platform::Format("%d%%, gc=%ld/%ld, oj=%ld, cc=%ld, Cr=%g", percent, leavesPassed_, leaves_,
                       leavesCut_, Evaluations(), best_.value),
      "\rB ");
}

void TreeWalk::ReportStatistics() const {
  run_.Narrate("Configurations: ", leaves_, ", Overjumped leafs: ", leavesCut_,
               ", Predictions: ", predictions_, ", Criterion calculated: ", Evaluations(),
               " times.\nCuts in levels (root first): ");
  for (const Level& level : levels_) {
    // The level just above the leaves visits its successors without cutting, so it has no count to
    // report.
    if (!IsAboveLeaves(level.node)) run_.Narrate(level.leavesCut, " ");
  }
  run_.Narrate("\n");
}

}  // namespace ombrel
