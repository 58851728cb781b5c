/*
 * Computes the calculator's operators, percent and function keys from the values passed in alone.
 * UnlessTooLarge turns a result beyond the display limit into an empty optional, which callers
 * must take as failure. FunctionResult changes its own copy of the registers, so a failing key
 * leaves the caller's set as it was.
 */
#include "desktools/calculator_math.h"

#include <cmath>

#include "numbers/real_math.h"

namespace {

// A result is too large when it is not 0 and beyond the limit; a value that is not a
// number or infinite is too large too.
bool TooLarge(double r) {
  // A NaN compares false with the limit, so without the finite test it would pass as small enough.
  return r != 0 && (!IsFiniteReal(r) || std::log(std::fabs(r)) > MagnitudeLimit);
}

std::optional<double> UnlessTooLarge(double r) {
  if (TooLarge(r)) return std::nullopt;
  return r;
}

}  // namespace

std::optional<double> OperatorResult(std::uint8_t Operator, double A, double E) {
  switch (Operator) {
    case '+':
      return UnlessTooLarge(A + E);
    case '-':
    case '*': {
      const double r = Operator == '-' ? A - E : A * E;
      // With a zero operand the result has the other operand's magnitude or is 0, so it needs no
      // test.
      if (A != 0 && E != 0) return UnlessTooLarge(r);
      return r;
    }
    case '/':
      if (E == 0) return std::nullopt;
      return UnlessTooLarge(A / E);
    default:
      return A;
  }
}

PercentOutcome PercentResult(double A, double E, bool Adding) {
  PercentOutcome outcome;
  const double p = A * E / 100;
  outcome.Amount = p;
  // The sum of magnitudes is tested even when subtracting: 200 less 10 percent tests 220, though
  // the result is 180.
  outcome.AmountShown =
      (A == 0 && p == 0) || std::log(std::fabs(A) + std::fabs(p)) < MagnitudeLimit;
  outcome.Result = UnlessTooLarge(Adding ? A + p : A - p);
  return outcome;
}

std::optional<CalcRegisters> FunctionResult(CalcFunction Function, CalcRegisters Registers) {
  double& X = Registers.X;
  switch (Function) {
    case CalcFunction::ChangeSign:
      X = -X;
      break;
    case CalcFunction::Reciprocal:
      if (X != 0) {
        const std::optional<double> r = UnlessTooLarge(1 / X);
        if (!r) return std::nullopt;
        X = *r;
      }
      break;
    case CalcFunction::SquareRoot:
      // Written as a negation so that a NaN fails too.
      if (!(X > 0)) return std::nullopt;
      X = std::sqrt(X);
      break;
    case CalcFunction::MemoryIn:
      Registers.Memory = X;
      break;
    case CalcFunction::MemoryPlus: {
      const std::optional<double> sum = UnlessTooLarge(Registers.Memory + X);
      if (!sum) return std::nullopt;
      Registers.Memory = *sum;
      break;
    }
    case CalcFunction::MemoryRecall:
      X = Registers.Memory;
      break;
    case CalcFunction::Square:
      // 40000 squared has a logarithm near 21.19, above the limit, so X stays 40000.
      if (X != 0 && std::log(X * X) < MagnitudeLimit) X = Power(std::fabs(X), 2);
      break;
    case CalcFunction::SwitchDecimals:
      Registers.Decimals = Registers.Decimals > kShortDecimals ? kShortDecimals : kLongDecimals;
      break;
  }
  return Registers;
}
