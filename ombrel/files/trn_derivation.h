#pragma once

#include <span>
#include <string>
#include <vector>

#include <ombrel/files/pattern_reader.h>
#include <platform/core/output_file.h>

namespace ombrel {

/// How a new TRN file is put together from the located class ranges of one or two sources.
struct TrnDerivation {
  /// A class or a feature of one of the sources, both counted from 0.
  struct Origin {
    int source;
    int index;
  };

  std::string comment;  ///< two comment lines: the sources, and what was taken from them

  /// For each new class, the classes whose patterns follow each other in it.
  std::vector<std::vector<Origin>> classes;

  /// Source 0 stands for the pattern at hand, wherever its class is from; source 1 for the pattern
  /// that has the same place in the second source.
  std::vector<Origin> features;
};

/// A source and its open file.
struct TrnSource {
  explicit TrnSource(const TFileInfo& description) : info(description), reader(description) {}

  const TFileInfo& info;
  PatternReader reader;
};

/// Writes the header and the values, with six decimals. Committing is left to the caller.
void WriteDerivedFile(platform::OutputFile& file, const TrnDerivation& derivation,
                      std::span<TrnSource> sources);

}  // namespace ombrel
