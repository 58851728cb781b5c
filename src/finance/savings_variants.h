// The investment, annuity and withdrawal calculators as the engine knows them: each
// one's line labels, frequency names, four solvers and four "fill in" boxes.
#pragma once

#include <array>
#include <string_view>

#include "finance/savings_math.h"
#include "finance/savings_terms.h"
#include "input/text_line.h"

struct SavingsVariant {
  std::array<std::string_view, kSavingsLines> labels;
  std::array<std::string_view, kFrequencyCount> choices;
  std::array<SavingsSolver, kSolvedLines> solvers;  // lines 1 to 4
  std::array<TextBlock, kSolvedLines> fillInBoxes;  // a solver's inputs refused
};

const SavingsVariant& InvestmentVariant();
const SavingsVariant& AnnuityVariant();
const SavingsVariant& WithdrawalVariant();
