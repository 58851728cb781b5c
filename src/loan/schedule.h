// The amortization schedule screen: the payments of the whole loan, shown one
// calendar year a page.
#pragma once

#include <cstdint>

// The schedule screen over the lower part of the loan form, one calendar year of
// payments a page, until Esc. Count is the term as entered: years are turned into
// months here.
void ShowSchedule(double Amount, double Payment, double AnnualRate, std::int16_t Count);
