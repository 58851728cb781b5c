// The steps of the schedule screen's state between pages.
#include "loan/schedule_pages.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "loan/loan_state.h"

namespace {

// A position is the state just before a page's first payment, so month 0 means that January comes
// next. From payment 36 in February 1993, a year back takes off that page's 2 payments and then 12
// more: index 22, month 0 of 1992. Where this would pass the start of the loan, the result is
// index 0 and month 2, the month before March.
TEST(LoanSchedulePagesTest, StepBackToTheStartOfAPageOrTheYearBefore) {
  struct Case {
    const char* name;
    StepBack to;
    std::int16_t index;  // the last payment on screen, of the month below
    std::int32_t month, year;
    std::int16_t indexAfter;
    std::int32_t monthAfter, yearAfter;
    bool firstPage;
  };
  // A loan of 36 payments from March 1990: pages of 10, 12, 12 and 2 payments.
  const Case cases[] = {
      {"the first page to its start", StepBack::ToStartOfPage, 10, 12, 1990, 0, 2, 1990, true},
      {"the third page to its start", StepBack::ToStartOfPage, 34, 12, 1992, 22, 0, 1992, false},
      {"the last page to its start", StepBack::ToStartOfPage, 36, 2, 1993, 34, 0, 1993, false},
      {"the last page a year back", StepBack::ToPreviousYear, 36, 2, 1993, 22, 0, 1992, false},
      {"the third page a year back", StepBack::ToPreviousYear, 34, 12, 1992, 10, 0, 1991, false},
      {"the second page a year back", StepBack::ToPreviousYear, 22, 12, 1991, 0, 2, 1990, true},
      {"the first page a year back", StepBack::ToPreviousYear, 10, 12, 1990, 0, 2, 1990, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleState& s = Schedule();
    // Schedule() returns state shared by all cases, so what the last case left is cleared first.
    s = ScheduleState{};
    s.Count = 36;
    s.SavedStartMonth = 3;
    s.SavedStartYear = 1990;
    s.ScheduleIndex = c.index;
    s.YearInterest = 5;
    s.PageMonth = c.month;
    s.PageYear = c.year;
    EXPECT_EQ(StepScheduleBack(c.to), c.firstPage);
    EXPECT_EQ(s.ScheduleIndex, c.indexAfter);
    EXPECT_EQ(s.PageMonth, c.monthAfter);
    EXPECT_EQ(s.PageYear, c.yearAfter);
    // The year's interest is reset on the first page only; elsewhere the 5 set above stays.
    EXPECT_EQ(s.YearInterest, c.firstPage ? 0 : 5);
  }
}

}  // namespace
