// The loan amortization calculator.
#pragma once

void InitLoanCalculator();
void RunLoanCalculator();
