/*
 * Estimates class means, covariances and priors from a data file, or only finds where its classes
 * start. The first pass reads the patterns of all classes, stores file positions in the TFileInfo
 * and accumulates the means. The second seeks back to those positions and sums deviations from the
 * finished means, so the passes cannot change places. Both add to the model's arrays, which must
 * therefore hold zeros at the start.
 */
#include <algorithm>
#include <span>
#include <vector>

#include <ombrel/arrays.h>
#include <ombrel/files/pattern_reader.h>
#include <ombrel/kernel.h>
#include <ombrel/protocol.h>
#include <ombrel/vector_clones.h>

using namespace ombrel;

namespace {

/// Reads the whole data section and notes where the classes and their ranges start. Calls
/// `visit(class, place in the range, pattern)` for the patterns of the ranges.
template <class Visit>
void LocateRanges(const Protocol& protocol, PatternReader& reader, TFileInfo& info, Visit visit) {
  for (int c = 0; c < info.classes; ++c) {
    TClassRange& range = info.dstart[c];
    range.classPos = reader.Position();
    for (long i = 0; i < range.size; ++i) {
      protocol.Poll();
      // Negative before the range. With rangeFirst 10 and rangeCount 5, patterns 10 to 14 get the
      // places 0 to 4; the others are read only to move on to the next class.
      const long place = i - range.rangeFirst;
      // The position has to be taken before Next, which moves past the pattern.
      if (place == 0) range.rangePos = reader.Position();
      const std::span<const double> pattern = reader.Next();
      if (place >= 0 && place < range.rangeCount) visit(c, place, pattern);
    }
  }
}

/// Sums the differences from a range's first pattern rather than the values: the mean of a constant
/// feature is then that constant to the last bit, and its variance exactly 0.
void EstimateMeans(const Protocol& protocol, PatternReader& reader, TFileInfo& info,
                   double* means) {
  const long features = info.features;
  std::vector<double> first;
  LocateRanges(protocol, reader, info, [&](int c, long place, std::span<const double> pattern) {
    double* mean = means + c * features;
    if (place == 0) first.assign(pattern.begin(), pattern.end());
    for (long f = 0; f < features; ++f) mean[f] += pattern[f] - first[f];

    const int count = info.dstart[c].rangeCount;
    // The last pattern of the range turns the sum into the mean: the values 10, 11 and 15 leave 0
    // + 1 + 5 = 6, and 10 + 6 / 3 = 12.
    if (place + 1 < count) return;
    for (long f = 0; f < features; ++f) mean[f] = first[f] + mean[f] / count;
  });
}

OMBREL_VECTOR_CLONES
void AddToUpperTriangle(double* __restrict scatter, const double* __restrict deviation, long n) {
  for (long k = 0; k < n; ++k) {
    for (long l = k; l < n; ++l) scatter[k * n + l] += deviation[k] * deviation[l];
  }
}

void TurnScatterIntoCovariance(double* matrix, long n, long degreesOfFreedom) {
  // A range of one pattern has 0 degrees of freedom; dividing by 1 instead keeps its zero scatter
  // at zero.
  const auto divisor = static_cast<double>(std::max(degreesOfFreedom, 1L));
  for (long k = 0; k < n; ++k) {
    // On the diagonal both sides are the same entry, which is still divided only once.
    for (long l = k; l < n; ++l) matrix[l * n + k] = matrix[k * n + l] /= divisor;
  }
}

void EstimateCovariances(const Protocol& protocol, PatternReader& reader, const TFileInfo& info,
                         TDataStructure& ds) {
  const long n = info.features;
  const bool common = ds.globalcov != 0;
  std::vector<double> deviation(n);
  for (int c = 0; c < info.classes; ++c) {
    const TClassRange& range = info.dstart[c];
    // With a common covariance the classes all add to one matrix, each about its own mean.
    double* matrix = ds.cov + (common ? 0 : c * n * n);
    reader.Seek(range.rangePos);
    for (int i = 0; i < range.rangeCount; ++i) {
      protocol.Poll();
      const std::span<const double> pattern = reader.Next();
      for (long f = 0; f < n; ++f) deviation[f] = pattern[f] - ds.mean[c * n + f];
      AddToUpperTriangle(matrix, deviation.data(), n);
    }
    if (!common) TurnScatterIntoCovariance(matrix, n, range.rangeCount - 1);
  }
  // Each class mean uses up one degree of freedom: 3 classes with 10 patterns each divide by 27.
  if (common) TurnScatterIntoCovariance(ds.cov, n, CountRangePatterns(info) - info.classes);
}

void EstimateModel(const Protocol& protocol, TFileInfo& info, TDataStructure& ds, bool common) {
  ds.globalcov = common ? 1 : 0;
  ds.classes = info.classes;
  ds.features = info.features;
  PatternReader reader(info);
  reader.RequireRoomFor(CountTrainingPatterns(info));
  Reallocate(ds.mean, {ds.classes, ds.features});
  Reallocate(ds.cov, {common ? 1 : ds.classes, ds.features, ds.features});
  PriorsFromClassSizes(info, Reallocate(ds.Pw, {ds.classes}).data());

  protocol.Report("Locating classes and estimating <mean> from the data file ... ");
  EstimateMeans(protocol, reader, info, ds.mean);
  protocol.Report("done.\n");
  protocol.Report("Estimating <cov> from the data file ... ");
  EstimateCovariances(protocol, reader, info, ds);
  protocol.Report("done.\n");
}

}  // namespace

int kernel::LocateClasses(TFileInfo* info, TDataStructure* ds, int mode, int flags) {
  const Protocol protocol(*this, flags);
  // Any other mode leaves the model alone and only records positions.
  if (mode == kClassCovariances || mode == kCommonCovariance) {
    return GuardedFilling(*ds,
                          [&] { EstimateModel(protocol, *info, *ds, mode == kCommonCovariance); });
  }
  return Guarded([&] {
    PatternReader reader(*info);
    protocol.Report("Locating classes in the data file ... ");
    LocateRanges(protocol, reader, *info, [](int, long, std::span<const double>) {});
    protocol.Report("done.\n");
  });
}
