/*
 * Scores patterns by how well each class's normal density fits them. ScorerFor checks the model
 * against the data and builds a GaussianScorer over the chosen features. Prepare factorises the
 * covariance matrices and stores their log determinants, so that Score needs only the quadratic
 * forms; it must therefore run before Score. The classes hold pointers to means and covariances,
 * which have to outlive the scorer.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <ombrel/gaussian/classification.h>
#include <ombrel/gaussian/lane_factors.h>
#include <ombrel/kernel.h>

using namespace ombrel;

namespace {

/// Scores by the classes' normal densities, without priors and without the constant factor.
class GaussianScorer : public Scorer {
 public:
  GaussianScorer(std::vector<GaussianClass> classes, std::vector<int> subset, int features,
                 const char* modelFile)
      : classes_(std::move(classes)),
        subset_(std::move(subset)),
        features_(features),
        modelFile_(modelFile) {}

  Traits Describe() const override {
    return {.name = "Gaussian",
            .modelKind = "structure",
            .modelFile = modelFile_,
            .classes = static_cast<int>(classes_.size()),
            .tiesFavourTrueClass = true,
            .opensBeforeHeader = false};
  }

  void Prepare() override {
    // The indexes are checked first because factorising uses them to address the matrices.
    Require(HasValidIndexes(Choice()), kInternalIndexError);
    FactoriseClasses(classes_, Choice(), factors_);
    for (int c = 0; c < std::ssize(classes_); ++c) {
      const LaneFactors& batch = factors_[c / kLanes];
      Require(batch.IsDefinite(c % kLanes), kSingularMatrix);
      // This appends, so Prepare is to run once for each scorer; entry c belongs to class c.
      logDeterminants_.push_back(PortableLog(batch.Determinant(c % kLanes)));
    }
  }

  void Score(std::span<const double> pattern, std::span<double> logScores) override {
    const long count = std::ssize(classes_);
    PerLane<const double*> patterns;
    patterns.fill(pattern.data());
    for (long first = 0; first < count; first += kLanes) {
      PerLane<const double*> means;
      for (int lane = 0; lane < kLanes; ++lane) {
        // Spare lanes repeat the last class, as in FactoriseClasses. With 6 classes the second
        // batch takes the classes 4, 5, 5 and 5, and the loop below stores scores only for 4 and
        // 5.
        means[lane] = classes_[std::min(first + lane, count - 1)].mean;
      }
      const auto forms = factors_[first / kLanes].QuadraticForms(patterns, means, Choice());
      for (long c = first; c < std::min(first + kLanes, count); ++c) {
        logScores[c] = -0.5 * (forms[c - first] + logDeterminants_[c]);
      }
    }
  }

  std::span<const int> ReportedFeatures() const override { return subset_; }

 private:
  FeatureChoice Choice() const { return {subset_, features_}; }

  std::vector<GaussianClass> classes_;
  std::vector<int> subset_;
  int features_;
  const char* modelFile_;
  std::vector<LaneFactors> factors_;
  std::vector<double> logDeterminants_;
};

GaussianScorer ScorerFor(const TFileInfo& info, const TDataStructure& ds, const int* subset,
                         int size) {
  Require(info.features == ds.features, kModelMismatch);
  Require(ds.classes > 0 && HasArrays(ds) && size >= 0, kOutOfMemory);
  std::vector<GaussianClass> classes(ds.classes);
  for (int c = 0; c < ds.classes; ++c) classes[c] = ClassOf(ds, c);
  // No subset, or an empty one, means all features.
  const bool all = subset == nullptr || size == 0;
  return {std::move(classes), all ? AllFeatures(ds.features) : std::vector(subset, subset + size),
          ds.features, ds.fileName};
}

}  // namespace

// Gives the density of `x` under one class, without the factor (2 pi)^(-n/2). For n = 1, x = 2,
// mean 0 and variance 4 the quadratic form is 1 and the determinant 4, so the result is exp(-0.5)
// / 2, about 0.303.
int kernel::TwoClassRisk(double& out, const double* x, const double* mean, const double* cov,
                         int n) {
  return Guarded([&] {
    GaussianScorer scorer({{mean, cov}}, AllFeatures(n), n, "");
    scorer.Prepare();
    double logScore = 0;
    scorer.Score(std::span(x, n), std::span(&logScore, 1));
    out = std::exp(logScore);
  });
}

int kernel::ClassifyGaussian(TFileInfo* info, TDataStructure* ds, const int* subset, int size,
                             TClassifierResult* result, int flags) {
  return Guarded([&] {
    // Labelled data must have as many classes as the model. ClassifyGaussianUnknown does without
    // this and compares only the number of features.
    Require(info->classes == ds->classes, kModelMismatch);
    GaussianScorer scorer = ScorerFor(*info, *ds, subset, size);
    ClassifyLabelled({*this, flags}, *info, scorer, *result);
  });
}

int kernel::ClassifyGaussianUnknown(TFileInfo* info, TDataStructure* ds, const char* reportFile,
                                    const int* subset, int size, int flags) {
  return Guarded([&] {
    GaussianScorer scorer = ScorerFor(*info, *ds, subset, size);
    ClassifyUnlabelled({*this, flags}, *info, scorer, reportFile);
  });
}
