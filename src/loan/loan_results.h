// The loan form's solvers on screen: each checks the loan's terms through the
// solver functions, shows its error box or writes its result blinking on its line,
// refreshes the total interest and offers the schedule. Beneath them, without the
// screen, what a solve comes to and the texts it writes, for the form and the
// command line alike.
#pragma once

#include <cstdint>

#include "input/text_line.h"
#include "loan/loan_math.h"
#include "loan/loan_state.h"

// What solving a form line's value came to: found, its inputs refused (the solver's
// box), or a rate search that left the range (the rate box, and the rate 0.00).
enum class LoanOutcome : std::uint8_t { Solved, InputsRefused, RateNegative, RateAbove100 };

// The solver of form line Line (1 present value, 2 rate, 4 term, 5 payment) on Terms:
// the value found is stored on its line. Refused inputs change nothing, except that a
// term is solved in months whatever comes of it.
LoanOutcome SolveLoanLine(LoanTerms& Terms, int Line);

// The box a solve of Line shows for Outcome, with its lines filled in; empty for
// Solved.
TextBlock LoanOutcomeBox(int Line, LoanOutcome Outcome);

// The text a solver writes blinking on its line for the value found in Terms: the
// present value and the payment with commas, the term in months, the rate with two
// decimals.
TextLine LoanResultText(int Line, const LoanTerms& Terms);

// The Total Interest line's text for Terms.
TextLine TotalInterestText(const LoanTerms& Terms);

// Whether the value Line's solve found goes on to the total interest and the schedule's
// offer: not a term above the schedule's 360 payments, which is only shown.
bool OffersSchedule(int Line, const LoanTerms& Terms);

void SolvePayment();
void SolveTerm();
void SolveInterestRate();
void SolvePresentValue();

// The annual rate at which Count payments of Payment repay Amount, rounded to two
// decimals; 0 after the box that says the rate is negative or above 100 %.
double SearchMonthlyRate(double Amount, double Payment, std::int32_t Count);

// The total interest written on line 9.
void UpdateTotalInterest();

// "Display Amortization Table?" on line 8; Yes shows the schedule.
void OfferSchedule();
