// The loan calculator: its window, its form of nine lines and the key loop over the
// seven editable ones.
#pragma once

// The loan's values, names and report at their start values.
void InitLoanCalculator();
// Builds the loan window on the first visit, or brings the hidden one back, runs the
// form until Esc and hides the window again.
void RunLoanCalculator();
