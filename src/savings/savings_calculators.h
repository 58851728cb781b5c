// The investment, annuity and investment-with-withdrawals calculators.
#pragma once

void InitWithdrawalCalculator();
void InitAnnuityCalculator();
void InitInvestmentCalculator();
void RunInvestmentCalculator();
void RunAnnuityCalculator();
void RunWithdrawalCalculator();
