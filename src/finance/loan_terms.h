// The loan's terms and the loan form's lines as the engine knows them: their numbers,
// their labels and the rules their fields read a typed value by.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/number_field.h"

// The four loan variables and the unit of the term.
struct LoanTerms {
  double PresentValue = 0;
  double InterestRate = 0;  // annual, in percent
  double PaymentAmount = 0;
  std::int32_t Term = 0;  // months, or years when TermInMonths is false
  bool TermInMonths = true;
};

// The most payments a loan has: the term line refuses more, and the schedule holds
// this many.
inline constexpr int kMaxPayments = 360;
inline constexpr std::int32_t kMostYears = kMaxPayments / 12;

// The form's nine lines.
inline constexpr int kPresentValueLine = 1;
inline constexpr int kRateLine = 2;
inline constexpr int kUnitLine = 3;
inline constexpr int kTermLine = 4;
inline constexpr int kPaymentLine = 5;
inline constexpr int kStartMonthLine = 6;
inline constexpr int kStartYearLine = 7;
inline constexpr int kOfferLine = 8;
inline constexpr int kTotalLine = 9;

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
