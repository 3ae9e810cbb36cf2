/*
 * Converts numbers to and from text, mainly with from_chars and to_chars, which ignore the locale.
 * The Take functions remove what they read from the caller's view, and TakeDouble falls back to
 * strtod when from_chars does not accept the whole word. Six-digit output first tries an
 * arithmetic shortcut and otherwise goes through AppendNumber.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <platform/core/c_locale.h>
#include <platform/core/numbers.h>
#include <platform/core/text.h>

namespace platform {
namespace {

void AppendNumber(std::string& text, double value, std::chars_format format, int precision) {
  // The longest fixed result, from the negative of the largest double, has 309 digits, a sign, a
  // point and 6 decimals: 317 of 340 characters.
  std::array<char, std::numeric_limits<double>::max_exponent10 + 32> digits;
  const auto result = std::to_chars(digits.begin(), digits.end(), value, format, precision);
  text.append(digits.begin(), result.ptr);
}

/// "%g" for the usual data value, which needs no exponent and is not close to half way between two
/// results. One product then decides the rounding as exact arithmetic would. False for any other.
bool AppendSixDigits(std::string& text, double value) {
  constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  const double magnitude = std::abs(value);
  // Written as a negation so that NaN is turned away too.
  if (!(magnitude >= 1e-4 && magnitude <= 999999)) return false;
  int decimals = 0;
  // Counts the decimals that bring the value to six integer digits: 3.14159265 gets 5 and scales
  // to 314159.265.
  for (const double power : kPowersOfTen) decimals += magnitude * power < 1e5 ? 1 : 0;
  const double scaled = magnitude * kPowersOfTen[decimals];
  auto digits = static_cast<unsigned>(scaled);
  if (std::abs(scaled - digits - 0.5) < 1e-6) return false;
  digits += scaled - digits > 0.5 ? 1 : 0;

  // Drops trailing zeros as %g does: 0.5 scales to 500000 with 6 decimals and ends as 5 with 1.
  for (; decimals > 0 && digits % 10 == 0; --decimals) digits /= 10;
  std::array<char, 16> characters;
  char* start = characters.end();
  // Fills from the right. The test on place also yields the zero before the point in 0.5.
  for (int place = -decimals; digits != 0 || place <= 0; ++place, digits /= 10) {
    if (place == 0 && decimals > 0) *--start = '.';
    *--start = static_cast<char>('0' + digits % 10);
  }
  if (value < 0) *--start = '-';
  text.append(start, characters.end() - start);
  return true;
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
  // Only what strtod read is removed: "12abc" leaves "abc".
  text.remove_prefix(stop - terminated.c_str());
  return value;
}

std::optional<int> TakeInt(std::string_view& text) {
  std::string_view digits = SkipSpace(text);
  // With its plus removed, "+-5" would be read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
  if (error != std::errc()) return std::nullopt;
  text = {end, digits.end()};
  return value;
}

// The word is gone from the text even if it holds no number.
std::optional<int> TakeIntWord(std::string_view& text) { return LeadingInt(TakeWord(text)); }

void AppendGeneral(std::string& text, double value, int digits) {
  if (digits == 6 && AppendSixDigits(text, value)) return;
  AppendNumber(text, value, std::chars_format::general, digits);
}

void AppendFixed(std::string& text, double value) {
  constexpr int kDecimals = 6;
  AppendNumber(text, value, std::chars_format::fixed, kDecimals);
}

}  // namespace platform
