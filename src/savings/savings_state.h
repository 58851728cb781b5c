// The savings calculators' records: one SavingsForm for each of the three, kept for the
// whole run, and where its values stand.
#pragma once

#include <array>
#include <cstdint>

#include "finance/savings_terms.h"

// The window column where the values of lines 1 to 4 stand.
inline constexpr int kSavingsValueColumn = 28;

struct SavingsForm : SavingsValues {
  std::int16_t CurrentLine = 1;
  std::array<std::uint8_t, kSavingsLines> LineRow{};         // console rows of lines 1 to 6
  std::array<std::uint8_t, kFrequencyCount> ChoiceColumn{};  // where each choice starts
  std::uint8_t LastKey = 0;  // the key that ended the last field or selector
  bool LastKeyExtended = false;
  bool QuitRequested = false;
};

// The console row of form line 1 to 6.
int SavingsLineRow(const SavingsForm& form, int line);

// The three forms.
SavingsForm& InvestmentForm();
SavingsForm& AnnuityForm();
SavingsForm& WithdrawalForm();
