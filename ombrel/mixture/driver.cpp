/*
 * Runs a whole fit, from checking the settings to filling in the result. A model of all features
 * is re-estimated until its likelihood settles. Then the best features are selected, and the model
 * is refined with these until the selection no longer changes or the rounds run out. The steps are
 * kernel calls that communicate through the same info, work and model records, so each depends on
 * what the earlier ones left there.
 */
#include <cmath>
#include <string>

#include <ombrel/arrays.h>
#include <ombrel/files/mixture_names.h>
#include <ombrel/files/pattern_reader.h>
#include <ombrel/mixture/density.h>
#include <ombrel/protocol.h>

using namespace ombrel;
using platform::Format;

namespace {

/// One fit, from the settings to the finished model.
class Driver {
 public:
  Driver(const Protocol& protocol, TFileInfo& info, TAStruct& work, TApx& apx)
      : protocol_(protocol), host_(protocol.Host()), info_(info), work_(work), apx_(apx) {}

  void Run(TSubset& result) {
    // Two selections can each favour the other for ever.
    constexpr int kMostRounds = 100;

    Prepare();
    Initialise();
    protocol_.Report("\nStarting with full .fi ...\n");
    MeasureStart();
    Converge();

    // The approximation score sets the components against the background, so this has to precede
    // Reselect.
    EstimateBackground();
    // Reselect scores by the refitted mixtures in this method, so they must exist before it.
    if (apx_.divergenceMethod != 0) RefitForDivergence();
    Reselect();
    Draw();

    reduced_ = true;
    int round = 1;
    // With the divergence method this runs once, because RenewFi reports no change after its first
    // selection.
    do {
      ReportSelection();
      // Later rounds go on from the likelihood that the round before ended with.
      if (round == 1) MeasureStart();
      Converge();
    } while (round++ < kMostRounds && Reselect());
    Finish(result);
  }

 private:
  void Prepare() {
    protocol_.Report(apx_.divergenceMethod != 0 ? "Divergence" : "Approximation",
                     " method (components ", apx_.components, ", features ", apx_.subsetSize,
                     ", Epsilon ", apx_.epsilon, "):\n", "on file '", info_.fileName,
                     "', started on ", platform::CtimeText(start_));
    // A run that fails part of the way leaves the model marked as invalid.
    apx_.valid = 0;
    // AllocateAprox only drops the pointers it finds, so old arrays have to be released before it.
    host_.DellocateAprox(&work_, &apx_);
    // AllocateAprox keeps this flag. Left at 1 by an earlier run, it would make RenewFi skip the
    // selection.
    work_.divergenceDone = 0;

    // Memory is taken only for counts that the file bears out.
    const long patterns = CountTrainingPatterns(info_);
    const bool readable = host_.FileExists(info_.fileName) != 0;
    if (readable) PatternReader(info_).RequireRoomFor(patterns);
    Check(host_.AllocateAprox(&info_, &work_, &apx_, protocol_.Flags()));
    Require(apx_.subsetSize >= 1 && apx_.subsetSize <= info_.features, kBadSubsetSize);
    Require(IsMixtureInit(apx_.initMethod), kNotImplemented);
    Require(apx_.epsilon >= 0, kBadData);
    protocol_.Report("\n");
    // Known since before the allocation, but raised last, so that bad settings are reported first.
    Require(readable, kCannotOpenFile);
  }

  void Initialise() {
    protocol_.SetText("Initialization");
    protocol_.SetPercent(-1);
    Check(host_.InitPar(&info_, &work_, &apx_, apx_.initMethod, protocol_.Flags()));
    Draw();
  }

  void MeasureStart() {
    BeginPhase("Likelihood");
    likelihood_ = Likelihood();
    protocol_.Report("L1=", likelihood_, "\n");
  }

