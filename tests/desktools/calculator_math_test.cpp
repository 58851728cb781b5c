/*
 * Checks the calculator's arithmetic without a screen or keys: an operator on two operands, the
 * percent key, and the function keys on a set of registers. Each test runs a table of named cases
 * through one function that gets its input as arguments. An empty optional stands for an error,
 * which keeps it distinct from a result of 0. Many cases lie near or past the largest number
 * accepted, since that is where the operations differ in what they check.
 */
#include "desktools/calculator_math.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// A result beyond the limit (about 1,000,734,000), and one just within it.
constexpr double kTooLarge = 1'000'800'000;
// 600,000,000 + 400,700,000 gives exactly this sum. A double holds a whole number of this size
// without rounding, so EXPECT_EQ can compare it.
constexpr double kJustFits = 1'000'700'000;

TEST(CalculatorMathTest, Operators) {
  struct Case {
    const char* name;
    std::uint8_t op;
    double a, e;
    std::optional<double> result;
  };
  const Case cases[] = {
      {"add", '+', 5, 3, 8},
      {"subtract", '-', 9, 12, -3},
      {"multiply", '*', 2.5, 4, 10},
      {"divide", '/', 1, 4, 0.25},
      {"0 divided by any number is 0", '/', 0, 5, 0},
      {"division by 0 fails", '/', 1, 0, std::nullopt},
      {"0 divided by 0 fails", '/', 0, 0, std::nullopt},
      {"a sum too large fails", '+', 600'000'000, 600'000'000, std::nullopt},
      {"a sum within the limit", '+', 600'000'000, 400'700'000, kJustFits},
      {"a difference too large fails", '-', -600'000'000, 600'000'000, std::nullopt},
      {"a product too large fails", '*', 40'000, 40'000, std::nullopt},
      {"a quotient too large fails", '/', 1'000'000, 0.0001, std::nullopt},
      // Subtracting from 0 is not checked: the result is taken as it is.
      {"0 less a number beyond the limit", '-', 0, kTooLarge, -kTooLarge},
      {"a sum with 0 is checked", '+', 0, kTooLarge, std::nullopt},
      {"no operator leaves A", ' ', 7, 3, 7},
      {"\"=\" leaves A", '=', 7, 3, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OperatorResult(c.op, c.a, c.e), c.result) << c.name;
  }
}

TEST(CalculatorMathTest, Percent) {
  struct Case {
    const char* name;
    double a, e;
    bool adding;
    double amount;
    bool shown;
    std::optional<double> result;
  };
  // The amount is a * e / 100: 20% of 900,000,000 is 180,000,000. Added to a that makes
  // 1,080,000,000, past the limit, so the amount is not shown even where it is subtracted and the
  // result of 720,000,000 fits.
  const Case cases[] = {
      {"200 + 10 %", 200, 10, true, 20, true, 220},
      {"200 - 10 %", 200, 10, false, 20, true, 180},
      {"0 + 10 % shows the amount 0", 0, 10, true, 0, true, 0},
      {"a negative percentage", 200, -10, true, -20, true, 180},
      {"a sum too large: no amount, no result", 900'000'000, 20, true, 180'000'000, false,
       std::nullopt},
      // The amount is shown when |A| + |amount| can be, whatever the sign.
      {"a difference that fits, its amount not shown", 900'000'000, 20, false, 180'000'000, false,
       720'000'000},
  };
  for (const Case& c : cases) {
    const PercentOutcome outcome = PercentResult(c.a, c.e, c.adding);
    // The amount is compared even when it is not to be shown, so it has to be set in those
    // outcomes too.
    EXPECT_DOUBLE_EQ(outcome.Amount, c.amount) << c.name;
    EXPECT_EQ(outcome.AmountShown, c.shown) << c.name;
    EXPECT_EQ(outcome.Result, c.result) << c.name;
  }
}

// The function returns a whole new set of registers, so each case also checks that those a key
// doesn't concern are left as they were. F2 and F7 treat a result that is too large differently: 1
// / 1e-10 is an error, while 40,000 squared leaves X alone.
TEST(CalculatorMathTest, FunctionKeys) {
  struct Case {
    const char* name;
    CalcFunction function;
    CalcRegisters before;
    std::optional<CalcRegisters> after;  // none: "Error"
  };
  using F = CalcFunction;
  const Case cases[] = {
      {"F1 changes the sign", F::ChangeSign, {3, 0, 2}, CalcRegisters{-3, 0, 2}},
      {"F2: 1/x", F::Reciprocal, {4, 0, 2}, CalcRegisters{0.25, 0, 2}},
      {"F2 on 0 does nothing", F::Reciprocal, {0, 0, 2}, CalcRegisters{0, 0, 2}},
      {"F2 with a result too large fails", F::Reciprocal, {1e-10, 0, 2}, std::nullopt},
      {"F3: the square root", F::SquareRoot, {16, 0, 2}, CalcRegisters{4, 0, 2}},
      {"F3 on 0 fails", F::SquareRoot, {0, 0, 2}, std::nullopt},
      {"F3 on a negative number fails", F::SquareRoot, {-1, 0, 2}, std::nullopt},
      {"F4 stores", F::MemoryIn, {25, 7, 2}, CalcRegisters{25, 25, 2}},
      {"F5 adds to the memory", F::MemoryPlus, {25, 25, 2}, CalcRegisters{25, 50, 2}},
      {"F5 with a sum too large fails", F::MemoryPlus, {600'000'000, 600'000'000, 2}, std::nullopt},
      {"F6 recalls", F::MemoryRecall, {5, 25, 2}, CalcRegisters{25, 25, 2}},
      {"F7 squares", F::Square, {-3, 0, 2}, CalcRegisters{9, 0, 2}},
      {"F7 on 0 does nothing", F::Square, {0, 0, 2}, CalcRegisters{0, 0, 2}},
      {"F7 with a square too large leaves X",
       F::Square,
       {40'000, 0, 2},
       CalcRegisters{40'000, 0, 2}},
      {"F9 to ten decimals", F::SwitchDecimals, {1, 0, 2}, CalcRegisters{1, 0, 10}},
      {"F9 back to two", F::SwitchDecimals, {1, 0, 10}, CalcRegisters{1, 0, 2}},
  };
  for (const Case& c : cases) {
    const std::optional<CalcRegisters> after = FunctionResult(c.function, c.before);
    // An ASSERT, because the comparisons below read both optionals, and reading an empty one is
    // undefined.
    ASSERT_EQ(after.has_value(), c.after.has_value()) << c.name;
    // Both are empty here: the expected error came, and there are no registers to compare.
    if (!after) continue;
    EXPECT_DOUBLE_EQ(after->X, c.after->X) << c.name;
    EXPECT_DOUBLE_EQ(after->Memory, c.after->Memory) << c.name;
    EXPECT_EQ(after->Decimals, c.after->Decimals) << c.name;
  }
}

}  // namespace
