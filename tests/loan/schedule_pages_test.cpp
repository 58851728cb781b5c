// The pieces of a schedule page that the screen and the report share, and the steps
// of the schedule state between pages.
#include "loan/schedule_pages.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(LoanScheduleTextTest, NextMonthAndGap) {
  std::int32_t month = 12;
  std::int32_t year = 1990;
  NextMonth(month, year);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(year, 1991);
  NextMonth(month, year);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(year, 1991);
  EXPECT_EQ(ScheduleGapLength(0), 2);
  EXPECT_EQ(ScheduleGapLength(99999999.99), 2);
  EXPECT_EQ(ScheduleGapLength(100000000), 3);
  EXPECT_EQ(MonthNames[2], "Mar");
}

}  // namespace
