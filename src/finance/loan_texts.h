// The loan's box texts: the term line's limit and the solvers' boxes, as the form shows
// them and the loan subcommand names them.
#pragma once

#include "input/text_line.h"

// The box of a term above the limit.
extern const TextBlock TermLimitText;

// The boxes of the solvers: the inputs each one needs, and a rate search that left
// the range (its line 5 is filled in before the box is shown).
extern const TextBlock PaymentInputsText;
extern const TextBlock TermInputsText;
extern const TextBlock RateInputsText;
extern const TextBlock PresentValueInputsText;
extern const TextBlock RateResultText;
