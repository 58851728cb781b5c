// The loan report: the schedule's pages written to the printer or to a text file.
#pragma once

// A new schedule screen: no output chosen yet.
void StartReportSession();
// P on the schedule screen: the page on screen to the report, asking for the
// output first when none is open.
void PrintSchedulePage();
// Esc on the schedule screen: an open output is flushed and closed, with a last
// form feed on the printer.
void EndReportSession();
