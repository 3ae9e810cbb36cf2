#pragma once

#include <array>
#include <optional>
#include <vector>

#include <kelvarin/tools/files/status_line.h>
#include <ombrel/kernel.h>
#include <platform/core/paths.h>

namespace tools {

/// How to derive a TRN file from the class ranges of one or two others.
struct Manipulation {
  struct Source {
    TFileInfo* info;
    std::vector<int> features;  ///< the selected ones, ascending
  };

  /// A class of the target: for each source, the class that goes into it, if any.
  using TargetClass = std::array<std::optional<int>, 2>;

  std::vector<Source> sources;
  std::vector<TargetClass> classes;
  /// The second source's patterns lengthen those of the first, instead of following them.
  bool appendFeatures = false;
  WFilePath target;
};

/// Carries out a plan that PlanManipulation has made.
void Manipulate(kernel& k, const Manipulation& plan, const StatusLine& status);

}  // namespace tools
