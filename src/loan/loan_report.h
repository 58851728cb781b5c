// The loan report: the schedule's pages written to the printer or to a text file.
#pragma once

#include <cstdint>
#include <vector>

#include "input/text_line.h"

// The report as at start-up: no output open.
void InitLoanReport();

// A new schedule screen: no output chosen yet.
void StartReportSession();
// P on the schedule screen: the page on screen to the report, asking for the
// output first when none is open.
void PrintSchedulePage();
// Esc on the schedule screen: an open output is flushed and closed, with a last
// form feed on the printer; a failure of the close is shown in the output error box.
void EndReportSession();

// The two dialogs of the first P and the output error box.
void AskLoanNames();
void AskOutputDevice();
void ShowOutputError(std::int16_t Code);

// The report's lines, without their line ends (a lone CR is a line "\r").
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
