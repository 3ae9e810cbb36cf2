/*
 * Tries every pair of component and feature counts: each pair is fitted on the training data, then
 * tested on the test data. RunInvestigation checks the ranges and output paths before an
 * Investigator exists, because constructing one already opens the report. All fits share the
 * caller's one mixture record, so a new best is saved to the model file at once and read back at
 * the end. The table of errors grows alongside, one cell per fit.
 */
#include <algorithm>
#include <ctime>

#include <ombrel/mixture/investigation.h>
#include <ombrel/mixture/investigation_report.h>
#include <ombrel/mixture/time_estimate.h>
#include <ombrel/protocol.h>

namespace ombrel {
namespace {

class Investigator {
 public:
  Investigator(const Protocol& protocol, const Investigation& plan, const std::string& reportFile)
      : protocol_(protocol),
        host_(protocol.Host()),
        plan_(plan),
        reportFile_(reportFile),
        report_(reportFile, host_, plan) {}

  // The loop's failure is held back as a status so that the report is closed in either case. The
  // loop's status is checked first and therefore wins over a failure to close.
  void Run() {
    const int status = Guarded([&] { FillTable(); });
    const int closed = report_.Close();
    Check(status);
    Check(closed);

    platform::SetText(plan_.best.elapsed, TimeText(Elapsed()));
    // Still kNone if no fit got below errorToBeat. Stopping here keeps a model file left by an
    // earlier run from being loaded as the result.
    Require(bestFeatures_ != kNone, kCannotOpenFile);
    platform::SetText(plan_.apx.fileName, plan_.modelFile);
    // The record still holds the last fit, which need not be the best one, so the best is read
    // back from its file.
    Check(host_.GetApxParams(&plan_.apx));
    protocol_.Report("\nTotal time elapsed ", plan_.best.elapsed, "\n",
                     "\nInvestigation results saved to '", reportFile_, "'.\n");
  }

 private:
  static constexpr int kNone = -1;

  void FillTable() {
    for (int components = plan_.components.from; components <= plan_.components.to; ++components) {
      report_.BeginRow(components);
      if (plan_.beforeRow) plan_.beforeRow(components);
      for (int features = plan_.features.from; features <= plan_.features.to; ++features) {
        Announce(components, features);
        Try(components, features);
      }
      report_.EndRow();
    }
    report_.AddBestCase(bestFeatures_, bestComponents_, bestError_);
  }

  // Must run exactly once before each fit, since it advances both done_ and the time estimate. The
  // percentage counts finished fits: with 12 steps, the fourth call shows 100 * 3 / 12 = 25%.
  void Announce(int components, int features) {
    const double elapsed = Elapsed();
    const double percent = 100 * static_cast<double>(done_++) / static_cast<double>(steps_);
    protocol_.Report("\nFEATURES: ", features, ", COMPONENTS: ", components, ", Elapsed ",
                     TimeText(elapsed), " = ", percent, "%, ", "Remaining ",
                     TimeText(estimate_.Remaining(elapsed)), "\n");
  }

  void Try(int components, int features) {
    Owned<TSubset> subset;
    TClassifierResult result;
    plan_.apx.subsetSize = features;
    plan_.apx.components = components;
    Check(host_.AproxMainLoop(&plan_.train, &plan_.work, &plan_.apx, &subset, plan_.flags));
    Check(host_.ClassifyPseudoBayes(&plan_.test, &plan_.apx, &result, plan_.flags));

    const InvestigationStep step{components, features, 100 - result.success, subset, result};
    // The strict comparison keeps the earlier of two equal errors. This must come before the next
    // Try, which refits the same record.
    if (step.error < bestError_) KeepAsBest(step);
    report_.AddCell(step.error);
    if (plan_.afterStep) plan_.afterStep(step);
  }

  // Saves the mixture and copies the subset, because the subset passed in is local to Try.
  void KeepAsBest(const InvestigationStep& step) {
    bestError_ = step.error;
    bestFeatures_ = step.features;
    bestComponents_ = step.components;
    platform::SetText(plan_.apx.fileName, plan_.modelFile);
    Check(host_.SaveAPXData(&plan_.apx, 1));

    TSubset& best = plan_.best;
    best.size = step.subset.size;
    best.value = step.subset.value;
    ReleaseArrays(best);
    // The array is allocated through the kernel after the old one is released, and best owns it
    // from then on.
    best.featureset = static_cast<int*>(
        host_.SafeAlloc(best.size * long{sizeof(int)}, 0, "bset->featureset", "Investigate"));
    Require(best.featureset != nullptr, kOutOfMemory);
    std::copy_n(step.subset.featureset, best.size, best.featureset);
  }

  double Elapsed() const { return std::difftime(platform::Now(), start_); }

  // TimeString takes hundredths of a second. The cast drops fractions first, so 12.7 seconds
  // become 1200.
  std::string TimeText(double seconds) const {
    char text[kElapsedCapacity];
    host_.TimeString(text, static_cast<long>(seconds) * 100);
    return text;
  }

  Protocol protocol_;
  kernel& host_;
  const Investigation& plan_;
  std::string reportFile_;
  InvestigationReport report_;
  // The members from here on are initialised in this order, after the report has been opened.
  // steps_ needs plan_, and estimate_ needs steps_, so they must stay below them.
  const std::time_t start_ = platform::Now();
  // Components 2 to 5 and features 1 to 10 give 4 * 10 = 40 fits.
  const long steps_ = plan_.components.Size() * plan_.features.Size();
  long done_ = 0;
  TimeEstimate estimate_{steps_};
  double bestError_ = plan_.errorToBeat;
  int bestFeatures_ = kNone;
  int bestComponents_ = kNone;
};

// Refuses an output path that is the same file as the training or test data, which writing would
// destroy.
void RequireNoDataFile(const std::string& path, const Investigation& plan) {
  for (const TFileInfo* data : {&plan.train, &plan.test}) {
    Require(!platform::SameFile(path, data->fileName), kOverwriteRefused);
  }
}

}  // namespace

int RunInvestigation(kernel& host, const Investigation& plan) {
  return Guarded([&] {
    // Size() > 0 rejects reversed ranges: from 5 to 4 has size 0. Features are also capped by what
    // the training file offers, while components have no upper limit here.
    Require(plan.features.from >= 1 && plan.features.Size() > 0 &&
                plan.features.to <= plan.train.features,
            kBadSubsetSize);
    Require(plan.components.from >= 1 && plan.components.Size() > 0, kWrongIndex);

    const Protocol protocol(host, plan.flags);
    protocol.Report("\nNOTE: THIS OPERATION WILL PROBABLY COST A LOT OF TIME.\n");
    char reportFile[kPathCapacity];
    Check(host.BuildFileName(reportFile, plan.train.fileName, 0, ".inv"));
    RequireNoDataFile(reportFile, plan);
    RequireNoDataFile(plan.modelFile, plan);
    Investigator(protocol, plan, reportFile).Run();
  });
}

}  // namespace ombrel
