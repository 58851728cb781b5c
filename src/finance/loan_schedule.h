// A page of the amortization schedule as the schedule screen and the loan report both
// write it: the month names, the payment lines, the headings and the year's totals,
// each from the payment table and the place given.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "finance/loan_math.h"
#include "input/text_line.h"

// MonthNames[Month - 1] for Month 1..12.
inline constexpr std::array<std::string_view, 12> MonthNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The payments of a loan of Amount repaid by Payment at AnnualRate, every payment
// computed: Payments held to 0..360, the monthly rate and the regular payment.
void PrepareSchedule(PaymentTable& table, double amount, double payment, double annualRate,
                     std::int32_t payments);

// The blanks between the headings' columns: a quarter (rounded down) of the length
// of PrincipalPart in fixed point with two decimals in at least 9 characters.
int ScheduleGapLength(double PrincipalPart);

// The two heading lines, with the gap of the schedule standing after payment
// lastWritten (from its principal part, or from payment 1's before the first is
// written): the screen writes them from its column 4, the report from column 1.
enum class HeadingsFor : std::uint8_t { Screen, Report };
std::array<TextLine, 2> ScheduleHeadings(HeadingsFor where, const PaymentTable& table,
                                         int lastWritten);

// Payment k's line (k from 1): the month's name, the year, then its remaining
// principal, principal part and interest part as amounts.
TextLine PaymentLineText(const PaymentTable& table, int k, std::int32_t Month, std::int32_t Year);

// The page's totals: "YTD Interest   = " and "YTD Principal  = " with the amounts.
TextLine YearInterestText(double YearInterest);
TextLine YearPrincipalText(double YearPrincipal);
