// State the main program keeps for the whole run and shares with the calculators.
#pragma once

#include <cstdint>

// Month (1-12) and year on which a loan's payments start; the calendar opens on them.
std::int32_t StartMonth();
std::int32_t StartYear();
void SetStartMonth(std::int32_t month);
void SetStartYear(std::int32_t year);
// The start date as the program starts with it: the month after today, or December
// 9999, the last month the form and the calendar show, in that month itself.
void SetStartMonthFromToday();

// The calculator window flags: one for each form window that its calculator keeps
// hidden between visits, true once the window is built.
enum class FormWindow { Loan, Investment, Annuity, Withdrawal };
bool CalculatorWindowBuilt(FormWindow which);
void SetCalculatorWindowBuilt(FormWindow which, bool built);
void ClearCalculatorWindowFlags();
