#include "loan/loan_form.h"

#include <array>
#include <string>
#include <string_view>

#include "finance/loan_math.h"
#include "finance/loan_terms.h"
#include "finance/loan_texts.h"
#include "forms/form_services.h"
#include "forms/shared_state.h"
#include "input/console_services.h"
#include "input/number_field.h"
#include "loan/loan_report.h"
#include "loan/loan_results.h"
#include "loan/loan_state.h"
#include "loan/loan_texts.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/color_setup.h"
#include "screen/message_box.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

constexpr int kEditableLines = kStartYearLine;

// The loan form's calendar, calculator and help box.
const FormDesk kLoanDesk = {
    .calendarLeft = 15,
    .calendarTop = 2,
    .calculatorLeft = 15,
    .calculatorTop = 11,
    .help = &LoanHelpText,
    .helpPlace = {.top = 2, .left = 2, .rows = 22, .cols = 78, .lineCount = 20},
};

// The box of a term above the limit.
constexpr BoxPlace kTermLimitPlace = {.top = 10, .left = 20, .rows = 7, .cols = 40, .lineCount = 6};

// The number lines are edited at the current line through the form's shared key
// variables.
void EditRealLine(double& value) {
  LoanForm& form = LoanFormState();
  GotoXY(kValueColumn, LoanLineRow(form.CurrentLine));
  EditRealNumber(LoanLineRules(form.CurrentLine), value, form.LastKeyExtended, form.QuitRequested,
                 form.LastKey);
}

void EditWholeLine(std::int32_t& value) {
  LoanForm& form = LoanFormState();
  GotoXY(kValueColumn, LoanLineRow(form.CurrentLine));
  EditWholeNumber(LoanLineRules(form.CurrentLine), value, form.LastKeyExtended, form.QuitRequested,
                  form.LastKey);
}

// Line 4: the term is edited again after the limit box until it fits, or until Esc,
// which leaves the value as typed.
void EditTermLine() {
  for (;;) {
    EditWholeLine(Loan().Term);
    if (LoanFormState().QuitRequested || !TermTooLong(Loan())) return;
    ShowMessageBox(TermLimitText, kTermLimitPlace, true);
  }
}

void DrawTermUnit() {
  const bool months = Loan().TermInMonths;
  const int row = LoanLineRow(kUnitLine);
  GotoXY(kValueColumn, row);
  SetHighlight(months);
  WriteText("Months");
  SetHighlight(false);
  GotoXY(kYearsColumn, row);
  SetHighlight(!months);
  WriteText("Years");
  SetHighlight(false);
}

// Line 3: cursor left or right (by code alone) switches the unit; an ending code
// leaves. Switched to years with a term too long for them, cursor up goes through the
// term's check first.
void SelectTermUnit() {
  LoanForm& form = LoanFormState();
  for (;;) {
    DrawTermUnit();
    WaitKeyPress(form.LastKey, form.LastKeyExtended);
    if (form.LastKey == Scan::Left || form.LastKey == Scan::Right) {
      Loan().TermInMonths = !Loan().TermInMonths;
    }
    if (IsEndingCode(form.LastKey)) break;
  }
  if (form.LastKey == Char::Esc) form.QuitRequested = true;
  if (!form.QuitRequested && !Loan().TermInMonths && Loan().Term > kMostYears &&
      form.LastKey == Scan::Up) {
    form.CurrentLine = kTermLine;
    EditTermLine();
    form.CurrentLine = kUnitLine;
  }
}

// Line 6: a month of 0 becomes 1, one above 12 becomes 12, also after Esc.
void EditStartMonthLine() {
  std::int32_t month = StartMonth();
  EditWholeLine(month);
  const std::int32_t corrected = CorrectedStartMonth(month);
  SetStartMonth(corrected);
  if (corrected != month) {
    GotoXY(kValueColumn, LoanLineRow(kStartMonthLine));
    WriteText(std::to_string(corrected) + " ");
  }
}

void EditStartYearLine() {
  std::int32_t year = StartYear();
  EditWholeLine(year);
  SetStartYear(year);
}

