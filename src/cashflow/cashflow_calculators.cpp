#include "cashflow/cashflow_calculators.h"

// The cash-flow form is not built yet: its entries return at once.
void InitCashFlows() {}
void RunNetPresentValue() {}
void RunInternalRateOfReturn() {}
