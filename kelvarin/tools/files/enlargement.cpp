/*
 * Writes each class of a TRN file followed by new patterns, made by scaling single patterns or by
 * mixing several of the same class. Enlarge locates the classes, writes a header with the enlarged
 * sizes and has an Enlarger go through the classes in order; the target is committed after the
 * last. As the header comes first, the patterns written for a class must number exactly what
 * EnlargedSize has announced.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <kelvarin/tools/files/derivation.h>
#include <kelvarin/tools/files/enlargement.h>
#include <kelvarin/tools/files/tool_error.h>
#include <platform/core/memory.h>
#include <platform/core/random.h>

using namespace ombrel;
using platform::Format;
using platform::RandomFraction;

namespace tools {
namespace {

// The originals count as one more generation: 50 patterns with 3 generations make 200.
long EnlargedSize(long size, const Enlargement& settings) {
  return (settings.generations + 1L) * size;
}

WString Comments(const TFileInfo& source, const Enlargement& settings) {
  const WString deviation = Format("differing from 1.0 by max. %d %%", settings.percent);
  const bool scaling = settings.mode == Enlargement::kScaling;
  WString text = "; This file was generated from " + Quoted(source.fileName) +
                 " by enlarging.\n; New samples have been obtained by ";
  text += scaling ? "multiplying the existing ones\n;   by a random coefficient " + deviation
                  : "generating linear combinations\n"
                    ";   in random-sized groups of vectors, maximally " +
                        std::to_string(settings.largestGroup);
  text += ".\n";
  if (settings.breakDependencies) {
    text +=
        "; (to prevent linear dependencies, each vector member has been multiplied by a different "
        "random value" +
        (scaling ? "" : ", " + deviation) + ").\n";
  }
  return text;
}

long Nearest(double x) { return static_cast<long>(std::floor(x + 0.5)); }

struct Member {
  long pattern;
  double weight;
};

/// Different patterns of a class of `size`, in ascending order, with weights that add up to 1.
std::vector<Member> DrawGroup(long size, int largestGroup) {
  // A class of 10 with a largestGroup of 5 leaves 3 to spare, so a group has 2 to 5 members. A
  // size below 2 would make this negative; CheckEnlargement refuses such classes.
  const auto spare = static_cast<double>(std::min<long>(size, largestGroup) - 2);
  const long members = 2 + Nearest(RandomFraction() * spare);

  // Random gaps, with one more behind the last member, are stretched over the class.
  std::vector<double> positions(members);
  double length = 0;
  // Each position is the running sum of the gaps, so the positions ascend.
  for (double& position : positions) position = length += RandomFraction();
  length += RandomFraction();
  const double scale = length > 0 ? static_cast<double>(size - 1) / length : 0;

  std::vector<Member> group;
  double totalWeight = 0;
  for (long i = 0; i < members; ++i) {
    // Rounding can put two members on one pattern. The bounds keep them apart and leave room for
    // those still to come: 3 members in a class of 5 may lie no later than 2, 3 and 4. As there
    // are no more members than patterns, `earliest` never passes `latest`, which std::clamp
    // requires.
    const long earliest = i == 0 ? 0 : group.back().pattern + 1;
    const long latest = size - (members - i);
    // The added 1 keeps each weight above 0, so the total can serve as a divisor.
    const double weight = (platform::Random() + 1) / (platform::kRandomMax + 2.0);
    group.push_back({std::clamp(Nearest(positions[i] * scale), earliest, latest), weight});
    totalWeight += weight;
  }
  for (Member& member : group) member.weight /= totalWeight;
  return group;
}

// Works through one class at a time with the reader and writer of `files`. It holds references
// only, so the arguments of its constructor must outlive it.
class Enlarger {
 public:
  Enlarger(const TFileInfo& source, const Enlargement& settings, Derivation& files,
           const StatusLine& status)
      : source_(source), settings_(settings), files_(files), status_(status) {}

  void WriteClass(int c) {
    const bool combining = settings_.mode == Enlargement::kCombination;
    // Combining draws on patterns from all over the class, so they are kept in memory; scaling
    // needs one at a time and reads them again for each generation.
    CopyOriginals(source_.dstart[c], combining);
    for (int generation = 0; generation < settings_.generations; ++generation) {
      combining ? WriteCombinations(c, generation) : WriteScaled(c, generation);
    }
    files_.writer.WriteEmptyLine();
  }

 private:
  void CopyOriginals(const TClassRange& range, bool keep) {
    originals_.clear();
    if (keep) originals_.reserve(platform::CheckedCount<double>({range.size, source_.features}));
    files_.reader.Seek(range.rangePos);
    for (int i = 0; i < range.size; ++i) {
      const std::span<const double> pattern = files_.reader.Next();
      files_.writer.WritePattern(pattern);
      if (keep) originals_.insert(originals_.end(), pattern.begin(), pattern.end());
    }
  }

  void WriteScaled(int c, int generation) {
    status_.ShowNowAndThen([&] { return Progress(c, generation); });
    // The previous pass has left the reader at the end of the class.
    files_.reader.Seek(source_.dstart[c].rangePos);
    for (int i = 0; i < source_.dstart[c].size; ++i) {
      const std::span<const double> original = files_.reader.Next();
      pattern_.assign(original.begin(), original.end());
      WriteNewPattern(DrawCoefficient());
    }
  }

  void WriteCombinations(int c, int generation) {
    const long features = source_.features;
    const int size = source_.dstart[c].size;
    for (int i = 0; i < size; ++i) {
      status_.ShowNowAndThen(
          [&] { return Progress(c, generation) + Format(" c%d r%d p%d", c, generation, i); });
      pattern_.assign(features, 0);
      for (const Member& member : DrawGroup(size, settings_.largestGroup)) {
        // The patterns lie one after another: with 4 features, pattern 3 starts at value 12.
        const double* original = &originals_[member.pattern * features];
        for (long f = 0; f < features; ++f) pattern_[f] += member.weight * original[f];
      }
      files_.writer.WriteEmptyLine();
      // The weights already add up to 1, so the combination is written as it is unless
      // breakDependencies gives each value its own coefficient.
      WriteNewPattern(1);
    }
    files_.writer.WriteEmptyLine();
  }

  /// `coefficient` serves all values unless each is to have its own.
  void WriteNewPattern(double coefficient) {
    for (double& value : pattern_) {
      value *= settings_.breakDependencies ? DrawCoefficient() : coefficient;
    }
    files_.writer.WritePattern(pattern_);
  }

  // With 10 percent, a fraction of 0 gives 0.9, and 0.5 gives 1.
  double DrawCoefficient() const { return 1 + (RandomFraction() - 0.5) * settings_.percent / 50; }

  WString Progress(int c, int generation) const {
    const long passes = settings_.generations + 1L;
    // Copying the originals is one pass more than the generations. With 2 classes and 3
    // generations there are 8 passes, and the start of class 1 shows 100 * 5 / 8, that is 62.
    return Format("Progress: %ld %%",
                  100 * (passes * c + 1 + generation) / (passes * source_.classes));
  }

  const TFileInfo& source_;
  const Enlargement& settings_;
  Derivation& files_;
  const StatusLine& status_;
  std::vector<double> originals_;  ///< the class whose patterns are being combined
  std::vector<double> pattern_;    ///< the new one
};

}  // namespace

void CheckEnlargement(const TFileInfo& source, const Enlargement& settings) {
  const auto anyClass = [&](auto condition) {
    return std::ranges::any_of(ClassRanges(source), condition, &TClassRange::size);
  };
  const auto overflows = [&](int size) {
    return EnlargedSize(size, settings) > std::numeric_limits<int>::max();
  };
  if (settings.generations <= 0 || anyClass(overflows)) Refuse("Wrong enlargement coefficient.");
  // Asked in both modes, though only DrawGroup needs two patterns.
  if (anyClass([](int size) { return size < 2; })) {
    Refuse("The source TRN file contains too small classes.");
  }
}

void Enlarge(kernel& k, const Enlargement& settings, const WFilePath& target,
             const StatusLine& status) {
  TFileInfo& source = k.dataInfo;
  Derivation::Prepare(k, source, status);
  status.Show("Enlarging ...");
  // Otherwise the random sequence goes on from wherever the generator stands.
  if (k.randomizeSeed != 0) platform::SeedRandomFromClock();

  TrnHeader header = HeaderLike(source, Comments(source, settings));
  for (long& size : header.classSizes) size = EnlargedSize(size, settings);
  Derivation files(source, target, header, status);
  Enlarger enlarger(source, settings, files, status);
  for (int c = 0; c < source.classes; ++c) enlarger.WriteClass(c);
  files.writer.Commit();
}

}  // namespace tools
