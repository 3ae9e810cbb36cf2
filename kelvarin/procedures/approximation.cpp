/*
 * Turns the choices made in the approximation dialog into a run of the mixture fit.
 * LaunchApproximation checks for training data, fills a record with defaults and lets the dialog
 * edit it. Translate then spreads the record over the kernel's mixture settings and the caller's
 * block, which must be complete before RunProcedure starts the worker that reads them.
 */
#include <kelvarin/dialogs/approximation_dialog.h>
#include <kelvarin/main_window.h>
#include <kelvarin/procedures/approximation.h>
#include <kelvarin/procedures/approximation_worker.h>
#include <kelvarin/procedures/procedure.h>
#include <kelvarin/questions.h>

using namespace ombrel;
using platform::Format;

namespace {

void SetDefaults(FDXAprox& record, placebo& k) {
  record.kernelObject = &k;
  record.dataPart = kFullData;
  record.initMethod = FDXAprox::kRandom;
  record.procedureKind = FDXAprox::kByApproximation;
  record.convergenceLimit = 0.5;
  record.runMode = FDXAprox::kSingleRun;
  // Integer division: 5 features give 2, and a file with one feature gives 0.
  record.subsetSize = k.dataInfo.features / 2;
  record.components = 2;
  record.featuresFrom = 1;
  record.featuresTo = k.dataInfo.features;
  record.componentsFrom = 2;
  record.componentsTo = 3;
  record.bufferIndex = 0;
}

/// The component count reaches the mixture only when its arrays are replaced: a run that fails
/// before that leaves the old mixture in use.
void Translate(const FDXAprox& record, ThreadStartAprox& block) {
  placebo& k = *record.kernelObject;
  k.apx.divergenceMethod = record.procedureKind != FDXAprox::kByApproximation ? 1 : 0;
  // Carries the choice over by its distance from kRandom, so both lists must keep the same order:
  // kRandom becomes kRandomInit, and the choice after it kRandomInit + 1.
  k.apx.initMethod = kRandomInit + (record.initMethod - FDXAprox::kRandom);
  k.apx.subsetSize = record.subsetSize;
  k.apx.epsilon = record.convergenceLimit;

  const bool single = record.runMode == FDXAprox::kSingleRun;
  block.info = &k.dataInfo;
  block.astruct = &k.astruct;
  block.apx = &k.apx;
  block.bset = &k.resultset;
  block.flags = record.graphicOutput != 0 ? kConsoleOutput | kDraw : kConsoleOutput;
  // A zero here is what tells the worker to fit once. A single run with 2 components gets 2 as
  // both component bounds, while an investigation takes the record's own ranges.
  block.featuresFrom = single ? 0 : record.featuresFrom;
  block.featuresTo = single ? 0 : record.featuresTo;
  block.componentsFrom = single ? record.components : record.componentsFrom;
  block.componentsTo = single ? record.components : record.componentsTo;
  block.testInfo = &k.testInfo;
  block.resultsRow = ResultsRowOf(record);
}

WString TitleOf(const FDXAprox& record) {
  // An investigation runs over ranges, so its title omits these counts. With the defaults and 10
  // features, a single run reads "Procedure : Approximation (components 2, features 5, epsilon
  // 0.5)".
  const WString counts =
      Format("components %d, features %d, ", record.components, record.subsetSize);
  return Format("Procedure : %s (%sepsilon %g)",
                record.procedureKind == FDXAprox::kByApproximation ? "Approximation" : "Divergence",
                record.runMode == FDXAprox::kSingleRun ? counts.c_str() : "",
                record.convergenceLimit);
}

}  // namespace

void LaunchApproximation(Form1& form, ThreadStartAprox& block) {
  placebo& k = form.Kernel();
  if (!RequireTrainingData(&form, k)) return;
  FDXAprox record;
  aprox dialog;
  dialog.ResetFDXData(&record);
  SetDefaults(record, k);
  const bool confirmed = dialog.Confirm(&form, &record);
  form.UpdateTRNLabel(k.dataInfo);  // the dialog has read the header again
  // Leaving before Translate keeps the mixture's settings and `block` as they were.
  if (!confirmed) return;

  Translate(record, block);
  RunProcedure(&form, k, TitleOf(record), "AproxThread", [&] { return AproxThread(form, block); });
}
