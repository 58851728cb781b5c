// The investment, annuity and investment-with-withdrawals calculators.
#pragma once

#include "savings/savings_form.h"

// Each sets its form to the start values.
void InitWithdrawalCalculator();
void InitAnnuityCalculator();
void InitInvestmentCalculator();

// Each owns the screen until Esc, then returns with its window hidden.
void RunInvestmentCalculator();
void RunAnnuityCalculator();
void RunWithdrawalCalculator();

// The forms as they stand.
const SavingsForm& InvestmentForm();
const SavingsForm& AnnuityForm();
const SavingsForm& WithdrawalForm();
