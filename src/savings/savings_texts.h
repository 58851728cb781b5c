// The savings calculators' help texts, one for each of the three.
#pragma once

#include "input/text_line.h"

// F5 on the investment, annuity and withdrawal forms.
extern const TextBlock InvestmentHelpText;
extern const TextBlock AnnuityHelpText;
extern const TextBlock WithdrawalHelpText;
