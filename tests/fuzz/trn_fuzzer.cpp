/*
 * Reads a training file, estimates a Gaussian model from it and fits a mixture to it. The settings
 * follow from the file's size, so the same input takes the same path again.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <tests/fuzz/fuzzing.h>

using namespace ombrel;

namespace {

/// `variety` chooses among the settings, so that every one is reached by some input.
void FitMixture(kernel& k, unsigned variety) {
  TApx& apx = k.apx;
  // A size of 10 gives method 2 and 2 components, and divergence method 1 if there are two
  // classes.
  apx.initMethod = static_cast<int>(variety % 4);
  apx.components = static_cast<int>(1 + variety % 3);
  apx.divergenceMethod = k.testInfo.classes == 2 && variety % 5 == 0 ? 1 : 0;
  apx.subsetSize = (k.testInfo.features + 1) / 2;
  if (k.AproxMainLoop(&k.testInfo, &k.astruct, &apx, &k.resultset, kConsoleOutput | kDraw) != kOk) {
    return;
  }
  const int parameters = 2 * apx.classes * apx.components * apx.features;
  fuzzing::Insist(
      std::all_of(apx.par, apx.par + parameters, [](double x) { return std::isfinite(x); }));
  fuzzing::UseMixture(k);
}

}  // namespace

void fuzzing::TryFile(const std::string& path) {
  kernel k;
  TFileInfo& info = k.testInfo;
  platform::SetText(info.fileName, path);
  k.GetFileParams(&info);
  // The header decides, not the returned status, so a file may go on after a failed read.
  if (info.headerRead == 0) return;

  const auto variety = static_cast<unsigned>(std::filesystem::file_size(path));
  SelectRanges(info, variety % 7 == 0 ? ClassPart::kSecondHalf : ClassPart::kWhole);
  const int mode = variety % 2 == 0 ? kClassCovariances : kCommonCovariance;
  if (k.LocateClasses(&info, &k.dataStructure, mode, kConsoleOutput) == kOk) {
    k.dataStructure.valid = 1;
    UseGaussianModel(k);
  }
  // Runs even if no model could be estimated, since the mixture needs only the positions.
  if (k.LocateClasses(&info, nullptr, kPositionsOnly, kSilent) == kOk) FitMixture(k, variety);
}
