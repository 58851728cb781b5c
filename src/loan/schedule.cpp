#include "loan/schedule.h"

#include <cstddef>
#include <string>

#include "forms/shared_state.h"
#include "input/amount_text.h"
#include "input/console_services.h"
#include "loan/loan_math.h"
#include "loan/loan_report.h"
#include "loan/loan_state.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

constexpr std::uint8_t kLetterP = 80;  // cursor down when extended
constexpr std::uint8_t kLetterSmallP = 112;
constexpr int kPrincipalColumn = 35;

std::size_t Slot(int k) {
  return static_cast<std::size_t>(k - 1);
}

// Back to the start of the previous calendar year; from the first two pages back to
// the first page, with a beep.
void PreviousScheduleYear() {
  ScheduleState& s = Schedule();
  s.ScheduleIndex = static_cast<std::int16_t>(s.ScheduleIndex - 12 - StartMonth());
  SetStartYear(StartYear() - 1);
  SetStartMonth(0);
  if (s.SavedStartYear >= StartYear()) {
    s.ScheduleIndex = 0;
    WarningBeep();
    s.YearInterest = 0;
    SetStartYear(s.SavedStartYear);
    SetStartMonth(s.SavedStartMonth - 1);
  }
}

// Clears the window and writes the two heading lines; the cursor is left at row 3.
void DrawScheduleHeadings() {
  const TextLine gap = ScheduleGap();
  ClearWindow();
  GotoXY(4, 1);
  WriteLine("Month/         Principal     " + gap + "Prinicpal" + gap + "      Interest");
  GotoXY(4, 2);
  WriteLine("Year           Remaining     " + gap + "Payment" + gap + "        Payment ");
}

void WriteYearTotals() {
  ScheduleState& s = Schedule();
  WriteText("\n\r");
  WriteText("YTD Interest   = " + FormatAmount(s.YearInterest, 9, 2));
  GotoXY(kPrincipalColumn, WhereY());
  WriteText("YTD Principal  = " + FormatAmount(s.YearPrincipal, 9, 2));
  WriteLine();
  s.YearInterest = 0;
  s.YearPrincipal = 0;
}

std::uint8_t WaitForScheduleKey() {
  std::uint8_t key = 0;
  while (!ReadKeyPress(key, LoanFormState().LastKeyExtended)) {
  }
  return key;
}

bool IsPrintKey(std::uint8_t key) {
  return (key == kLetterP || key == kLetterSmallP) && !LoanFormState().LastKeyExtended;
}

}  // namespace

void NextMonth(std::int32_t& Month, std::int32_t& Year) {
  ++Month;
  if (Month > 12) {
    Month = 1;
    ++Year;
  }
}

int ScheduleGapLength(double PrincipalPart) {
  return static_cast<int>(FixedPointText(PrincipalPart, 9, 2).size() / 4);
}

TextLine ScheduleGap() {
  const ScheduleState& s = Schedule();
  const int j = s.ScheduleIndex < 1 || s.ScheduleIndex > kMaxPayments ? 1 : s.ScheduleIndex;
  return TextLine(static_cast<std::size_t>(ScheduleGapLength(s.PrincipalPart[Slot(j)])), ' ');
}

TextLine PaymentLineText(int k, std::int32_t Month, std::int32_t Year) {
  const ScheduleState& s = Schedule();
  const std::size_t slot = Slot(k < 1 || k > kMaxPayments ? 1 : k);
  const int month = Month >= 1 && Month <= 12 ? Month : 1;
  TextLine line(MonthNames[static_cast<std::size_t>(month - 1)]);
  line += ' ';
  line += std::to_string(Year);
  line += "        ";
  line += FormatAmount(s.RemainingPrincipal[slot], 9, 2);
  line += "    ";
  line += FormatAmount(s.PrincipalPart[slot], 9, 2);
  line += "         ";
  line += FormatAmount(s.InterestPart[slot], 9, 2);
  return CutToLine(line);
}

void ShowSchedule(double Amount, double Payment, double AnnualRate, std::int16_t Count) {
  ScheduleState& s = Schedule();
  SetConsoleSnowCheck(Snow() == 1);
  std::int32_t count = Count;
  if (!Loan().TermInMonths) count *= 12;
  // The arrays hold 360 payments; the term line never lets more through.
  s.Count =
      static_cast<std::int16_t>(count < 0 ? 0 : (count > kMaxPayments ? kMaxPayments : count));
  const bool cursorWasVisible = CursorIsVisible();
  SetCursorVisible(false);
  s.MonthlyRate = AnnualRate / 1200;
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
  s.RegularPayment = Payment;
  ComputeSchedule(s, Amount, Payment);

  ClearWindow();
  s.ScheduleIndex = 1;
  s.SavedStartMonth = static_cast<std::int16_t>(StartMonth());
  s.SavedStartYear = static_cast<std::int16_t>(StartYear());
  DrawScheduleHeadings();
  s.YearInterest = 0;
  s.YearPrincipal = 0;
  s.ScheduleIndex = 0;
  while (s.ScheduleIndex < s.Count) {
    ++s.ScheduleIndex;
    const int k = s.ScheduleIndex;
    s.YearInterest += s.InterestPart[Slot(k)];
    s.YearPrincipal += s.PrincipalPart[Slot(k)];
    WriteLine(PaymentLineText(k, StartMonth(), StartYear()));
    if (StartMonth() >= 12 || k >= s.Count) {
      FlushKeyboard();
      WriteYearTotals();
      std::uint8_t key = WaitForScheduleKey();
      if (k == s.Count) {
        // There is no page after the last: only cursor up, Esc and P do anything.
        while (key != Scan::Up && key != Char::Esc) {
          if (IsPrintKey(key)) PrintSchedulePage();
          WarningBeep();
          key = WaitForScheduleKey();
        }
      }
      if (key == Char::Esc) {
        EndReportSession();
        SetStartMonth(s.SavedStartMonth);
        SetStartYear(s.SavedStartYear);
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
