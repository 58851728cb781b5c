// The loan report's print session: the schedule's pages written to the printer or to
// a text file, from the first P of a schedule screen until the screen is left.
#pragma once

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
