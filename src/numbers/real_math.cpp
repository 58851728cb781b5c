#include "numbers/real_math.h"

#include <cmath>
#include <limits>

double Power(double Base, double Exponent) {
  // No caller passes a Base of 0 or less; the library's pow gives the usual answers
  // there (0 for a zero base and a positive exponent) instead of a NaN from ln 0.
  if (Base <= 0) return std::pow(Base, Exponent);
  return std::exp(Exponent * std::log(Base));
}

double Int(double x) {
  return std::trunc(x);
}

std::int32_t Trunc(double x) {
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  if (std::isnan(x)) return 0;
  if (x >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (x <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::trunc(x));
}

double RoundToCents(double x) {
  return Int(x * 100 + 0.5) / 100;
}

bool IsFiniteReal(double x) {
  return std::isfinite(x);
}
