#include "loan/schedule.h"

#include <array>

#include "finance/loan_schedule.h"
#include "finance/month_year.h"
#include "forms/shared_state.h"
#include "input/console_services.h"
#include "loan/loan_report.h"
#include "loan/loan_state.h"
#include "loan/schedule_pages.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

constexpr int kPrincipalColumn = 35;

// Back to the start of the previous calendar year; from the first two pages back to
// the first page, with a beep.
void PreviousScheduleYear() {
  if (StepScheduleBack(StepBack::ToPreviousYear)) WarningBeep();
}

// Clears the window and writes the two heading lines; the cursor is left at row 3.
void DrawScheduleHeadings() {
  const ScheduleState& s = Schedule();
  const std::array<TextLine, 2> headings =
      ScheduleHeadings(HeadingsFor::Screen, s, s.ScheduleIndex);
  ClearWindow();
  GotoXY(4, 1);
  WriteLine(headings[0]);
  GotoXY(4, 2);
  WriteLine(headings[1]);
}

void WriteYearTotals() {
  ScheduleState& s = Schedule();
  WriteText("\n\r");
  WriteText(YearInterestText(s.YearInterest));
  GotoXY(kPrincipalColumn, WhereY());
  WriteText(YearPrincipalText(s.YearPrincipal));
  WriteLine();
  s.YearInterest = 0;
  s.YearPrincipal = 0;
}

// "P" has the code of cursor down, which is extended and does not print.
bool IsPrintKey(std::uint8_t key) {
  return (key == 'P' || key == 'p') && !LoanFormState().LastKeyExtended;
}

}  // namespace

void ShowSchedule(double Amount, double Payment, double AnnualRate, std::int16_t Count) {
  ScheduleState& s = Schedule();
  SetConsoleSnowCheck(Snow() == 1);
  const bool cursorWasVisible = CursorIsVisible();
  SetCursorVisible(false);
  StartReportSession();
  if (!OpenWindow(7, 1, 19, 80, ColorSettings().TextAttribute,
                  ColorSettings().WindowBorderAttribute, kDoubleLineStyle, WindowId::Schedule)) {
    SetCursorVisible(cursorWasVisible);
    return;
  }
  WriteWindowTitle(kBottomLine, kCentred, ScheduleLegend);
  WriteWindowTitle(kTopLine, kAlignRight, " ESC to Exit ");
  WriteText("\r\n");
  WriteLine("Computing Payment data ..");
  std::int32_t count = Count;
  if (!Loan().TermInMonths) count *= 12;
  PrepareSchedule(s, Amount, Payment, AnnualRate, count);

  ClearWindow();
  // The screen pages from the form's start date on a cursor of its own.
  s.SavedStartMonth = static_cast<std::int16_t>(StartMonth());
  s.SavedStartYear = static_cast<std::int16_t>(StartYear());
  s.PageMonth = StartMonth();
  s.PageYear = StartYear();
  s.ScheduleIndex = 0;  // the headings' gap is payment 1's until the first is written
  s.YearInterest = 0;
  s.YearPrincipal = 0;
  DrawScheduleHeadings();
  while (s.ScheduleIndex < s.Count) {
    const int k = StepToNextPayment();
    WriteLine(PaymentLineText(s, k, s.PageMonth, s.PageYear));
    if (s.PageMonth >= 12 || k >= s.Count) {
      FlushKeyboard();
      WriteYearTotals();
      std::uint8_t key = 0;
      WaitKeyPress(key, LoanFormState().LastKeyExtended);
      if (k == s.Count) {
        // There is no page after the last: only cursor up, Esc and P do anything.
        while (key != Scan::Up && key != Char::Esc) {
          if (IsPrintKey(key)) PrintSchedulePage();
          WarningBeep();
          WaitKeyPress(key, LoanFormState().LastKeyExtended);
        }
      }
      if (key == Char::Esc) {
        EndReportSession();
        CloseWindow();
        SetCursorVisible(cursorWasVisible);
        FlushKeyboard();
        return;
      }
      if (IsPrintKey(key)) PrintSchedulePage();
      if (key == Scan::Up) PreviousScheduleYear();
      DrawScheduleHeadings();
    }
    NextMonth(s.PageMonth, s.PageYear);
  }
  CloseWindow();
  SetCursorVisible(cursorWasVisible);
}
