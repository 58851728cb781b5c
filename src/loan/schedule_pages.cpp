/*
 * Moves the shared schedule state forward by one payment or back by a page, keeping the payment
 * number and the month in step.
 */
#include "loan/schedule_pages.h"

#include "finance/loan_math.h"
#include "loan/loan_state.h"

int StepToNextPayment() {
  ScheduleState& s = Schedule();
  ++s.ScheduleIndex;
  const int k = s.ScheduleIndex;
  s.YearInterest += s.InterestPart[PaymentSlot(k)];
  s.YearPrincipal += s.PrincipalPart[PaymentSlot(k)];
  return k;
}

bool StepScheduleBack(StepBack to) {
  ScheduleState& s = Schedule();
  const int years = to == StepBack::ToPreviousYear ? 1 : 0;
  // With a start in April 1990, payment 21 falls in December 1991: the page start gives 21 - 12 =
  // 9, and the previous year gives -3, which the code below turns into 0 with month 3.
  s.ScheduleIndex = static_cast<std::int16_t>(s.ScheduleIndex - 12 * years - s.PageMonth);
  s.PageYear -= years;
  s.PageMonth = 0;
  if (s.SavedStartYear < s.PageYear) return false;
  s.ScheduleIndex = 0;
  s.YearInterest = 0;
  s.PageYear = s.SavedStartYear;
  s.PageMonth = s.SavedStartMonth - 1;
  return true;
}
