// The six-line form that the investment, annuity and withdrawal calculators share: its
// window, key loop, unit and frequency selectors, and the three calculators' entries.
// A calculator is its engine's SavingsVariant with its window and help, and the
// SavingsForm record it keeps for the whole run.
#pragma once

#include "finance/month_year.h"
#include "savings/savings_state.h"

// Each sets its form to the start values.
void InitWithdrawalCalculator();
void InitAnnuityCalculator();
void InitInvestmentCalculator();

// Each builds its window on the first visit, or brings its hidden window back, owns
// the screen until Esc, then returns with its window hidden.
void RunInvestmentCalculator();
void RunAnnuityCalculator();
void RunWithdrawalCalculator();

// The month the calendar opens on: on lines 4 and 5 the month in which the term ends,
// counted from Start; on the other lines Start itself.
MonthYear CalendarDate(const SavingsForm& Form, MonthYear Start);
