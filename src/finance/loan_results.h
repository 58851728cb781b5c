// What solving a loan form line's value comes to, without the screen: the value found,
// the box its refusal shows (as a value) and the texts the form writes, for the form
// and the loan subcommand alike.
#pragma once

#include <cstdint>

#include "finance/loan_math.h"
#include "finance/loan_terms.h"
#include "input/text_line.h"

// What solving a form line's value came to: found, its inputs refused (the solver's
// box), or a rate search that left the range (the rate box, and the rate 0.00).
enum class LoanOutcome : std::uint8_t { Solved, InputsRefused, RateNegative, RateAbove100 };

// The solver of form line Line (1 present value, 2 rate, 4 term, 5 payment) on Terms:
// the value found is stored on its line. Refused inputs change nothing, except that a
// term is solved in months whatever comes of it.
LoanOutcome SolveLoanLine(LoanTerms& Terms, int Line);

// What a rate search's end comes to as a solve of the rate line.
LoanOutcome RateSearchOutcome(const RateSearch& search);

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