void RunLineEditor() {
  LoanTerms& loan = Loan();
  switch (LoanFormState().CurrentLine) {
    case kPresentValueLine:
      EditRealLine(loan.PresentValue);
      break;
    case kRateLine:
      EditRealLine(loan.InterestRate);
      break;
    case kUnitLine:
      SelectTermUnit();
      break;
    case kTermLine:
      EditTermLine();
      break;
    case kPaymentLine:
      EditRealLine(loan.PaymentAmount);
      break;
    case kStartMonthLine:
      EditStartMonthLine();
      break;
    default:
      EditStartYearLine();
      break;
  }
}

void SolveCurrentLine() {
  switch (LoanFormState().CurrentLine) {
    case kPresentValueLine:
      SolvePresentValue();
      break;
    case kRateLine:
      SolveInterestRate();
      break;
    case kTermLine:
      SolveTerm();
      break;
    case kPaymentLine:
      SolvePayment();
      break;
    default:
      break;  // the unit and the start date are not solved for
  }
}

// F2 on the term lines opens the calendar on the month in which the loan ends,
// elsewhere on the starting month.
MonthYear LoanCalendarDate() {
  const std::int32_t line = LoanFormState().CurrentLine;
  if (line != kUnitLine && line != kTermLine) return {StartMonth(), StartYear()};
  return MonthsAfter(StartMonth(), StartYear(), PaymentCount(Loan()));
}

void ActOnKey() {
  LoanForm& form = LoanFormState();
  const std::uint8_t key = form.LastKey;
  if (key == Scan::Up) {
    form.CurrentLine = static_cast<std::uint8_t>(
        form.CurrentLine == kPresentValueLine ? kEditableLines : form.CurrentLine - 1);
  } else if (key == Char::Enter || key == Scan::Down) {
    form.CurrentLine = static_cast<std::uint8_t>(
        form.CurrentLine == kEditableLines ? kPresentValueLine : form.CurrentLine + 1);
  } else if (key == Scan::F1 || (key == '=' && !form.LastKeyExtended)) {
    SolveCurrentLine();
  } else {
    AnswerDeskKey(kLoanDesk, {key, form.LastKeyExtended}, LoanCalendarDate());
  }
}

// The nine labels from the cursor down, their rows recorded, and the start month and
// year; the editing starts on line 1.
void DrawLoanLabels() {
  LoanForm& form = LoanFormState();
  form.CurrentLine = 1;
  DrawFormLabels(LoanLabels, form.LineRow);
  GotoXY(kValueColumn, LoanLineRow(kStartMonthLine));
  WriteLine(std::to_string(StartMonth()));
  GotoXY(kValueColumn, LoanLineRow(kStartYearLine));
  WriteLine(std::to_string(StartYear()));
}

// The form's key loop until Esc, on the window already shown.
void RunLoanForm() {
  LoanForm& form = LoanFormState();
  do {
    RunLineEditor();
    if (form.LastKeyExtended || form.LastKey == Char::Enter || form.LastKey == '=') ActOnKey();
  } while (!form.QuitRequested);
}

// Opens the loan window with its frame texts, key line and labels. False when the
// window manager could not open it (it has said why).
bool BuildLoanWindow() {
  const std::uint8_t attr = ColorSettings().TextAttribute;
  SetNextWindowModes(ModeExplode);
  if (!OpenWindow(1, 1, 14, 80, attr, attr, kSingleLineStyle, WindowId::Loan)) return false;
  SetCalculatorWindowBuilt(FormWindow::Loan, true);
  WriteWindowTitle(kTopLine, kCentred, " Loan Amortization Calculations ");
  WriteFormKeys(12);
  GotoXY(1, 1);
  DrawLoanLabels();
  return true;
}

}  // namespace

void InitLoanCalculator() {
  Loan() = LoanTerms{};
  LoanFormState() = LoanForm{};
  Schedule() = ScheduleState{};
  InitLoanReport();
}

void RunLoanCalculator() {
  LoanFormState().QuitRequested = false;
  if (CalculatorWindowBuilt(FormWindow::Loan)) {
    RaiseWindow(WindowId::Loan);
  } else if (!BuildLoanWindow()) {
    return;
  }
  RunLoanForm();
  HideWindow();
}
