// The pop-up calculator's arithmetic: its operators, percent and function keys on the
// accumulator, the number entered and the memory. Pure functions, with no screen and
// no tape, so that each operation has a table test of its own.
#pragma once

#include <cstdint>
#include <optional>

// An operation fails when the natural logarithm of its result's magnitude exceeds
// this: results beyond about 1,000,734,000 do not fit the nine whole digits shown.
inline constexpr double MagnitudeLimit = 20.724;

// The decimals of the number display: two, or ten after F9.
inline constexpr std::uint8_t kShortDecimals = 2;
inline constexpr std::uint8_t kLongDecimals = 10;

// A Operator E for "+", "-", "*" and "/"; none when the operation fails: a division by
// 0, or a result too large (for "-" and "*" only when A and E are both non-zero). Any
// other operator leaves A as it is.
std::optional<double> OperatorResult(std::uint8_t Operator, double A, double E);

// A plus or minus E percent of A.
struct PercentOutcome {
  double Amount = 0;             // E percent of A
  bool AmountShown = false;      // the tape shows the amount: |A| + |Amount| can be shown
  std::optional<double> Result;  // the new A; none when it is too large
};
PercentOutcome PercentResult(double A, double E, bool Adding);

// What the calculator's function keys do.
enum class CalcFunction {
  ChangeSign,     // F1
  Reciprocal,     // F2
  SquareRoot,     // F3
  MemoryIn,       // F4
  MemoryPlus,     // F5
  MemoryRecall,   // F6
  Square,         // F7
  SwitchDecimals  // F9
};

// What a function key works on.
struct CalcRegisters {
  double X = 0;  // the number being entered
  double Memory = 0;
  std::uint8_t Decimals = kShortDecimals;
};

// The registers after the function; none when it fails ("Error" on the tape, the
// registers as they were): a reciprocal or a memory sum too large, the square root of
// 0 or less. The reciprocal of 0, and a square too large, leave X as it is.
std::optional<CalcRegisters> FunctionResult(CalcFunction Function, CalcRegisters Registers);
