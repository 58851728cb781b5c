// The loan form: its window columns and its key loop over the seven editable lines.
#pragma once

// The window columns where the lines' values stand.
inline constexpr int kValueColumn = 48;
inline constexpr int kYearsColumn = 56;  // "Years" of line 3; "Months" at kValueColumn

// The nine labels from the cursor down, their rows recorded, and the start month and
// year; the editing starts on line 1.
void DrawLoanLabels();

// The form's key loop until Esc, on the window already shown.
void RunLoanForm();
