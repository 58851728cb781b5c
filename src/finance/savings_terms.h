// The values of the investment, annuity and withdrawal forms as the engine knows them:
// the six lines, the limits of the term and the rate, and the rules their fields read a
// typed value by.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/number_field.h"

inline constexpr std::size_t kSavingsLines = 6;
inline constexpr std::size_t kSolvedLines = 4;  // lines 1 to 4 are solved for
inline constexpr std::size_t kFrequencyCount = 5;

// The six lines of a savings form.
namespace SavingsLine {
inline constexpr int FirstAmount = 1;
inline constexpr int Rate = 2;
inline constexpr int SecondAmount = 3;
inline constexpr int Term = 4;
inline constexpr int Unit = 5;
inline constexpr int Frequency = 6;
}  // namespace SavingsLine

// What a savings form holds on its lines 1 to 6.
struct SavingsValues {
  double FirstAmount = 0;      // line 1
  double Rate = 0;             // line 2: the annual rate in percent ("10 = 10%")
  double SecondAmount = 0;     // line 3
  std::int32_t Term = 0;       // line 4, counted in the unit of line 5
  bool TermInMonths = true;    // line 5: Months, else Years
  std::uint8_t Frequency = 1;  // line 6: the choice, 1 to 5
};

// The longest term (50 years) and the highest rate a solver takes or gives.
inline constexpr std::int32_t kMaxTermMonths = 600;
inline constexpr double kMaxRate = 100;

// The real value line 1, 2 or 3 holds: the first amount, the rate, the second amount.
double& SavingsLineValue(SavingsValues& values, int line);

// The field rules of lines 1 to 4: the amounts with commas, the rate, the term.
NumberFieldRules SavingsLineRules(int line);
