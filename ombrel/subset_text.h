#pragma once

#include <algorithm>
#include <span>
#include <string>

namespace ombrel {

/// A subset as the console shows it: every index with a blank behind it, or, if `binary`, a 0 or 1
/// for each of the model's `features`.
inline std::string SubsetText(std::span<const int> subset, int features, bool binary) {
  std::string text(binary ? std::max(features, 0) : 0, '0');
  for (const int feature : subset) {
    if (!binary) {
      text += std::to_string(feature) + ' ';
    } else if (feature >= 0 && feature < features) {  // a typed or left-over subset may not fit
      text[feature] = '1';
    }
  }
  return text;
}

}  // namespace ombrel
