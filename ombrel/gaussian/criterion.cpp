/*
 * Gives a feature subset a value by which subsets can be compared. Criterion checks the indexes,
 * then asks an external program or ValueByDistances, which takes the distances between pairs of
 * classes and has ApplyRule make one number of them. A Valuation carries a failed subset back with
 * kFailedValue, and Criterion decides whether its error is returned or only that value stored.
 */
#include <algorithm>

#include <ombrel/failure.h>
#include <ombrel/gaussian/external_criterion.h>
#include <ombrel/gaussian/pair_distances.h>
#include <ombrel/kernel.h>

using namespace ombrel;

namespace {

/// A subset's value, or why it has none. Searches meet failed subsets by the million, so these do
/// not travel as exceptions.
struct Valuation {
  double value = kFailedValue;
  Status error = kOk;
};

double ApplyRule(int rule, std::span<const PairDistance> pairs, const double* priors) {
  double sum = 0;
  double weightedSum = 0;
  double lowest = kLargeBound;
  double weightedLowest = kLargeBound;
  for (const PairDistance& pair : pairs) {
    const double weight = priors[pair.first] * priors[pair.second];
    sum += pair.value;
    weightedSum += pair.value * weight;
    lowest = std::min(lowest, pair.value);
    // Multiplying by the weight lets frequent pairs count for more in the sum; dividing makes them
    // more likely to be the lowest. A value of 2 with priors 0.5 and 0.4 has weight 0.2, adds 0.4
    // to the weighted sum and enters here as 10.
    weightedLowest = std::min(weightedLowest, pair.value / weight);
  }
  const double average = sum / static_cast<double>(pairs.size());

  switch (rule) {
    case kAverage:
      return average;
    case kLowest:
      return lowest;
    case kWeightedLowest:
      return weightedLowest;
    case kWeightedSumPlusLowest:
      return weightedSum + weightedLowest;
    case kAveragePlusLowest:
      return average + lowest;
    default:
      return weightedSum;
  }
}

Valuation ValueByDistances(PairDistances& distances, int criterion, int rule,
                           const TDataStructure& ds, const FeatureChoice& choice) {
  Require(!choice.subset.empty(), kOutOfMemory);
  Require(ds.classes >= 2 && HasArrays(ds), kTooFewClasses);
  distances.SetClasses(ds);
  const std::span<const PairDistance> pairs = distances.Measure(criterion, choice);
  for (const PairDistance& pair : pairs) {
    if (!pair.definite) return {.error = kSingularMatrix};
    // The error stays kOk, so stopOnCriterionErrors has no effect on such a subset; it just gets
    // kFailedValue.
    if (!IsUsableValue(pair.value)) return {};
  }
  // A single pair, as two classes have, is the result itself: rule and priors have no say.
  if (pairs.size() == 1) return {pairs.front().value};
  const double value = ApplyRule(rule, pairs, ds.Pw);
  return {IsUsableValue(value) ? value : kFailedValue};
}

}  // namespace

int kernel::Criterion(double& value, int crit, TFileInfo* info, TDataStructure* ds,
                      const int* subset, int multiclassRule, int minimize, int size) {
  if (ds->valid != 0 && ds->classes < 2) return kTooFewClasses;
  return Guarded([&] {
    // A negative size becomes an empty subset, which HasValidIndexes accepts and ValueByDistances
    // refuses.
    const FeatureChoice choice{std::span(subset, std::max(size, 0)), ds->features};
    Valuation valuation;
    if (!HasValidIndexes(choice)) {
      valuation.error = kInternalIndexError;
    } else if (crit == kExternalCriterion) {
      Require(info != nullptr, kExternalFailed);
      valuation.value = AskExternalProgram(info->fileName, choice, alternativeSubsetPassing != 0);
    } else {
      valuation = ValueByDistances(*distances_, crit, multiclassRule, *ds, choice);
    }
    // Returning here leaves `value` as it was. Without stopOnCriterionErrors the error is dropped,
    // and the value is all that marks the failure.
    if (valuation.error != kOk && stopOnCriterionErrors != 0) return valuation.error;
    value = minimize != 0 ? -valuation.value : valuation.value;
    return kOk;
  });
}
