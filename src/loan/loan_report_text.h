// The loan report's text: its header and its page blocks as lines, without their line
// ends (a lone CR is a line "\r"), read from the schedule state and the loan.
#pragma once

#include <cstdint>
#include <vector>

#include "input/text_line.h"

// The header: the three names when PrintNames, then the loan's terms from the
// schedule state and the loan.
std::vector<TextLine> ReportHeaderLines(bool PrintNames);

// The page block from the payment after ScheduleIndex, while the month stays below
// 12 and payments remain: ScheduleIndex, Month and Year step on to the page's last
// payment, YearInterest and YearPrincipal add its parts. SheetLines is what the
// block counts on a printer sheet.
struct ReportPage {
  std::vector<TextLine> Lines;
  int SheetLines = 0;
};
ReportPage ReportPageBlock(std::int32_t& Month, std::int32_t& Year);

// The whole report as P on every page of the schedule, first to last, writes it to a
// new output: the header, then each page's block. Works on the schedule state from
// PrepareSchedule with its saved start date, and leaves it after the last payment
// with the year sums at 0.
std::vector<TextLine> WholeReportLines(bool PrintNames);
