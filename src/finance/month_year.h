// A month of a year, and the steps from one month to another.
#pragma once

#include <cstdint>

// A month (1-12) and a year.
struct MonthYear {
  std::int32_t month = 1;
  std::int32_t year = 1;
};

// The month that lies Months months after (Month, Year): month := Month + Months mod
// 12, year := Year + Months div 12, then a month past 12 wraps into the next year.
// A negative count goes back the same way, so the month always stays in 1..12.
MonthYear MonthsAfter(std::int32_t Month, std::int32_t Year, std::int32_t Months);

// The last year a payment can start in: the form's year field holds four digits.
inline constexpr std::int32_t kLastStartYear = 9999;

// The first payment's month when none is given: the month after (Month, Year), or
// December of kLastStartYear for a later one, as no later year can be shown.
MonthYear DefaultStartAfter(std::int32_t Month, std::int32_t Year);

// Month + 1; after 12 comes 1 and Year + 1.
void NextMonth(std::int32_t& Month, std::int32_t& Year);
