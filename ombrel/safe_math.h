/*
 * Multiplies, squares and divides doubles without letting a result run out of range. The binary
 * exponents of the operands are added or subtracted first; only if that estimate stays within 1000
 * either way is the plain result returned, and otherwise a signed bound.
 */
#pragma once

#include <cmath>

#include <ombrel/codes.h>

// Arithmetic that clamps instead of reaching infinity or zero; see kernel::safediv and its kin.

namespace ombrel {
namespace detail {

inline constexpr int kExponentLimit = 1000;

// Zero has no exponent of its own and gets -1000, so SafeProduct(0, 0) adds up to -2000 and gives
// kSmallBound rather than 0.
inline int BinaryExponent(double x) {
  int exponent = -kExponentLimit;
  if (x != 0) std::frexp(x, &exponent);
  return exponent;
}

inline double Clamped(int exponent, double a, double b, double otherwise) {
  const double sign = (a < 0) != (b < 0) ? -1 : 1;
  if (exponent > kExponentLimit) return sign * kLargeBound;
  if (exponent < -kExponentLimit) return sign * kSmallBound;
  return otherwise;
}

}  // namespace detail

constexpr double Square(double x) { return x * x; }

inline double SafeProduct(double a, double b) {
  return detail::Clamped(detail::BinaryExponent(a) + detail::BinaryExponent(b), a, b, a * b);
}

inline double SafeSquare(double x) { return SafeProduct(x, x); }

// The last argument is evaluated before the call, so the test on b is what prevents a division by
// zero.
inline double SafeQuotient(double a, double b) {
  return detail::Clamped(detail::BinaryExponent(a) - detail::BinaryExponent(b), a, b,
                         std::abs(b) < kSmallBound ? kLargeBound : a / b);
}

}  // namespace ombrel
