// The schedule screen's paging through its payments, which the loan report follows
// when it writes the page on screen: the step to the next payment and the steps back
// to the start of a page, on the schedule state.
#pragma once

#include <cstdint>
#include <string_view>

// The schedule window's bottom frame title, shown again after a page is printed.
inline constexpr std::string_view ScheduleLegend =
    " Any Key for Next Year \xCD\xCD\xCD Up Arrow For Previous Year \xCD\xCD\xCD P to Print ";

// ScheduleIndex on to the next payment, its interest and principal parts added to
// YearInterest and YearPrincipal; returns its number.
int StepToNextPayment();

// The schedule state back to just before the first payment of a page: ScheduleIndex
// before it, PageMonth the month before its month (0 for January), the year sums as
// they are. PageMonth and PageYear hold the month of the last payment on screen; the
// page is the one on screen, or the calendar year before it. A page before the first
// is the first page, with YearInterest at 0; true when the step lands there.
enum class StepBack : std::uint8_t { ToStartOfPage, ToPreviousYear };
bool StepScheduleBack(StepBack to);
