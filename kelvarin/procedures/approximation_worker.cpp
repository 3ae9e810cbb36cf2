/*
 * Fits a mixture on the worker thread, either once or over ranges of component counts and subset
 * sizes, and sends the errors to the results table. Both ways locate the classes of the training
 * file first and then work on the block's own mixture. A failure may therefore come before or
 * after that mixture was touched, and `fittingBegan_` tells the two apart.
 */
#include <filesystem>

#include <kelvarin/document_texts.h>
#include <kelvarin/main_window.h>
#include <kelvarin/procedures/approximation_worker.h>
#include <kelvarin/procedures/results_writer.h>
#include <ombrel/mixture/investigation.h>

using namespace ombrel;
using platform::Format;

namespace {

/// Holds an investigation's best mixture so far.
constexpr const char* kBestMixtureFile = "tempapx.tmp";

// Serves one run. It keeps references to the block and its mixture, so both must outlive it.
class Approximation {
 public:
  Approximation(Form1& form, const ThreadStartAprox& block)
      : k_(form.Kernel()),
        block_(block),
        apx_(*block.apx),
        label_(apx_.divergenceMethod != 0 ? "Diverg." : "Aprox."),
        table_(form, block.resultsRow, label_) {}

  // If the classes cannot be located, the run ends before fitting begins, and a mixture opened
  // earlier keeps its name and saved state although it is still valid.
  int Run() {
    if (const int status = Locate(block_.info); status != kOk) return status;
    const int status = block_.featuresFrom == 0 ? FitOnce() : Investigate();
    // A failed investigation may leave its last fit, which must not pass for the old mixture.
    if (fittingBegan_ && apx_.valid != 0) MarkAsGenerated();
    return status;
  }

 private:
  int Locate(TFileInfo* info) {
    return k_.LocateClasses(info, nullptr, kPositionsOnly, block_.flags);
  }

  int FitOnce() {
    // Set before the kernel is called, so that a fit which fails but leaves a valid mixture is
    // still marked as generated. The component count is written only now, after the classes were
    // located.
    fittingBegan_ = true;
    apx_.components = block_.componentsFrom;
    const int status =
        k_.AproxMainLoop(block_.info, block_.astruct, &apx_, block_.bset, block_.flags);
    if (status == kOk) table_.SetResult(0, apx_.subsetSize, Format("%lf", block_.bset->value));
    return status;
  }

  int Investigate() {
    // A test file that cannot be located also ends the run before the mixture is touched.
    if (const int status = Locate(block_.testInfo); status != kOk) return status;
    const int status = RunInvestigation(
        k_, {.train = *block_.info,
             .test = *block_.testInfo,
             .work = *block_.astruct,
             .apx = apx_,
             .best = *block_.bset,
             .features = {block_.featuresFrom, block_.featuresTo},
             .components = {block_.componentsFrom, block_.componentsTo},
             .flags = block_.flags,
             .modelFile = kBestMixtureFile,
             .errorToBeat = 100,
             .beforeRow = [this](int components) { BeginRows(components); },
             .afterStep = [this](const InvestigationStep& step) { Tabulate(step); }});

    std::error_code ignored;
    // The file is removed only if fitting began. An error in removing it, for instance because it
    // was never written, must not replace the investigation's status.
    if (fittingBegan_) std::filesystem::remove(kBestMixtureFile, ignored);
    if (status == kOk) k_.printtext("\n");
    return status;
  }

  /// Each component count has a row of errors and, below it, one of times.
  int ErrorRow(int components) const { return 2 * (components - block_.componentsFrom); }

  // With `componentsFrom` 2, two components use rows 0 and 1, and three use rows 2 and 3, counted
  // from the run's first row.
  void BeginRows(int components) {
    fittingBegan_ = true;
    table_.SetLabel(ErrorRow(components), label_ + Format("(c%d)", components));
    table_.SetLabel(ErrorRow(components) + 1, "+times");
  }

  void Tabulate(const InvestigationStep& step) const {
    table_.SetResult(ErrorRow(step.components), step.features, Format("%lf", step.error));
    table_.SetDetail(ErrorRow(step.components) + 1, step.features, step.subset.elapsed);
  }

  void MarkAsGenerated() {
    platform::SetText(apx_.fileName, "generated");
    platform::SetText(apx_.title, TitleNaming("Generated from ", block_.info->fileName));
    apx_.saved = 0;
  }

  placebo& k_;
  const ThreadStartAprox& block_;
  TApx& apx_;
  WString label_;
  ResultsWriter table_;
  bool fittingBegan_ = false;
};

}  // namespace

int AproxThread(Form1& form, const ThreadStartAprox& block) {
  const int status = Approximation(form, block).Run();
  // Posted after Run, so the label shows the name that MarkAsGenerated may have set, also when the
  // run failed. The closure copies the pointer and reads the mixture when it runs.
  form.Kernel().guiQueue.Post([&form, apx = block.apx] { form.UpdateAPXLabel(*apx); });
  return status;
}
