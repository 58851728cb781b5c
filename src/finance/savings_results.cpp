/*
 * Runs one solver of a variant on the form's values, stores the answer or a 0 on the solved line,
 * and reports which of these happened. A second, separate call turns that outcome into a box, so
 * it must be given the same variant and line as the solve. Only the solve writes to the values.
 */
#include "finance/savings_results.h"

#include <array>
#include <cstddef>

#include "input/amount_text.h"
#include "numbers/real_math.h"

namespace {

const TextBlock kTermBox = {" Error ", " Press Any Key To Continue ",
                            "The calculated term is greater", "than 999 months."};
const TextBlock kRateBox = {" Error ", " Press Any Key To Continue ",
                            "The calculated interest rate is", "greater than 100 %"};

// For the amounts on lines 1 and 3, the width they are formatted in for the overflow
// test and the longest text that fits.
struct OverflowShape {
  std::uint8_t width;
  std::size_t limit;
};
constexpr std::array<OverflowShape, 2> kOverflow = {{{13, 14}, {15, 17}}};

std::size_t Index(int number) {
  return static_cast<std::size_t>(number - 1);
}

}  // namespace

SavingsOutcome SolveSavingsLine(const SavingsVariant& Variant, SavingsValues& Values, int Line) {
  const SolveResult result = Variant.solvers[Index(Line)](Values);
  SavingsOutcome outcome = SavingsOutcome::Solved;
  if (!result) {
    outcome = SavingsOutcome::InputsRefused;
  } else if (Line == SavingsLine::Rate) {
    // The finite test is needed beside the limit, because a value that is not a number compares
    // false with kMaxRate and would otherwise be stored.
    if (!IsFiniteReal(*result) || *result > kMaxRate) {
      outcome = SavingsOutcome::RateTooHigh;
      Values.Rate = 0;
    } else {
      Values.Rate = *result;
    }
  } else if (Line == SavingsLine::Term) {
    if (!IsFiniteReal(*result) || *result > kMaxTermMonths) {
      outcome = SavingsOutcome::TermTooLong;
      Values.Term = 0;
    } else {
      // The solvers already give whole months, so this only changes the type; the tests above keep
      // infinite and oversized values away from the conversion.
      Values.Term = Trunc(*result);
    }
  } else {
    const OverflowShape& shape = kOverflow[Line == SavingsLine::FirstAmount ? 0 : 1];
    // An amount too wide for its field, or one that is not a number, overflows.
    if (!IsFiniteReal(*result) || FormatAmount(*result, shape.width, 0).size() > shape.limit) {
      outcome = SavingsOutcome::Overflow;
      SavingsLineValue(Values, Line) = 0;
    } else {
      SavingsLineValue(Values, Line) = *result;
    }
  }
  if (Line == SavingsLine::Term) Values.TermInMonths = true;
  return outcome;
}

TextBlock SavingsOutcomeBox(const SavingsVariant& Variant, SavingsOutcome Outcome, int Line) {
  switch (Outcome) {
    case SavingsOutcome::InputsRefused:
      return Variant.fillInBoxes[Index(Line)];
    case SavingsOutcome::TermTooLong:
      return kTermBox;
    case SavingsOutcome::RateTooHigh:
      return kRateBox;
    default:
      return {};
  }
}
