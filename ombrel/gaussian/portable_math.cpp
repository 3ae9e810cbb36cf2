#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <ombrel/gaussian/portable_math.h>

namespace ombrel {
namespace {

// ln 2 in two pieces. The first ends in zeros, so that its multiples are exact.
constexpr double kLn2High = 0x1.62e42fee00000p-1;
constexpr double kLn2Low = 0x1.a39ef35793c76p-33;

}  // namespace

double PortableLog(ScaledNumber x) {
  // Moves the mantissa into [sqrt(1/2), sqrt(2)) by its exponent bits.
  constexpr int kFractionBits = 52;
  const auto bits = std::bit_cast<std::int64_t>(x.mantissa);
  const std::int64_t shift =
      (bits - std::bit_cast<std::int64_t>(std::numbers::sqrt2 / 2)) >> kFractionBits;
  const auto m = std::bit_cast<double>(bits - (shift << kFractionBits));
  const auto exponent = static_cast<double>(x.exponent + shift);

  // ln m = 2 (s + s^3/3 + s^5/5 + ...) with |s| < 0.172, in two chains that run side by side.
  const double s = (m - 1) / (m + 1);
  const double s2 = s * s;
  const double s4 = s2 * s2;
  const double tail =
      s2 * (1. / 3 + s4 * (1. / 7 + s4 * (1. / 11 + s4 * (1. / 15 + s4 * (1. / 19))))) +
      s4 * (1. / 5 + s4 * (1. / 9 + s4 * (1. / 13 + s4 * (1. / 17 + s4 * (1. / 21)))));
  return exponent * kLn2High + (2 * s + (2 * s * tail + exponent * kLn2Low));
}

double PortableExp(double x) {
  if (std::isnan(x)) return x;
  constexpr double kBeyondRange = 800;
  x = std::clamp(x, -kBeyondRange, kBeyondRange);

  // e^x = 2^k e^r with |r| < 0.35, where the Taylor series is short.
  constexpr int kTerms = 14;
  const double k = std::round(x * std::numbers::log2e);
  const double r = x - k * kLn2High - k * kLn2Low;
  double sum = 1;
  for (int term = kTerms; term > 0; --term) sum = 1 + sum * (r / term);
  return std::ldexp(sum, static_cast<int>(k));
}

}  // namespace ombrel
