// The pieces of a schedule page that the screen and the report share.
#include "finance/loan_schedule.h"

#include <gtest/gtest.h>

namespace {

TEST(LoanScheduleTextTest, GapAndMonthNames) {
  EXPECT_EQ(ScheduleGapLength(0), 2);
  EXPECT_EQ(ScheduleGapLength(99999999.99), 2);
  EXPECT_EQ(ScheduleGapLength(100000000), 3);
  EXPECT_EQ(MonthNames[2], "Mar");
}

}  // namespace
