/*
 * Gives the steps of a fit their common view of the data. It reads the training patterns into the
 * work record, finds the part of each class, and keeps the deviations above a floor that depends
 * on the range of the feature. As the patterns stay in the record, a Fit made for a later step
 * finds them already loaded.
 */
#include <algorithm>
#include <numeric>
#include <utility>

#include <ombrel/arrays.h>
#include <ombrel/files/pattern_reader.h>
#include <ombrel/mixture/fit.h>
#include <ombrel/safe_math.h>

namespace ombrel {

Fit::Fit(const Protocol& protocol, const TFileInfo& info, TAStruct& work, TApx& apx)
    : protocol(protocol), info(info), work(work), apx(apx) {
  Require(HasArrays(apx) && work.pv != nullptr, kOutOfMemory);
}

int Fit::OtherClass(int c) const {
  Require(Classes() > 1, kTooFewClasses);
  // Class 0 is compared with class 1, and every other class with class 0.
  return c == 0 ? 1 : 0;
}

void Fit::LoadPatterns() const {
  if (work.patterns != nullptr) return;
  PatternReader reader(info);
  const long total = CountTrainingPatterns(info);
  reader.RequireRoomFor(total);

  // The record gets the patterns only once they are complete.
  Owned<TAStruct> loaded;
  double* next = Reallocate(loaded.patterns, {total, Features()}).data();
  for (const TClassRange& range : ClassRanges(info)) {
    const long count = range.rangeCount;
    reader.Seek(range.rangePos);
    for (long i = 0; i < count; ++i) {
      const std::span<const double> pattern = reader.Next();
      // Each class is a block in which the values of one feature lie side by side. In a class of
      // 100 patterns, feature 2 of pattern 5 is at 2 * 100 + 5 = 205.
      for (int f = 0; f < Features(); ++f) next[f * count + i] = Finite(pattern[f]);
    }
    next += count * Features();
  }
  std::swap(work.patterns, loaded.patterns);

  for (long f = 0; f < Features(); ++f) {
    // Needs a pattern in class 0, just as minmax below needs one in each class.
    double low = PatternsOf(0).Feature(f).front();
    double high = low;
    for (int c = 0; c < Classes(); ++c) {
      const auto inClass = std::ranges::minmax(PatternsOf(c).Feature(f));
      low = std::min(low, inClass.min);
      high = std::max(high, inClass.max);
    }
    // A spread whose square underflows would pass for none, and the likelihood would be nonsense.
    Require(high == low || Square(high - low) >= kSmallBound, kBadData);
    work.roz[2 * f] = low;
    work.roz[2 * f + 1] = high;
  }
}

Patterns Fit::PatternsOf(int c) const {
  long before = 0;
  for (const TClassRange& range : ClassRanges(info).first(c)) before += range.rangeCount;
  const long count = info.dstart[c].rangeCount;
  // After classes of 100 and 50 patterns, class 2 starts at 150 * Features().
  return {work.patterns + before * Features(), count, count};
}

void Fit::SecureModel() const {
  constexpr double kLeastShareOfRange = 1e-6;
  for (int c = 0; c < Classes(); ++c) {
    for (int k = 0; k < Components(); ++k) {
      const Component component = Model(c)[k];
      Finite(Model(c).weights[k]);
      for (int f = 0; f < Features(); ++f) {
        // A range of 200 gives a floor of 0.0002. A constant feature is treated as if its range
        // were 1.
        const double least = kLeastShareOfRange * (Range(f) > 0 ? Range(f) : 1);
        Finite(component.Mean(f));
        // The deviation comes first in the list because a NaN survives std::max only there, and
        // Finite can then reject it.
        component.Deviation(f) = Finite(std::max({component.Deviation(f), least, kSmallBound}));
      }
    }
  }
}

Moments MomentsOf(std::span<const double> values) {
  const auto count = static_cast<double>(values.size());
  const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
  double squares = 0;
  for (const double value : values) squares += Square(value - mean);
  // The values 1, 2 and 3 have squares of 2 in sum and a deviation of sqrt(2 / 2) = 1. A single
  // value would divide 0 by 0, so it takes the lower bound.
  return {mean, std::max(count > 1 ? std::sqrt(squares / (count - 1)) : 0, kSmallBound)};
}

}  // namespace ombrel
