#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <ombrel/mixture/initialisation.h>
#include <ombrel/safe_math.h>

using namespace ombrel;

namespace {

/// A box in the feature space, borders included, and what was found of the patterns in it.
struct Cell {
  struct Side {
    double low;
    double high;
    Moments moments;
    double score;  ///< how much a cut at the mean promises
  };

  std::vector<Side> sides;  ///< one per feature
  long patterns = 0;
};

/// A part scores high if it is narrow and far from the middle of the whole.
double PartScore(std::span<const double> part, const Cell::Side& whole) {
  const Moments moments = MomentsOf(part);
  const double offset =
      SafeQuotient(std::abs(whole.moments.mean - moments.mean), std::abs(whole.high - whole.low));
  return SafeQuotient(offset * whole.moments.deviation, moments.deviation);
}

/// Reorders `values`. A cut that would leave them all on one side, as of a constant, scores 0.
double CutScore(std::vector<double>& values, const Cell::Side& side) {
  const auto cut = std::stable_partition(values.begin(), values.end(),
                                         [&](double x) { return x < side.moments.mean; });
  if (cut == values.begin() || cut == values.end()) return 0;
  return std::max(PartScore({values.begin(), cut}, side), PartScore({cut, values.end()}, side));
}

/// Cuts the box around a class into a cell for each component.
class Cutter {
 public:
  Cutter(const Fit& fit, int c) : fit_(fit), patterns_(fit.PatternsOf(c)) {
    for (int f = 0; f < fit.Features(); ++f) {
      const auto bounds = std::ranges::minmax(patterns_.Feature(f));
      class_.sides.push_back({bounds.min, bounds.max, MomentsOf(patterns_.Feature(f)), 0});
    }
    class_.patterns = patterns_.count;
  }

  std::vector<Cell> Cut() const {
    std::vector<Cell> cells{class_};
    if (fit_.Components() == 1) return cells;
    Measure(cells[0], Members(cells[0]));
    while (std::ssize(cells) < fit_.Components()) cells.push_back(CutOffBest(cells));
    return cells;
  }

 private:
  /// Cuts the first of the most promising sides, and returns the cell above the cut.
  Cell CutOffBest(std::vector<Cell>& cells) const {
    Cell* lower = &cells[0];
    int feature = 0;
    for (Cell& cell : cells) {
      for (int f = 0; f < fit_.Features(); ++f) {
        if (cell.sides[f].score > lower->sides[feature].score) {
          lower = &cell;
          feature = f;
        }
      }
    }
    Cell upper = *lower;
    upper.sides[feature].low = lower->sides[feature].high = lower->sides[feature].moments.mean;

    const std::vector<long> below = Members(*lower);
    std::vector<long> above = Members(upper);
    std::erase_if(above, [&](long i) { return std::ranges::binary_search(below, i); });
    Measure(*lower, below);
    Measure(upper, above);
    return upper;
  }

  std::vector<long> Members(const Cell& cell) const {
    std::vector<long> members(patterns_.count);
    std::iota(members.begin(), members.end(), 0);
    for (int f = 0; f < fit_.Features(); ++f) {
      const std::span<const double> values = patterns_.Feature(f);
      const Cell::Side& side = cell.sides[f];
      std::erase_if(members, [&](long i) { return values[i] < side.low || values[i] > side.high; });
    }
    return members;
  }

  /// An empty cell takes the moments of the whole class.
  void Measure(Cell& cell, const std::vector<long>& members) const {
    cell.patterns = std::ssize(members);
    std::vector<double> values(members.size());
    for (int f = 0; f < fit_.Features(); ++f) {
      fit_.protocol.Poll();
      std::ranges::transform(members, values.begin(),
                             [&](long i) { return patterns_.Feature(f)[i]; });
      Cell::Side& side = cell.sides[f];
      side.moments = values.empty() ? class_.sides[f].moments : MomentsOf(values);
      side.score = CutScore(values, side);
    }
  }

  const Fit& fit_;
  Patterns patterns_;
  Cell class_;
};

void MakeComponents(const std::vector<Cell>& cells, const Mixture& mixture) {
  // Not the size of the class: a pattern on a border can come to count in two cells.
  double total = 0;
  for (const Cell& cell : cells) total += static_cast<double>(cell.patterns);
  for (int k = 0; k < mixture.Components(); ++k) {
    mixture.weights[k] = static_cast<double>(cells[k].patterns) / total;
    for (long f = 0; f < std::ssize(cells[k].sides); ++f) {
      mixture[k].Mean(f) = cells[k].sides[f].moments.mean;
      mixture[k].Deviation(f) = cells[k].sides[f].moments.deviation;
    }
  }
}

}  // namespace

int kernel::InitDimensionCut(TFileInfo* info, TAStruct* astruct, TApx* apx, int flags) {
  return RunOnPatterns({*this, flags}, *info, *astruct, *apx, [](const Fit& fit) {
    InitialiseClasses(fit, ".mi .sigma .alfa", kDimensionCutInit,
                      [&](int c) { MakeComponents(Cutter(fit, c).Cut(), fit.Model(c)); });
    fit.SecureModel();
  });
}
