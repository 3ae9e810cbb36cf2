/*
 * Searches for the best subset of a given size by walking a tree of removals from the full feature
 * set. A table maps each method code to a tree variant, which fixes the order of the features, the
 * breadth of the nodes and when they are valued. Both entry points value the root, seed the fall
 * predictor if the variant needs it, print the header, walk the tree, then report and store the
 * best subset. The first takes node values from a general valuer; the second takes them from a
 * recursive Bhattacharyya valuer and values the winner afresh at the end.
 */
#include <algorithm>
#include <array>

#include <ombrel/search/recursive_bhattacharyya.h>
#include <ombrel/search/tree_walk.h>

using namespace ombrel;

namespace {

using enum TreeVariant::Order;
using enum TreeVariant::Breadth;
using enum TreeVariant::Valuing;

struct Method {
  int code;
  TreeVariant variant;
  const char* title;
};

constexpr bool kSorted = true;
constexpr bool kUnsorted = false;
// A recursive method's code is the plain method's code plus this offset.
constexpr int kRecursive = kRecursiveMethodOffset;

constexpr TreeVariant kFast{kAscending, kAllRemovable, kByPrediction, kSorted};
constexpr TreeVariant kPartialPrediction{kRanked, kSuccessors, kAtOnce, kSorted};

/// A recursive method is listed only where it differs from the plain one.
constexpr std::array<Method, 12> kMethods{{
    {kImprovedBranchBound,
     {kAscending, kAllRemovable, kAtOnce, kSorted},
     "\"Improved\" by Ostrand et al., H&L - full sort"},
    {kPartialSortBranchBound, {kRandom, kSuccessors, kAtOnce, kSorted}, "H&L - partial sort"},
    {kBasicBranchBound,
     {kRandom, kAllButLast, kAtOnce, kUnsorted},
     "\"Basic\" by Ostrand et al., H&L - no sort"},
    {kDelayedBranchBound,
     {kAscending, kAllButLast, kWhenReached, kUnsorted},
     "H&L - no sort delayed"},
    {kExhaustiveBranchBound, {kAscending, kAllButLast, kNever, kUnsorted}, "H&L - exhaustive"},
    {kPartialFastBranchBound,
     {kRandom, kSuccessors, kByPrediction, kSorted},
     "H&L - restrictive (avg, partial)"},
    {kFastBranchBound, kFast, "\"Fast\" by Brellow et al., H&L - restrictive (avg)"},
    {kUnsortedBranchBound, {kRandom, kSuccessors, kAtOnce, kUnsorted}, "H&L - no sort + RL"},
    {kPartialPredictionBranchBound, kPartialPrediction,
     "\"Partial Prediction\" by Brellow et al., H&L - partial2 (with prediction)"},
    {kRecursive + kPartialFastBranchBound, kFast, "H&L - restricting (max)"},
    {kRecursive + kFastBranchBound, kFast, "\"Fast\" by Brellow et al., H&L - restricting (avg)"},
    {kRecursive + kPartialPredictionBranchBound, kPartialPrediction,
     "\"Partial Predicition\" by Brellow et al., H&L - partial2 (with prediction)"},
}};

// A recursive code without an entry of its own is looked up again without the offset, so
// kRecursive + kBasicBranchBound finds the entry of kBasicBranchBound. A code that matches neither
// way would recurse without end, which is why callers first replace a code that their check
// rejects by kImprovedBranchBound.
const Method& FindMethod(int code) {
  const auto found = std::ranges::find(kMethods, code, &Method::code);
  return found != kMethods.end() ? *found : FindMethod(code - kRecursive);
}

void PrintHeader(const SearchRun& run, const char* family, const Method& method, int crit,
                 const PredictionSettings& prediction) {
  run.Narrate("Branch and Bound ", family, "(", method.title);
  if (method.variant.valuing == kByPrediction) {
    run.Narrate(", sensitivity: ", prediction.sensitivity,
                ", reliability: ", prediction.reliability, ", fatigue: ", prediction.fatigue);
  }
  run.EndHeader(") search (crit=", crit, ", pred=", prediction.mode, ", d=", run.TargetSize(), ")");
}

// Takes the criterion value of each feature alone as its first fall. A feature whose value failed
// keeps a count of 0, so it is not predicted until real falls have been learned.
void SeedWithSingleFeatures(FallPredictor& predictor, const SearchRun& run) {
  for (int feature = 0; feature < run.Features(); ++feature) {
    if (const double value = run.Value({&feature, 1}); !IsFailed(value)) {
      predictor.Seed(feature, value);
    }
  }
}

// Removes each feature once from the full set and takes the drop as its first fall: a root value
// of 10 and a child value of 8.5 seed 1.5. This needs a root that has been valued. Ranking comes
// last because it compares the seeded falls of all features.
void SeedWithFallsFromRoot(FallPredictor& predictor, NodeValuer& valuer, const TreeNode& root) {
  for (const int feature : root.features) {
    const double value = valuer.Child(root, feature);
    if (!IsFailed(root.value) && !IsFailed(value)) predictor.Seed(feature, root.value - value);
  }
  predictor.Rank();
}

}  // namespace

