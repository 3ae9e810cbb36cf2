/*
 * Turns typed text into ascending feature subsets, and evaluates one criterion of the kernel on
 * such subsets. The parsers stand alone. A Calculator keeps a reference to its kernel and reads
 * the model at each call, while its constructor checks the model only once.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include <kelvarin/tools/files/calculator.h>
#include <kelvarin/tools/files/tool_error.h>
#include <ombrel/failure.h>
#include <ombrel/subset_text.h>
#include <platform/core/numbers.h>

using namespace ombrel;
using platform::Format;

namespace tools {
namespace {

/// Of any length, so that an index too large for an int is passed over like any that is too large.
bool IsInteger(std::string_view word) {
  // Only one sign is taken off, so "+-3" is no integer.
  if (word.starts_with('+') || word.starts_with('-')) word.remove_prefix(1);
  return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::vector<int> ParseIndexes(std::string_view text, int features) {
  std::set<int> subset;
  while (!text.empty()) {
    const std::string_view word = text.substr(0, text.find(' '));
    // The blank goes with its word; the last word may have none, hence the minimum. Of "3  5" the
    // words are "3", an empty one and "5", and the empty one is passed over.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    if (!word.empty() && !IsInteger(word)) break;
    const int index = platform::LeadingInt(word).value_or(-1);
    if (index >= 0 && index < features) subset.insert(index);
  }
  return {subset.begin(), subset.end()};
}

std::vector<int> ParseMask(std::string_view text) {
  std::vector<int> subset;
  int feature = 0;
  for (const char c : text) {
    // A character of several bytes counts as one feature. "01 1" selects 1 and 2, as the blank
    // does not advance the number.
    if (c == ' ' || c == '\t' || platform::ContinuesCharacter(c)) continue;
    if (c != '0') subset.push_back(feature);
    ++feature;
  }
  return subset;
}

Calculator::Calculator(kernel& k, int criterion, int multiclassRule)
    : k_(k), criterion_(criterion), multiclassRule_(multiclassRule) {
  // Refuses both mismatches: kMahalanobis without globalcov, and any other criterion with it.
  if ((criterion == kMahalanobis) != (k.dataStructure.globalcov != 0)) {
    Refuse("Criterion unusable with this covariance information.");
  }
}

double Calculator::Value(std::span<const int> subset) const {
  double value = 0;
  // The kernel is not asked about an empty subset.
  if (subset.empty()) return value;
  Check(k_.Criterion(value, criterion_, nullptr, &k_.dataStructure, subset.data(), multiclassRule_,
                     /*minimize=*/0, static_cast<int>(subset.size())));
  return value;
}

void Calculator::PrintValue(std::span<const int> subset) const {
  const double value = Value(subset);
  PrintLine(IsUsableValue(value) ? Format("%g", value) : "N/A",
            std::to_string(subset.size()) + " features: " +
                SubsetText(subset, k_.dataStructure.features, k_.binaryIndexes != 0));
}

void Calculator::PrintFullSetValue() const {
  std::vector<int> all(k_.dataStructure.features);
  std::iota(all.begin(), all.end(), 0);
  PrintLine(Format("%g", Value(all)), "the Full set.");
}

void Calculator::PrintLine(const WString& value, const WString& subset) const {
  k_.printtext(
      Format("Criterion (%d) value: %s, on %s\n", criterion_, value.c_str(), subset.c_str()));
}

}  // namespace tools
