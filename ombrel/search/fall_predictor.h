#pragma once

#include <span>
#include <vector>

#include <ombrel/search/search_run.h>

namespace ombrel {

struct PredictionSettings {
  int mode;            ///< a PredictionMode; under any other code nothing is learned
  double sensitivity;  ///< multiplies the expected fall when a node is tested against the bound
  int reliability;     ///< falls of a feature that must be seen before any is predicted
  int fatigue;         ///< if positive, about how many recent falls an average stands for
  bool boundsByLargest = false;  ///< the bound test expects the largest fall seen
};

/// Learns by how much the criterion falls when a feature is removed.
class FallPredictor {
 public:
  FallPredictor(const PredictionSettings& settings, const SearchRun& run);

  const PredictionSettings& Settings() const { return settings_; }

  /// Gives a feature its first fall, in every mode.
  void Seed(int feature, double fall);

  /// Learns from a removal on a level of the tree, as the mode says.
  void Learn(int feature, int level, double fall);

  bool CanPredict(int feature) const { return falls_[feature].count >= settings_.reliability; }
  double ExpectedFall(int feature, int level) const;
  double FallForBoundTest(int feature, int level) const;

  /// The features; after Rank, those of the greatest expected fall first.
  std::span<const int> Ranking() const { return ranking_; }
  void Rank();

  /// Moves a feature in the ranking after Learn, in the modes that keep it up to date.
  void Rerank(int feature);

  /// Narrates how often Rerank has swapped two features.
  void ReportSwaps() const;

  /// Narrates the table of what was learned, with the rows that the mode uses.
  void ReportFalls(bool alwaysLargest) const;

 private:
  struct Falls {
    double expected = 0;
    long count = 0;
    double largest = -kLargeBound;
    double smallest = kLargeBound;
  };

  void Average(Falls& falls, double fall) const;
  double ExpectedAtRank(std::size_t rank) const { return falls_[ranking_[rank]].expected; }

  PredictionSettings settings_;
  const SearchRun& run_;
  std::vector<Falls> falls_;
  std::vector<Falls> levelFalls_;  ///< level by level, for kPredictLevelAverage
  std::vector<int> ranking_;
  long swapsRight_ = 0;
  long swapsLeft_ = 0;
};

}  // namespace ombrel
