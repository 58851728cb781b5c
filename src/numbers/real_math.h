// Number helpers of the solvers: powers, the fraction dropped, rounding to cents.
// No screen or text code, so solvers and benchmarks link nothing of the UI.
#pragma once

#include <cstdint>

// e raised to (Exponent x ln Base), for Base > 0.
double Power(double Base, double Exponent);

// x with its fraction dropped (towards zero).
double Int(double x);

// Int(x) as a 32-bit integer, held to the range of one (a result far out of range
// is a refused input, never undefined behaviour).
std::int32_t Trunc(double x);

// Int(x * 100 + 0.5) / 100: an amount rounded to cents, halves up.
double RoundToCents(double x);

// True for a value that is neither infinite nor "not a number".
bool IsFiniteReal(double x);
