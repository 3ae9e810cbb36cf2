#pragma once

// The C library picks its log and exp by processor, and the versions differ in the last bit. These
// use only the four basic operations, which round alike everywhere. Both are good to about 2 ulp.

namespace ombrel {

/// A positive number as mantissa * 2^exponent, which neither overflows nor underflows.
struct ScaledNumber {
  double mantissa = 1;  ///< positive and of moderate size
  long exponent = 0;
};

constexpr ScaledNumber operator*(ScaledNumber a, ScaledNumber b) {
  return {a.mantissa * b.mantissa, a.exponent + b.exponent};
}

constexpr ScaledNumber operator/(ScaledNumber a, ScaledNumber b) {
  return {a.mantissa / b.mantissa, a.exponent - b.exponent};
}

double PortableLog(ScaledNumber x);
double PortableExp(double x);

}  // namespace ombrel
