#pragma once

#include <ombrel/kernel.h>

// What files and the console call the settings of a mixture.

namespace ombrel {

constexpr bool IsMixtureInit(int method) {
  return method >= kRandomInit && method <= kDimensionCutInit;
}

inline const char* InitMethodName(const kernel& host, int method) {
  return IsMixtureInit(method) ? host.initMethodNames[method] : "unknown";
}

inline const char* SelectionMethodName(const TApx& apx) {
  return apx.divergenceMethod != 0 ? "divergence" : "approximation";
}

}  // namespace ombrel
