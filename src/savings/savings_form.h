// The six-line form that the investment, annuity and withdrawal calculators share: its
// window, key loop, unit and frequency selectors, and the steps common to all solvers.
// A calculator is a SavingsWindow (its engine's SavingsVariant, its window and its
// help) and the SavingsForm record it keeps for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "finance/month_year.h"
#include "finance/savings_terms.h"
#include "finance/savings_variants.h"
#include "forms/shared_state.h"
#include "input/text_line.h"

// A savings calculator on screen: its engine, its window and its help.
struct SavingsWindow {
  const SavingsVariant& variant;
  FormWindow formWindow;  // whose window flag
  std::uint8_t windowId = 0;
  std::string_view title;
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

// Builds the calculator's window on the first visit, or brings its hidden window back,
// runs the form until Esc and hides the window again.
void RunSavingsCalculator(const SavingsWindow& Window, SavingsForm& Form);

// The month the calendar opens on: on lines 4 and 5 the month in which the term ends,
// counted from Start; on the other lines Start itself.
MonthYear CalendarDate(const SavingsForm& Form, MonthYear Start);
