// The six-line form that the investment, annuity and withdrawal calculators share: its
// window, key loop, unit and frequency selectors, and the steps common to all solvers.
// A calculator is a SavingsVariant (its texts, choices and four solvers) and the
// SavingsForm record it keeps for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "finance/savings_math.h"
#include "forms/form_services.h"
#include "forms/shared_state.h"
#include "input/number_field.h"
#include "input/text_line.h"

inline constexpr std::size_t kSavingsLines = 6;
inline constexpr std::size_t kSolvedLines = 4;

struct SavingsVariant {
  FormWindow formWindow;  // whose window flag
  std::uint8_t windowId = 0;
  std::string_view title;
  std::array<std::string_view, kSavingsLines> labels;
  std::array<std::string_view, kFrequencyCount> choices;
  std::array<SavingsSolver, kSolvedLines> solvers;  // lines 1 to 4
  std::array<TextBlock, kSolvedLines> fillInBoxes;  // a solver's inputs refused
  TextBlock help;
};

struct SavingsForm : SavingsValues {
  std::int16_t CurrentLine = 1;
  std::array<std::uint8_t, kSavingsLines> LineRow{};         // console rows of lines 1 to 6
  std::array<std::uint8_t, kFrequencyCount> ChoiceColumn{};  // where each choice starts
  std::uint8_t LastKey = 0;  // the key that ended the last field or selector
  bool LastKeyExtended = false;
  bool QuitRequested = false;
};

// The word an amount too wide for its line shows in its place, blinking.
inline constexpr std::string_view kSavingsOverflow = " OVERFLOW                            ";

// The real value line 1, 2 or 3 holds: the first amount, the rate, the second amount.
double& SavingsLineValue(SavingsValues& Values, int Line);

// The field rules of lines 1 to 4: the amounts with commas, the rate, the term.
NumberFieldRules SavingsLineRules(int Line);

// What solving a line came to: found, its inputs refused (the line's "fill in" box), a
// term above 600 months or a rate above 100 (box B, the value 0), or an amount too
// wide for its field (" OVERFLOW", the amount 0).
enum class SavingsOutcome : std::uint8_t {
  Solved,
  InputsRefused,
  TermTooLong,
  RateTooHigh,
  Overflow
};

// The variant's solver of Line (1 to 4) on Values, without the screen: the value found
// stored on its line, or 0 as the outcome says; refused inputs change nothing. A term
// solve leaves the term in months, refused or not.
SavingsOutcome SolveSavingsLine(const SavingsVariant& Variant, SavingsValues& Values, int Line);

// The box a solve of Line shows for Outcome; empty for Solved and Overflow.
TextBlock SavingsOutcomeBox(const SavingsVariant& Variant, SavingsOutcome Outcome, int Line);

// A "fill in" box: the body lines 3, 4, 5, 7, 8, 9, 11, 12 and 13, blank lines between.
TextBlock FillInBox(std::array<std::string_view, 9> Body);

// Builds the calculator's window on the first visit, or brings its hidden window back,
// runs the form until Esc and hides the window again.
void RunSavingsCalculator(const SavingsVariant& Variant, SavingsForm& Form);

// The month the calendar opens on: on lines 4 and 5 the month in which the term ends,
// counted from Start; on the other lines Start itself.
MonthYear CalendarDate(const SavingsForm& Form, MonthYear Start);
