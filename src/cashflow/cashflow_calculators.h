// The net present value and internal rate of return calculators.
#pragma once

void InitCashFlows();
void RunNetPresentValue();
void RunInternalRateOfReturn();
