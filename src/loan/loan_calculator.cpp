#include "loan/loan_calculator.h"

// The loan form is not built yet: its entry returns at once.
void InitLoanCalculator() {}
void RunLoanCalculator() {}
