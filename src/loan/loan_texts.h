// The loan calculator's help and error box texts.
#pragma once

#include "input/text_line.h"

// F5 on the loan form, and the box of a term above the limit.
extern const TextBlock LoanHelpText;
extern const TextBlock TermLimitText;

// The boxes of the solvers: the inputs each one needs, and a rate search that left
// the range (its line 5 is filled in before the box is shown).
extern const TextBlock PaymentInputsText;
extern const TextBlock TermInputsText;
extern const TextBlock RateInputsText;
extern const TextBlock PresentValueInputsText;
extern const TextBlock RateResultText;
