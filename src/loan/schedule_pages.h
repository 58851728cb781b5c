// A page of the amortization schedule as the schedule screen and the loan report both
// write it: the month names, the payment lines, the headings and the year's totals,
// read from the schedule state.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "input/text_line.h"

// MonthNames[Month - 1] for Month 1..12.
inline constexpr std::array<std::string_view, 12> MonthNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The schedule window's bottom frame title, shown again after a page is printed.
inline constexpr std::string_view ScheduleLegend =
    " Any Key for Next Year \xCD\xCD\xCD Up Arrow For Previous Year \xCD\xCD\xCD P to Print ";

// The schedule state of a loan of Amount repaid by Payment at AnnualRate, every
// payment computed: Count payments (years when the loan's term is in years, held to
// 0..360), the monthly rate and the regular payment.
void PrepareSchedule(double Amount, double Payment, double AnnualRate, std::int16_t Count);

// Month + 1; after 12 comes 1 and Year + 1.
void NextMonth(std::int32_t& Month, std::int32_t& Year);

// ScheduleIndex on to the next payment, its interest and principal parts added to
// YearInterest and YearPrincipal; returns its number.
int StepToNextPayment();

// The schedule state back to just before the first payment of a page: ScheduleIndex
// before it, StartMonth the month before its month (0 for January), the year sums
// as they are. StartMonth and StartYear hold the month of the last payment on screen;
// the page is the one on screen, or the calendar year before it. A page before the
// first is the first page, with YearInterest at 0; true when the step lands there.
enum class StepBack : std::uint8_t { ToStartOfPage, ToPreviousYear };
bool StepScheduleBack(StepBack to);

// The blanks between the headings' columns: a quarter (rounded down) of the length
// of PrincipalPart in fixed point with two decimals in at least 9 characters.
int ScheduleGapLength(double PrincipalPart);

// The two heading lines, with the gap of the schedule as it stands (from the principal
// part of payment ScheduleIndex, or of payment 1 before the first is written): the
// screen writes them from its column 4, the report from column 1.
enum class HeadingsFor : std::uint8_t { Screen, Report };
std::array<TextLine, 2> ScheduleHeadings(HeadingsFor where);

// Payment k's line (k from 1): the month's name, the year, then its remaining
// principal, principal part and interest part as amounts.
TextLine PaymentLineText(int k, std::int32_t Month, std::int32_t Year);

// The page's totals: "YTD Interest   = " and "YTD Principal  = " with the amounts.
TextLine YearInterestText();
TextLine YearPrincipalText();