int kernel::BranchBound(int crit, int pred, TDataStructure* ds, int multiclassRule, int minimize,
                        TFileInfo* info, TSubset* bset, int d, int method, double sensitivity,
                        int reliability, int fatigue, int /*reserved*/, int flags) {
  return Guarded([&] {
    SearchRun run(*this, {crit, ds, multiclassRule, minimize, info, bset, d, flags});
    Require(d < ds->features, kBadSubsetSize);
    const Method& chosen = FindMethod(IsBranchBound(method) ? method : kImprovedBranchBound);
    // A reliability below 1 is raised to 1, since with 0 a feature would count as predictable
    // before any fall of it was seen.
    FallPredictor predictor({pred, sensitivity, std::max(reliability, 1), fatigue}, run);
    NodeValuer valuer(run);
    TreeWalk tree(run, chosen.variant, valuer, predictor);

    const TreeNode& root = tree.ValueRoot();
    // Preparation costs one criterion evaluation per feature, and CountPreparation adds these to
    // the total that is stored with the result. A ranked order needs the falls from the root even
    // if the variant does not learn, because its ranking is built from them.
    if (chosen.variant.Learns() && pred == kPredictIndividual) {
      SeedWithSingleFeatures(predictor, run);
      tree.CountPreparation(ds->features);
    } else if (chosen.variant.order == kRanked ||
               (chosen.variant.Learns() && pred == kPredictFromFullSet)) {
      SeedWithFallsFromRoot(predictor, valuer, root);
      tree.CountPreparation(ds->features);
    }
    PrintHeader(run, "", chosen, crit, predictor.Settings());

    const int status = Guarded([&] { tree.Walk(); });
    // A criterion that proves not monotonic voids the pruning of branches, so this status leaves
    // before anything is stored. Other failures go on and store the best subset so far.
    Require(status != kNotMonotonic, kNotMonotonic);
    tree.ReportStatistics();
    if (chosen.variant.Learns()) predictor.ReportFalls(/*alwaysLargest=*/false);
    run.StoreResult(tree.Best(), tree.Evaluations());
    return status;
  });
}

int kernel::BranchBoundRBhatt(int crit, int pred, TDataStructure* ds, int multiclassRule,
                              int minimize, TFileInfo* info, TSubset* bset, int d, int method,
                              double sensitivity, int reliability, int fatigue, int /*reserved*/,
                              int flags) {
  return Guarded([&] {
    // Averaging is the one prediction mode accepted here.
    Require(pred == kPredictAverage, kNotImplemented);
    // The run uses the Bhattacharyya criterion whatever `crit` says; `crit` only appears in the
    // printed header.
    SearchRun run(*this, {kBhattacharyya, ds, multiclassRule, minimize, info, bset, d, flags});
    Require(d < ds->features, kBadSubsetSize);
    // The Bhattacharyya distance compares two distributions, hence exactly two classes.
    Require(ds->classes == 2, kNoClassCount);
    const Method& chosen =
        FindMethod(IsRecursiveBranchBound(method) ? method : kImprovedBranchBound);
    // This method shares the variant kFast with the recursive kFastBranchBound; what sets it apart
    // is that its bound test uses the largest fall seen instead of the expected one.
    const bool boundsByLargest = method == kRecursive + kPartialFastBranchBound;
    FallPredictor predictor({pred, sensitivity, reliability, fatigue, boundsByLargest}, run);
    RecursiveBhattacharyya valuer(run);
    TreeWalk tree(run, chosen.variant, valuer, predictor);

    const TreeNode& root = tree.ValueRoot();
    if (chosen.variant.order == kRanked) SeedWithFallsFromRoot(predictor, valuer, root);
    PrintHeader(run, "!!RecursiveBhattacharyyaTest!! ", chosen, crit, predictor.Settings());

    const int status = Guarded([&] { tree.Walk(); });
    // A singular matrix ends the search without a result here, as does a criterion that is not
    // monotonic.
    if (status == kNotMonotonic || status == kSingularMatrix) return status;
    tree.ReportStatistics();
    predictor.ReportSwaps();
    if (chosen.variant.Learns()) predictor.ReportFalls(/*alwaysLargest=*/true);
    valuer.ReportCounts();

    // An updated value carries the rounding of the way to it. The result gets the subset's own.
    BestSubset best = tree.Best();
    if (!best.IsEmpty()) best.value = run.Value(best.features);
    run.StoreResult(best, tree.Evaluations());
    return status;
  });
}
