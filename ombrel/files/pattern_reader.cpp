/*
 * Reads patterns as runs of `features` numbers, and counts or weighs the classes that a header
 * describes. The constructor checks the counts and goes to the data; from then on each read fills
 * the one buffer pattern_, so a span handed out earlier shows the new numbers. Next is NextIfAny
 * with the end of the file made a failure.
 */
#include <algorithm>
#include <numeric>

#include <ombrel/failure.h>
#include <ombrel/files/pattern_reader.h>
#include <platform/core/memory.h>
#include <platform/core/value_reader.h>

namespace ombrel {
namespace {

/// Every value takes a character, and all but the last a separator.
long MostValuesLeft(const platform::InputFile& file) {
  // Five bytes such as "1 2 3" give (5 + 1) / 2 = 3 values.
  return std::max(0L, (file.BytesLeft() + 1) / 2);
}

}  // namespace

PatternReader::PatternReader(const TFileInfo& info)
    : file_(info.fileName), features_(info.features) {
  Require(file_.IsOpen(), kCannotOpenFile);
  Require(info.features > 0 && std::ssize(ClassRanges(info)) == info.classes, kBadData);
  for (const TClassRange& range : ClassRanges(info)) Require(range.size >= 0, kBadData);
  file_.Seek(info.dataStart);

  // A pattern that is longer than the file is never completed, so it needs no buffer of its size.
  pattern_.resize(platform::CheckedCount<double>({std::min(features_, MostValuesLeft(file_) + 1)}));
}

void PatternReader::RequireRoomFor(long patterns) const {
  // Divides rather than multiplies, so that a huge count cannot overflow; the constructor has
  // ruled out zero features.
  Require(patterns <= MostValuesLeft(file_) / features_, kBadData);
}

std::span<const double> PatternReader::Next() {
  const std::span<const double> pattern = NextIfAny();
  Require(!pattern.empty(), kBadData);
  return pattern;
}

std::span<const double> PatternReader::NextIfAny() {
  const platform::ValuesRead outcome = platform::ReadValues(file_, pattern_);
  Require(outcome != platform::ValuesRead::kMalformed, kBadData);
  // A buffer that the constructor cut short holds no whole pattern, even when it was filled.
  if (outcome == platform::ValuesRead::kTooFew || std::ssize(pattern_) < features_) return {};
  return pattern_;
}

long CountRangePatterns(const TFileInfo& info) {
  long patterns = 0;
  for (const TClassRange& range : ClassRanges(info)) {
    Require(LiesInClass(range), kBadData);
    patterns += range.rangeCount;
  }
  Require(patterns > 0, kBadData);
  return patterns;
}

long CountTrainingPatterns(const TFileInfo& info) {
  for (const TClassRange& range : ClassRanges(info)) Require(range.rangeCount > 0, kBadData);
  return CountRangePatterns(info);
}

void PriorsFromClassSizes(const TFileInfo& info, double* priors) {
  // The 0.0 makes sum and quotients floating-point: sizes 30 and 10 give 0.75 and 0.25.
  const double total = std::accumulate(info.pocprv, info.pocprv + info.classes, 0.0);
  for (int c = 0; c < info.classes; ++c) priors[c] = info.pocprv[c] / total;
}

}  // namespace ombrel
