#pragma once

#include <kelvarin/tools/files/status_line.h>
#include <ombrel/kernel.h>
#include <platform/core/paths.h>

namespace tools {

struct Enlargement {
  enum Mode {
    kScaling,      ///< a new pattern is an old one times a random coefficient near 1
    kCombination,  ///< it is a random convex combination of patterns of its class
  };

  Mode mode;
  int generations;         ///< new patterns for each old one
  int percent;             ///< how far a coefficient may differ from 1
  int largestGroup;        ///< how many patterns a combination may have
  bool breakDependencies;  ///< every new value gets a coefficient of its own
};

/// Refuses settings that make no file of `source`, or none that could be read back.
void CheckEnlargement(const TFileInfo& source, const Enlargement& settings);

/// Writes the current TRN file to `target`, each class followed by its new patterns. `settings`
/// must have passed CheckEnlargement. Selects the whole classes, and draws from platform::Random.
void Enlarge(kernel& k, const Enlargement& settings, const WFilePath& target,
             const StatusLine& status);

}  // namespace tools
