/*
 * Measures the pairs of a set of normal classes by a chosen criterion over a chosen feature
 * subset. SetClasses comes first; the classes hold pointers to means and matrices, which must stay
 * in place while Measure runs. Criteria on the blend of two matrices factorise one matrix for each
 * pair, while the others factorise only the classes' own matrices and let the classes view each
 * other. The span that Measure returns shows the object's own storage, which the next call
 * overwrites.
 */
#include <algorithm>

#include <ombrel/gaussian/pair_distances.h>
#include <platform/core/memory.h>

namespace ombrel {
namespace {

/// The integral of the squared density is 1 / sqrt((4 pi)^n |C|). This is its logarithm.
double LogSquareIntegral(ScaledNumber determinant, long n) {
  constexpr double kLog4Pi = 2.5310242469692907930;
  return -0.5 * (static_cast<double>(n) * kLog4Pi + PortableLog(determinant));
}

/// e^a + e^b - 2 e^c, which overflows only if the result does.
double SumOfExponentials(double a, double b, double c) {
  const double scale = std::max(a, b);
  // FinishBlend passes a c that, apart from rounding, is at most the mean of a and b, so no
  // exponent in the brackets is positive.
  return PortableExp(scale) *
         (PortableExp(a - scale) + PortableExp(b - scale) - 2 * PortableExp(c - scale));
}

MatrixBlend BlendOf(int criterion, const GaussianClass& first, const GaussianClass& second) {
  if (criterion != kGeneralizedMahalanobis) return {first.cov, second.cov, 0.5, 0.5};
  // Only the ratio of the priors counts: 0.3 and 0.1 give the weights 0.75 and 0.25.
  const double total = first.prior + second.prior;
  return {first.cov, second.cov, first.prior / total, second.prior / total};
}

}  // namespace

void PairDistances::SetClasses(const TDataStructure& ds) {
  classes_.resize(ds.classes);
  for (int c = 0; c < ds.classes; ++c) classes_[c] = ClassOf(ds, c);
  commonCovariance_ = ds.globalcov != 0;
}

void PairDistances::SetClasses(const GaussianClass& first, const GaussianClass& second) {
  classes_ = {first, second};
  // Keeps the flag of an earlier model from making both classes share one factorisation.
  commonCovariance_ = false;
}

std::span<const PairDistance> PairDistances::Measure(int criterion, const FeatureChoice& choice) {
  // Views are added to the pairs, so the values and verdicts of an earlier call must be gone
  // first.
  ListPairs();
  if (criterion == kMahalanobis || criterion == kDivergence) {
    MeasureByClassMatrices(criterion == kDivergence, choice);
  } else if (criterion == kBhattacharyya || criterion == kGeneralizedMahalanobis ||
             criterion == kPatrickFisher) {
    MeasureByBlends(criterion, choice);
  }
  return pairs_;
}

void PairDistances::ListPairs() {
  const long count = std::ssize(classes_);
  if (const long pairs = count * (count - 1) / 2; pairs != std::ssize(pairs_)) {
    pairs_.resize(platform::CheckedCount<PairDistance>({pairs}));
  }
  auto pair = pairs_.begin();
  for (int first = 0; first < count; ++first) {
    // For 4 classes the order is 01, 02, 03, 12, 13, 23; AddViewsFromBatch computes its places
    // from it.
    for (int second = first + 1; second < count; ++second) *pair++ = {first, second};
  }
}

// The classes' own matrices, if the criterion needs them, and then the pairs' blends queue for the
// lanes. Two classes and their blend fit into one factorisation.
void PairDistances::MeasureByBlends(int criterion, const FeatureChoice& choice) {
  const long ownCount = criterion == kGeneralizedMahalanobis ? 0 : std::ssize(classes_);
  const long jobs = ownCount + std::ssize(pairs_);
  ownMatrices_.resize(ownCount);

  for (long start = 0; start < jobs; start += kLanes) {
    PerLane<MatrixBlend> matrices;
    PerLane<const double*> firstMeans;
    PerLane<const double*> secondMeans;
    for (int lane = 0; lane < kLanes; ++lane) {
      const long job = std::min(start + lane, jobs - 1);
      // A class's own job has no pair. It borrows the means of the first one, and its quadratic
      // form goes unused.
      const PairDistance& pair = pairs_[std::max(job - ownCount, 0L)];
      const GaussianClass& first = classes_[pair.first];
      const GaussianClass& second = classes_[pair.second];
      firstMeans[lane] = first.mean;
      secondMeans[lane] = second.mean;
      if (job >= ownCount) {
        matrices[lane] = BlendOf(criterion, first, second);
      } else if (ownCount == 2) {
        // Lanes that blend the same two matrices are gathered faster.
        matrices[lane] = {first.cov, second.cov, job == 0 ? 1.0 : 0.0, job == 0 ? 0.0 : 1.0};
      } else {
        matrices[lane] = {classes_[job].cov, classes_[job].cov};
      }
    }
    blends_.Factorise(matrices, choice);
    const PerLane<double> forms = blends_.QuadraticForms(firstMeans, secondMeans, choice);

    for (int lane = 0; lane < kLanes && start + lane < jobs; ++lane) {
      const long job = start + lane;
      const Factorised result{blends_.IsDefinite(lane), blends_.Determinant(lane), forms[lane]};
      // Jobs finish in rising order and the classes' own come first, so FinishBlend finds both of
      // its matrices ready, even within one batch.
      if (job < ownCount) {
        ownMatrices_[job] = result;
      } else {
        FinishBlend(criterion, std::ssize(choice.subset), result, pairs_[job - ownCount]);
      }
    }
  }
}

void PairDistances::FinishBlend(int criterion, long size, const Factorised& blend,
                                PairDistance& pair) const {
  if (criterion == kGeneralizedMahalanobis) {
    pair.definite = blend.definite;
    pair.value = blend.quadraticForm;
    return;
  }
  const Factorised& first = ownMatrices_[pair.first];
  const Factorised& second = ownMatrices_[pair.second];
  pair.definite = blend.definite && first.definite && second.definite;
  if (criterion == kBhattacharyya) {
    // For the variances 1 and 4 with equal means the blend is 2.5, the ratio 6.25 / 4 = 1.5625 and
    // the value ln(1.5625) / 4, about 0.112.
    const ScaledNumber ratio =
        blend.determinant * blend.determinant / (first.determinant * second.determinant);
    pair.value = blend.quadraticForm / 8 + PortableLog(ratio) / 4;
  } else {
    // This is the integral of the squared difference of the two densities: that of each square,
    // less twice that of their product, which shrinks as the means move apart.
    pair.value = SumOfExponentials(
        LogSquareIntegral(first.determinant, size), LogSquareIntegral(second.determinant, size),
        LogSquareIntegral(blend.determinant, size) - blend.quadraticForm / 4);
  }
}

// In round `offset` every class looks at the class that many places further on, around the circle.
void PairDistances::MeasureByClassMatrices(bool divergence, const FeatureChoice& choice) {
  const long count = std::ssize(classes_);
  // One factorisation holds the common matrix in all its lanes, so any class can use any lane.
  FactoriseClasses(std::span(classes_).first(commonCovariance_ ? 1 : count), choice, classFactors_);
  for (long offset = 1; offset < count; ++offset) {
    // Divergence needs both directions of each pair. Mahalanobis takes only the one from the class
    // with the lower index, so viewers that would wrap around are not needed.
    const long viewers = divergence ? count : count - offset;
    for (long batch = 0; batch < BatchesFor(viewers); ++batch) {
      AddViewsFromBatch(batch, offset, divergence, choice);
    }
  }
}

void PairDistances::AddViewsFromBatch(long batch, long offset, bool divergence,
                                      const FeatureChoice& choice) {
  const long count = std::ssize(classes_);
  const auto batchOf = [&](long c) { return &classFactors_[commonCovariance_ ? 0 : c / kLanes]; };
  // With 5 classes and offset 2, class 1 looks at 3 and class 4 at 4 + 2 - 5 = 1.
  const auto viewedBy = [&](long c) { return c + offset - (c + offset < count ? 0 : count); };

  PerLane<const double*> ownMeans;
  PerLane<const double*> otherMeans;
  PerLane<LaneFactors::LaneRef> otherMatrices;
  for (int lane = 0; lane < kLanes; ++lane) {
    const long own = std::min(batch * kLanes + lane, count - 1);
    const long other = viewedBy(own);
    ownMeans[lane] = classes_[own].mean;
    otherMeans[lane] = classes_[other].mean;
    otherMatrices[lane] = {batchOf(other), static_cast<int>(other % kLanes)};
  }
  LaneFactors& factors = *batchOf(batch * kLanes);
  const PerLane<double> forms = factors.QuadraticForms(ownMeans, otherMeans, choice);
  const PerLane<double> traces =
      divergence ? factors.ExcessTraces(otherMatrices, scratch_) : PerLane<double>{};

  for (int lane = 0; lane < kLanes && batch * kLanes + lane < count; ++lane) {
    const long own = batch * kLanes + lane;
    const long other = viewedBy(own);
    // The last batch may reach past the last viewer; the wrapped views of those classes are
    // dropped here.
    if (!divergence && other < own) continue;
    const auto [first, second] = std::minmax(own, other);
    // With 4 classes the pair (1, 3) is at 1 * 6 / 2 + 1 = 4.
    PairDistance& pair = pairs_[first * (2 * count - first - 1) / 2 + (second - first - 1)];
    pair.definite = pair.definite && factors.IsDefinite(lane);
    pair.value += divergence ? (forms[lane] + traces[lane]) / 2 : forms[lane];
  }
}

}  // namespace ombrel
