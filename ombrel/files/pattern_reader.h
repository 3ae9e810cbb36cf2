#pragma once

#include <span>
#include <vector>

#include <ombrel/records.h>
#include <platform/core/input_file.h>

namespace ombrel {

/// Streams the patterns of a TRN file. Whatever is wrong with the data fails with kBadData.
class PatternReader {
 public:
  /// Starts at the first pattern. Fails with kCannotOpenFile, or if a count is impossible.
  explicit PatternReader(const TFileInfo& info);

  long Position() const { return file_.Position(); }
  void Seek(long position) { file_.Seek(position); }

  /// Fails unless the rest of the file is long enough for so many patterns. To be asked before
  /// memory is taken on the word of a header.
  void RequireRoomFor(long patterns) const;

  /// The next pattern, which must be there. Valid until the next one is read.
  std::span<const double> Next();

  /// The next pattern, or an empty span if the file ends before it is complete.
  std::span<const double> NextIfAny();

 private:
  platform::InputFile file_;
  long features_;
  std::vector<double> pattern_;
};

/// The patterns in all class ranges together. Fails with kBadData if there are none, or if a range
/// reaches outside its class.
long CountRangePatterns(const TFileInfo& info);

/// The same, for fitting a model, which needs a pattern of every class.
long CountTrainingPatterns(const TFileInfo& info);

/// Fills the C a priori probabilities `priors` from the class sizes `info.pocprv`.
void PriorsFromClassSizes(const TFileInfo& info, double* priors);

}  // namespace ombrel
