// The loan form: its lines and labels, and its key loop over the seven editable lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/number_field.h"
#include "loan/loan_state.h"

// The form's nine lines, and the window columns where their values stand.
inline constexpr int kPresentValueLine = 1;
inline constexpr int kRateLine = 2;
inline constexpr int kUnitLine = 3;
inline constexpr int kTermLine = 4;
inline constexpr int kPaymentLine = 5;
inline constexpr int kStartMonthLine = 6;
inline constexpr int kStartYearLine = 7;
inline constexpr int kOfferLine = 8;
inline constexpr int kTotalLine = 9;
inline constexpr int kValueColumn = 48;
inline constexpr int kYearsColumn = 56;  // "Years" of line 3; "Months" at kValueColumn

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
constexpr std::string_view LoanLabel(int line) {
  return LoanLabels[static_cast<std::size_t>(line - 1)];
}

// The rules of the number lines' fields (1, 2, 4, 5, 6 and 7): the amounts with
// commas, the rate, and the whole numbers of the term and the start date.
NumberFieldRules LoanLineRules(int Line);

// A term the term line refuses: above 360 months, or above 30 years.
bool TermTooLong(const LoanTerms& Terms);

// The start month as line 6 keeps it: 0 becomes 1, one above 12 becomes 12.
std::int32_t CorrectedStartMonth(std::int32_t Month);

// The nine labels from the cursor down, their rows recorded, and the start month and
// year; the editing starts on line 1.
void DrawLoanLabels();

// The form's key loop until Esc, on the window already shown.
void RunLoanForm();
