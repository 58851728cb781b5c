/*
 * Holds the start date and the window flags as plain variables that last the whole run, stored and
 * returned as given, without a range check.
 */
#include "forms/shared_state.h"

#include <array>
#include <cstddef>

#include "finance/month_year.h"
#include "platform/dos.h"

namespace {

std::int32_t startMonth = 1;
std::int32_t startYear = 2000;
// Indexed by the value of FormWindow, so the size must follow the number of its enumerators.
std::array<bool, 4> windowBuilt{};

}  // namespace

std::int32_t StartMonth() {
  return startMonth;
}
std::int32_t StartYear() {
  return startYear;
}
void SetStartMonth(std::int32_t month) {
  startMonth = month;
}
void SetStartYear(std::int32_t year) {
  startYear = year;
}

void SetStartMonthFromToday() {
  const DosDate today = GetDate();
  // Month and year come from one result, since the month after December changes both.
  const MonthYear start = DefaultStartAfter(today.month, today.year);
  SetStartMonth(start.month);
  SetStartYear(start.year);
}

bool CalculatorWindowBuilt(FormWindow which) {
  return windowBuilt[static_cast<std::size_t>(which)];
}
void SetCalculatorWindowBuilt(FormWindow which, bool built) {
  windowBuilt[static_cast<std::size_t>(which)] = built;
}
void ClearCalculatorWindowFlags() {
  windowBuilt.fill(false);
}
