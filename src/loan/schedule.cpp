#include "loan/schedule.h"

#include <array>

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

// The start date saved as the schedule's SavedStartMonth and SavedStartYear while
// the screen pages through the months, and put back however the screen is left.
class StartDateGuard {
 public:
  StartDateGuard() {
    ScheduleState& s = Schedule();
    s.SavedStartMonth = static_cast<std::int16_t>(StartMonth());
    s.SavedStartYear = static_cast<std::int16_t>(StartYear());
  }
  ~StartDateGuard() {
    SetStartMonth(Schedule().SavedStartMonth);
    SetStartYear(Schedule().SavedStartYear);
  }
  StartDateGuard(const StartDateGuard&) = delete;
  StartDateGuard& operator=(const StartDateGuard&) = delete;
  StartDateGuard(StartDateGuard&&) = delete;
  StartDateGuard& operator=(StartDateGuard&&) = delete;
};

// Clears the window and writes the two heading lines; the cursor is left at row 3.
void DrawScheduleHeadings() {
  const std::array<TextLine, 2> headings = ScheduleHeadings(HeadingsFor::Screen);
  ClearWindow();
  GotoXY(4, 1);
  WriteLine(headings[0]);
  GotoXY(4, 2);
  WriteLine(headings[1]);
}

void WriteYearTotals() {
  ScheduleState& s = Schedule();
  WriteText("\n\r");
  WriteText(YearInterestText());
  GotoXY(kPrincipalColumn, WhereY());
  WriteText(YearPrincipalText());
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
  PrepareSchedule(Amount, Payment, AnnualRate, Count);

  ClearWindow();
  const StartDateGuard startDate;
  s.ScheduleIndex = 0;  // the headings' gap is payment 1's until the first is written
  s.YearInterest = 0;
  s.YearPrincipal = 0;
  DrawScheduleHeadings();
  while (s.ScheduleIndex < s.Count) {
    const int k = StepToNextPayment();
    WriteLine(PaymentLineText(k, StartMonth(), StartYear()));
    if (StartMonth() >= 12 || k >= s.Count) {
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
    std::int32_t month = StartMonth();
    std::int32_t year = StartYear();
    NextMonth(month, year);
    SetStartMonth(month);
    SetStartYear(year);
  }
  CloseWindow();
  SetCursorVisible(cursorWasVisible);
}
