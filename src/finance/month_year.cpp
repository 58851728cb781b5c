/*
 * Steps dates by whole months, carrying into the year; the incoming month must already be 1 to 12.
 */
#include "finance/month_year.h"

MonthYear MonthsAfter(std::int32_t Month, std::int32_t Year, std::int32_t Months) {
  std::int32_t years = Months / 12;
  std::int32_t months = Months % 12;
  // Division truncates towards zero, so a negative remainder borrows a year: -1 gives 0 and -1,
  // then year -1 and month +11.
  if (months < 0) {
    months += 12;
    --years;
  }
  MonthYear date{Month + months, Year + years};
  if (date.month > 12) {
    date.month -= 12;
    ++date.year;
  }
  return date;
}

MonthYear DefaultStartAfter(std::int32_t Month, std::int32_t Year) {
  const MonthYear next = MonthsAfter(Month, Year, 1);
  if (next.year > kLastStartYear) return {12, kLastStartYear};
  return next;
}

void NextMonth(std::int32_t& Month, std::int32_t& Year) {
  ++Month;
  if (Month > 12) {
    Month = 1;
    ++Year;
  }
}
