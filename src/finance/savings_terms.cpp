/*
 * Maps a form line number to the value it holds and to the rules its field is read by.
 */
#include "finance/savings_terms.h"

#include <array>

double& SavingsLineValue(SavingsValues& values, int line) {
  if (line == SavingsLine::FirstAmount) return values.FirstAmount;
  if (line == SavingsLine::Rate) return values.Rate;
  // Every other number ends here, so Term, an integer, must not be asked for through this
  // function.
  return values.SecondAmount;
}

NumberFieldRules SavingsLineRules(int line) {
  // Lines 1 to 4: whether the field holds a real, with commas, and its width.
  struct FieldShape {
    bool isReal;
    bool withCommas;
    int maxLen;
  };
  constexpr std::array<FieldShape, kSolvedLines> kFields = {{
      {true, true, 12},
      {true, false, 5},
      {true, true, 15},
      {false, false, 3},
  }};
  const FieldShape& shape = kFields[static_cast<std::size_t>(line - 1)];
  return FormFieldRules(shape.isReal, shape.withCommas, shape.maxLen);
}
