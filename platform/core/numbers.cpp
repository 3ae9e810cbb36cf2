#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

#include <platform/core/c_locale.h>
#include <platform/core/numbers.h>
#include <platform/core/text.h>

namespace platform {
namespace {

void AppendNumber(std::string& text, double value, std::chars_format format, int precision) {
  std::array<char, std::numeric_limits<double>::max_exponent10 + 32> digits;
  const auto result = std::to_chars(digits.begin(), digits.end(), value, format, precision);
  text.append(digits.begin(), result.ptr);
}

}  // namespace

std::optional<double> TakeDouble(std::string_view& text) {
  text = SkipSpace(text);
  std::string_view rest = text;
  const std::string_view word = TakeWord(rest);
  double value = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  if (error == std::errc() && end == word.end()) {
    text = rest;
    return value;
  }

  // from_chars knows no leading plus, no hex prefix and no overflow to infinity.
  const ScopedCLocale locale;
  const std::string terminated(word);
  char* stop = nullptr;
  value = std::strtod(terminated.c_str(), &stop);
  if (stop == terminated.c_str()) return std::nullopt;
  text.remove_prefix(stop - terminated.c_str());
  return value;
}

std::optional<int> TakeInt(std::string_view& text) {
  std::string_view digits = SkipSpace(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
  if (error != std::errc()) return std::nullopt;
  text = {end, digits.end()};
  return value;
}

std::optional<int> TakeIntWord(std::string_view& text) { return LeadingInt(TakeWord(text)); }

void AppendGeneral(std::string& text, double value, int digits) {
  AppendNumber(text, value, std::chars_format::general, digits);
}

void AppendFixed(std::string& text, double value) {
  constexpr int kDecimals = 6;
  AppendNumber(text, value, std::chars_format::fixed, kDecimals);
}

}  // namespace platform
