#include "savings/savings_calculators.h"

// The savings forms are not built yet: their entries return at once.
void InitWithdrawalCalculator() {}
void InitAnnuityCalculator() {}
void InitInvestmentCalculator() {}
void RunInvestmentCalculator() {}
void RunAnnuityCalculator() {}
void RunWithdrawalCalculator() {}
