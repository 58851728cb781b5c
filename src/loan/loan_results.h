// The loan form's solvers on screen: each solves its line through the engine, shows
// its error box or writes its result blinking on its line, refreshes the total
// interest and offers the schedule.
#pragma once

#include <cstdint>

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