  /// Re-estimates until the likelihood changes by no more than epsilon percent.
  void Converge() {
    // Only for the progress text, as the loop's condition sees the value computed below.
    double change = reduced_ ? 100 : 0;
    do {
      const std::string state = Format(", last L=%g, Ldiff=%g", likelihood_, change);
      BeginPhase("Parameters", state);
      Check(host_.CountPar(&info_, &work_, &apx_, protocol_.Flags()));
      // While all features are in use, the background can wait until Run estimates it after
      // convergence.
      if (reduced_) EstimateBackground();
      Draw();

      BeginPhase("Likelihood", state);
      const double next = Likelihood();
      // From -2000 to -1990 the change is 0.5 percent, which ends the loop for an epsilon of 1 but
      // not for 0.1. An epsilon of 0 demands two equal values.
      change = std::abs((next - likelihood_) / likelihood_) * 100;
      protocol_.Report("L2=", next, "    Ldiff=", change, "%  ~  ", std::abs(next - likelihood_),
                       "\n");
      likelihood_ = next;
    } while (change > apx_.epsilon);
  }

  double Likelihood() {
    double value = 0;
    Check(host_.L(value, &info_, &work_, &apx_, protocol_.Flags()));
    return value;
  }

  void EstimateBackground() {
    BeginPhase("Background");
    Check(host_.CountPar0(&info_, &work_, &apx_));
  }

  void RefitForDivergence() {
    BeginPhase("Divergence");
    Check(host_.CountDiv(&info_, &work_, &apx_, protocol_.Flags()));
  }

  /// Returns whether the selection has changed.
  bool Reselect() {
    int changed = 0;
    Check(host_.RenewFi(changed, &info_, &work_, &apx_));
    return changed != 0;
  }

  void Draw() {
    if (protocol_.Has(kDraw)) Check(host_.AproxDrawData(&info_, &work_, &apx_));
  }

  void BeginPhase(const std::string& name, const std::string& state = {}) const {
    protocol_.SetText(name + (reduced_ ? " (red.)" : "") + state);
    protocol_.SetPercent(0);
  }

  void ReportSelection() const {
    protocol_.Report("Fi:");
    for (int f = 0; f < info_.features; ++f) {
      if (apx_.fi[f] == 0) {
        protocol_.Report("  -");
      } else {
        // Numbers up to 99 take three columns, as the dash does, so the rows of successive rounds
        // line up.
        protocol_.Report(f + 1 < 10 ? "  " : " ", f + 1);
      }
    }
    protocol_.Report("\n");
  }

  void Finish(TSubset& result) {
    platform::SetText(result.elapsed, ElapsedSince(start_));
    result.size = apx_.subsetSize;
    result.value = likelihood_;
    Assign(result.featureset, FeaturesWhere(true, apx_.fi, info_.features));
    protocol_.Report("Selected features:\n");
    ReportSelection();
    protocol_.Report("Approximation Time: ", result.elapsed, "\n");
    protocol_.Print("\n");

    apx_.features = info_.features;
    apx_.classes = info_.classes;
    platform::SetText(apx_.fileName, "generated");
    platform::SetText(apx_.title, Format("Generated from '%s'", info_.fileName));
    // Reached only when no step before has failed, so a valid model is a finished one.
    apx_.valid = 1;
    apx_.saved = 0;
  }

  Protocol protocol_;
  kernel& host_;
  TFileInfo& info_;
  TAStruct& work_;
  TApx& apx_;
  const std::time_t start_ = platform::Now();
  bool reduced_ = false;  ///< only the selected features are modelled by the components
  double likelihood_ = 0;
};

}  // namespace

int kernel::AproxMainLoop(TFileInfo* info, TAStruct* astruct, TApx* apx, TSubset* bset, int flags) {
  const int status = GuardedFilling(*apx, [&] {
    Driver({*this, flags}, *info, *astruct, *apx).Run(*bset);
  });
  // The work arrays are released whether or not the fit succeeded. Those of the model are not
  // touched here, since they hold the result.
  DellocateAStruct(astruct);
  return status;
}
