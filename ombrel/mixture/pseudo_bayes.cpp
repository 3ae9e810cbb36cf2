/*
 * Classifies patterns with a fitted mixture model, giving each class the logarithm of its prior
 * times its mixture density. Both kernel entry points build the same scorer, whose constructor
 * checks the model against the data, and pass it to the shared classification routines. Those
 * differ in whether the true classes are known.
 */
#include <vector>

#include <ombrel/gaussian/class_model.h>
#include <ombrel/gaussian/classification.h>
#include <ombrel/kernel.h>
#include <ombrel/mixture/density.h>

using namespace ombrel;

namespace {

/// Scores by prior and mixture density. The background is the same for all classes and is left out.
class PseudoBayesScorer : public Scorer {
 public:
  PseudoBayesScorer(const TFileInfo& info, const TApx& apx) : apx_(apx) {
    Require(info.features == apx.features, kMixtureMismatch);
    Require(HasArrays(apx) && apx.classes > 0 && apx.components > 0, kOutOfMemory);
    allFeatures_ = AllFeatures(apx.features);
  }

  Traits Describe() const override {
    return {.name = "Pseudo-Bayes",
            .modelKind = "aprox. structure",
            .modelFile = apx_.fileName,
            .classes = apx_.classes,
            .tiesFavourTrueClass = false,
            .opensBeforeHeader = true};
  }

  // Fills densities_ in class order, since Score looks them up by class index. It has to run
  // before the first Score. Only the features flagged in fi enter the densities.
  void Prepare() override {
    const std::vector<int> selected = FeaturesWhere(true, apx_.fi, apx_.features);
    for (int c = 0; c < apx_.classes; ++c) {
      densities_.emplace_back(
          Mixture::OfClass(apx_.alfa, apx_.par, apx_.components, apx_.features, c), selected);
    }
  }

  void Score(std::span<const double> pattern, std::span<double> logScores) override {
    for (int c = 0; c < apx_.classes; ++c) {
      // The prior is multiplied into the factor before the logarithm is taken, so a density of 0.2
      // with prior 0.5 scores log 0.1, about -2.3.
      ScaledDensity score = densities_[c].At(pattern);
      score.factor *= apx_.Pw[c];
      logScores[c] = score.Log();
    }
  }

  std::span<const int> ReportedFeatures() const override { return allFeatures_; }

 private:
  // Held by reference, so the caller's record must outlive the scorer.
  const TApx& apx_;
  std::vector<int> allFeatures_;
  std::vector<MixtureDensity> densities_;
};

}  // namespace

int kernel::ClassifyPseudoBayes(TFileInfo* info, TApx* apx, TClassifierResult* result, int flags) {
  return Guarded([&] {
    // Labelled data must have as many classes as the model. The unlabelled variant makes no such
    // comparison and checks only the feature count and the model itself.
    Require(info->classes == apx->classes, kMixtureMismatch);
    PseudoBayesScorer scorer(*info, *apx);
    ClassifyLabelled({*this, flags}, *info, scorer, *result);
  });
}

int kernel::ClassifyPseudoBayesUnknown(TFileInfo* info, TApx* apx, const char* reportFile,
                                       int flags) {
  return Guarded([&] {
    PseudoBayesScorer scorer(*info, *apx);
    ClassifyUnlabelled({*this, flags}, *info, scorer, reportFile);
  });
}
