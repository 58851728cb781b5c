// Months of a year: the month so many months on, and the next month.
#include "finance/month_year.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(MonthYearTest, MonthsAfter) {
  struct Case {
    int month, year, months, wantMonth, wantYear;
  };
  const Case cases[] = {
      {3, 1990, 24, 3, 1992},    // a two-year loan from March
      {11, 1993, 14, 1, 1995},   // past December into the next year
      {11, 1993, 24, 11, 1995},  // whole years keep the month
      {12, 2026, 0, 12, 2026},  {1, 2000, 11, 12, 2000}, {12, 2000, 1, 1, 2001},
      {1, 2000, -1, 12, 1999},  // a negative count goes back, the month stays in 1..12
      {5, 2000, -25, 4, 1998},
  };
  for (const Case& c : cases) {
    const MonthYear got = MonthsAfter(c.month, c.year, c.months);
    EXPECT_EQ(got.month, c.wantMonth) << c.month << "/" << c.year << " + " << c.months;
    EXPECT_EQ(got.year, c.wantYear) << c.month << "/" << c.year << " + " << c.months;
  }
}

TEST(MonthYearTest, DefaultStartIsTheMonthAfterUpToDecember9999) {
  struct Case {
    int month, year, wantMonth, wantYear;
  };
  const Case cases[] = {
      {1, 2027, 2, 2027},   {12, 2027, 1, 2028},
      {2, 2028, 3, 2028},   {11, 9999, 12, 9999},  // the last month that can be shown
      {12, 9999, 12, 9999},  // stays there: no later year fits a four-digit field
  };
  for (const Case& c : cases) {
    const MonthYear got = DefaultStartAfter(c.month, c.year);
    EXPECT_EQ(got.month, c.wantMonth) << c.month << "/" << c.year;
    EXPECT_EQ(got.year, c.wantYear) << c.month << "/" << c.year;
  }
}

TEST(MonthYearTest, NextMonth) {
  std::int32_t month = 12;
  std::int32_t year = 1990;
  NextMonth(month, year);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(year, 1991);
  NextMonth(month, year);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(year, 1991);
}

}  // namespace
