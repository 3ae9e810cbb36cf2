/*
 * Shows a fit in the plane of two features, with the patterns of each class as points and, unless
 * the host hides them, the components as ellipses. The view is asked for anew before each drawing.
 */
#include <algorithm>
#include <string>

#include <ombrel/mixture/fit.h>

using namespace ombrel;

namespace {

void DrawView(const Fit& fit, int x, int y) {
  kernel& host = fit.protocol.Host();
  host.AproxSetScreen(fit.Minimum(x), fit.Minimum(y), fit.Maximum(x), fit.Maximum(y));
  host.AproxSetXAxis(std::to_string(x + 1));
  host.AproxSetYAxis(std::to_string(y + 1));
  for (int c = 0; c < fit.Classes(); ++c) {
    const Patterns patterns = fit.PatternsOf(c);
    for (long i = 0; i < patterns.count; ++i) {
      host.AproxDrawPoint(patterns.Feature(x)[i], patterns.Feature(y)[i], c);
    }
  }
  if (host.hideEllipses != 0) return;
  for (int c = 0; c < fit.Classes(); ++c) {
    for (int k = 0; k < fit.Components(); ++k) {
      const Component part = fit.Model(c)[k];
      host.AproxDrawEllipse(part.Mean(x), part.Mean(y), part.Deviation(x), part.Deviation(y), c);
    }
  }
}

}  // namespace

int kernel::AproxDrawData(TFileInfo* info, TAStruct* astruct, TApx* apx) {
  return RunOnPatterns({*this, kSilent}, *info, *astruct, *apx, [&](const Fit& fit) {
    // A front end may remember a view of data with more features.
    const auto existing = [&](int feature) { return std::clamp(feature, 0, fit.Features() - 1); };
    int x = 0;
    int y = 0;
    for (bool again = true; again;) {
      // A result other than 0 ends the loop, but only after a last drawing, so there is at least
      // one.
      again = AproxGetViewParams(info, apx, x, y) == 0;
      // With 3 features, a remembered 5 is drawn as feature 2, while x and y keep their values.
      DrawView(fit, existing(x), existing(y));
    }
  });
}
