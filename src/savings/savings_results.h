// A savings form's solvers on screen: the line's value solved through the engine, its
// box shown or " OVERFLOW" blinking in its place.
#pragma once

#include "finance/savings_variants.h"
#include "savings/savings_state.h"

// The solver of the current line; the value it finds replaces the line's, and the
// editor shows it when it comes back to the line. After an overflow the cursor is on
// the next line.
void SolveCurrentLine(const SavingsVariant& variant, SavingsForm& form);
