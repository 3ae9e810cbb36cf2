#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <ombrel/kernel.h>

namespace tools {

/// The ascending subset that `text` lists by indexes between blanks. Repeated indexes and those
/// that are no feature are passed over; the first word that is no integer ends the list.
std::vector<int> ParseIndexes(std::string_view text, int features);

/// The ascending subset that `text` marks with one character for each feature: all but "0" select,
/// and blanks and tabs do not count. It may reach beyond the model's features.
std::vector<int> ParseMask(std::string_view text);

/// One criterion on the kernel's Gaussian model.
class Calculator {
 public:
  /// Refuses a criterion that does not suit the model's kind of covariance.
  Calculator(kernel& k, int criterion, int multiclassRule);

  int Criterion() const { return criterion_; }
  int MulticlassRule() const { return multiclassRule_; }

  /// The value of an ascending subset; 0 for the empty one.
  double Value(std::span<const int> subset) const;

  /// These print a line with the value on the console.
  void PrintValue(std::span<const int> subset) const;
  void PrintFullSetValue() const;

 private:
  void PrintLine(const WString& value, const WString& subset) const;

  kernel& k_;
  int criterion_;
  int multiclassRule_;
};

}  // namespace tools
