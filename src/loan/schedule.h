// The amortization schedule: the payments of the whole loan, shown one calendar year
// a page, and the texts its screen and the loan report write alike.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "input/text_line.h"
#include "loan/loan_math.h"  // ComputeSchedule, for the screen and the report

// MonthNames[Month - 1] for Month 1..12.
inline constexpr std::array<std::string_view, 12> MonthNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The schedule window's bottom frame title, shown again after a page is printed.
inline constexpr std::string_view ScheduleLegend =
    " Any Key for Next Year \xCD\xCD\xCD Up Arrow For Previous Year \xCD\xCD\xCD P to Print ";

// Month + 1; after 12 comes 1 and Year + 1.
void NextMonth(std::int32_t& Month, std::int32_t& Year);

// The blanks between the headings' columns: a quarter (rounded down) of the length
// of PrincipalPart in fixed point with two decimals in at least 9 characters.
int ScheduleGapLength(double PrincipalPart);
// The gap for the schedule as it stands: from the principal part of payment
// ScheduleIndex, or of payment 1 before the first is written.
TextLine ScheduleGap();

// Payment k's line (k from 1): the month's name, the year, then its remaining
// principal, principal part and interest part as amounts.
TextLine PaymentLineText(int k, std::int32_t Month, std::int32_t Year);

// The schedule screen over the lower part of the loan form, one calendar year of
// payments a page, until Esc. Count is the term as entered: years are turned into
// months here.
void ShowSchedule(double Amount, double Payment, double AnnualRate, std::int16_t Count);
