#pragma once

#include <optional>
#include <vector>

#include <kelvarin/tools/files/manipulation.h>

namespace tools {

/// What the user has typed for a source.
struct TypedSource {
  struct Class {
    WString begin;
    WString count;
    WString appendTo;  ///< of the second source only
  };

  TFileInfo* info;
  std::vector<Class> classes;     ///< one for each class of `info`
  std::vector<WString> features;  ///< one for each feature; a positive integer selects it
};

struct TypedManipulation {
  std::optional<TypedSource> first;
  std::optional<TypedSource> second;
  bool appendFeatures;
  WFilePath target;  ///< empty if none is chosen
};

/// Checks the input and stores the class ranges in the sources' descriptions. Refuses with the
/// first thing that is wrong.
Manipulation PlanManipulation(const TypedManipulation& typed);

}  // namespace tools
