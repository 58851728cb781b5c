// The loan form: its key loop over the seven editable lines, and the No/Yes prompt
// that the solvers and the report ask their questions with.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The labels of the nine form lines, LoanLabels[Line - 1]; the loan report's header
// writes the value lines' labels too.
inline constexpr std::array<std::string_view, 9> LoanLabels = {
    "Present Value of the Loan                    :",
    "Interest Rate  (10 = 10%)                    :",
    "Is the Term in Months or Years?              : Months  Years",
    "Term of the Loan                             :",
    "Payment Amount                               :",
    "Starting Month  (1..12, 1 = Jan etc)         :",
    "Starting Year                                :",
    "Display Amortization Table?                  : No  Yes",
    "Total Interest                               :",
};

// Window column at which every value of the form stands.
inline constexpr int kValueColumn = 48;

// "No  Yes" at the cursor with the answer Preset highlighted; any key that is not an
// ending code flips the answer, an ending code accepts it. Esc answers No and sets
// QuitRequested; so does a QuitRequested already set. The key read stays in LastKey.
bool AskNoYes(bool Preset);

// The window row of form line Line (1..9).
int LoanLineRow(int Line);

// The nine labels from the cursor down, their rows recorded, and the start month and
// year; the editing starts on line 1.
void DrawLoanLabels();

// The form's key loop until Esc, on the window already shown.
void RunLoanForm();
