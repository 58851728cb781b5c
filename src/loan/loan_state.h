// The loan calculator's state shared by its form, its solvers, its schedule screen
// and its report. Each record lives for the whole run (the schedule's and the
// report's only while the schedule screen is open) and is reached through the
// accessor beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "finance/loan_math.h"
#include "finance/loan_terms.h"
#include "input/text_line.h"

// The loan's terms as the form holds them.
LoanTerms& Loan();

// The window columns where the form lines' values stand.
inline constexpr int kValueColumn = 48;
inline constexpr int kYearsColumn = 56;  // "Years" of line 3; "Months" at kValueColumn

// The loan form's state that its dialogs and the report share.
struct LoanForm {
  std::uint8_t CurrentLine = 1;  // 1..7
  std::uint8_t LastKey = 0;      // a scan code when LastKeyExtended
  bool LastKeyExtended = false;
  bool QuitRequested = false;             // Esc; the report dialogs' cancel flag too
  std::array<std::uint8_t, 9> LineRow{};  // LineRow[i - 1]: window row of label line i
  TextLine LenderName;
  TextLine BorrowerName;
  TextLine LoanPurpose;
};
LoanForm& LoanFormState();
// The window row of form line 1..9.
int LoanLineRow(int line);

// The working state of one schedule screen: the loan's payments, and where the screen
// pages through them. The start date is the form's as the screen opened; the paging
// never writes the form's.
struct ScheduleState : PaymentTable {
  std::int16_t ScheduleIndex = 0;  // the last payment written, 0 before the first
  double YearInterest = 0;
  double YearPrincipal = 0;
  std::int16_t SavedStartMonth = 1;
  std::int16_t SavedStartYear = 1;
  // The month of payment ScheduleIndex; after a step back, the month before the page's
  // first payment (0 for January).
  std::int32_t PageMonth = 1;
  std::int32_t PageYear = 1;
};
ScheduleState& Schedule();

// The report output of one schedule screen: what its dialogs choose and its print
// session writes with.
inline constexpr std::string_view kPrinterName = "PRN";
struct ReportSession {
  bool NeedDevice = true;  // no output chosen, opened and given its header yet
  bool ReportAborted = false;
  bool ToPrinter = true;
  TextLine ReportName;  // kPrinterName or the file name typed, in capitals
  std::uint8_t LinesOnSheet = 0;
  bool PrintNames = false;
};
ReportSession& ReportSessionState();
