#pragma once

#include <platform/core/random.h>

namespace ombrel {

/// Draws one feature and returns the first from there on, around the circle, for which `isFree`
/// holds. There must be one.
template <class IsFree>
int RandomFeature(int features, IsFree isFree) {
  auto feature = static_cast<int>(long{platform::Random()} * (features - 1) / platform::kRandomMax);
  while (!isFree(feature)) feature = feature + 1 < features ? feature + 1 : 0;
  return feature;
}

}  // namespace ombrel
