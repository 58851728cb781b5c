#include "savings/savings_form.h"

#include <string>

#include "finance/savings_terms.h"
#include "finance/savings_variants.h"
#include "forms/form_services.h"
#include "forms/shared_state.h"
#include "input/console_services.h"
#include "input/number_field.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "savings/savings_results.h"
#include "savings/savings_state.h"
#include "savings/savings_texts.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

constexpr int kValueColumn = kSavingsValueColumn;
constexpr int kMonthsColumn = 28;
constexpr int kYearsColumn = 36;
constexpr int kUnitLine = SavingsLine::Unit;
constexpr int kFrequencyLine = SavingsLine::Frequency;
constexpr std::uint8_t kWindowRows = 11;
constexpr std::uint8_t kWindowCols = 80;
constexpr int kKeyNamesRow = 9;

constexpr std::string_view kKeyNames =
    "        F1/=         F2           F3         F5       F10         ESC     ";
// "══" is the frame's own double line (code 205).
constexpr std::string_view kBottomTitle =
    " Calculate \xCD\xCD Calendar \xCD\xCD Calculator \xCD\xCD Help \xCD\xCD FormFeed \xCD\xCD "
    "Main "
    "Menu ";

// A savings calculator on screen: its engine, its window and its help.
struct SavingsWindow {
  const SavingsVariant& variant;
  FormWindow formWindow;  // whose window flag
  std::uint8_t windowId = 0;
  std::string_view title;
  const TextBlock& help;
};

std::size_t Index(int number) {
  return static_cast<std::size_t>(number - 1);
}

void GoToLine(const SavingsForm& form, int line, int column) {
  GotoXY(column, SavingsLineRow(form, line));
}

void WriteHighlighted(std::string_view text) {
  SetHighlight(true);
  WriteText(text);
  SetHighlight(false);
}

// Line 5: the unit in use highlighted, the other in the normal colours.
void ShowUnit(const SavingsForm& form) {
  GoToLine(form, kUnitLine, form.TermInMonths ? kYearsColumn : kMonthsColumn);
  WriteText(form.TermInMonths ? "Years" : "Months");
  GoToLine(form, kUnitLine, form.TermInMonths ? kMonthsColumn : kYearsColumn);
  WriteHighlighted(form.TermInMonths ? "Months" : "Years");
}

void WriteChoice(const SavingsVariant& variant, const SavingsForm& form, bool highlighted) {
  const std::size_t choice = Index(form.Frequency);
  GotoXY(form.ChoiceColumn[choice], SavingsLineRow(form, kFrequencyLine));
  if (highlighted) {
    WriteHighlighted(variant.choices[choice]);
  } else {
    WriteText(variant.choices[choice]);
  }
}

// The labels from the cursor down, the choices after line 6's label, the frequency
// and the unit in use highlighted. The values show as the editor passes over them.
void DrawForm(const SavingsVariant& variant, SavingsForm& form) {
  DrawFormLabels(variant.labels, form.LineRow);
  GoToLine(form, kFrequencyLine, kValueColumn);
  for (std::size_t choice = 0; choice < kFrequencyCount; ++choice) {
    form.ChoiceColumn[choice] = static_cast<std::uint8_t>(WhereX());
    WriteText(variant.choices[choice]);
    WriteText("  ");
  }
  WriteChoice(variant, form, true);
  ShowUnit(form);
}

// False, with nothing drawn, when the window could not be opened.
bool BuildWindow(const SavingsWindow& window, SavingsForm& form) {
  ClearWindow();
  SetNextWindowModes(ModeExplode);
  const std::uint8_t attr = ColorSettings().TextAttribute;
  if (!OpenWindow(1, 1, kWindowRows, kWindowCols, attr, attr, kDoubleLineStyle, window.windowId)) {
    return false;
  }
  WriteWindowTitle(kTopLine, kCentred, window.title);
  GotoXY(1, kKeyNamesRow);
  WriteText(kKeyNames);
  WriteWindowTitle(kBottomLine, kCentred, kBottomTitle);
  GotoXY(1, 1);
  DrawForm(window.variant, form);
  SetCalculatorWindowBuilt(window.formWindow, true);
  return true;
}

void EditField(SavingsForm& form) {
  const int line = form.CurrentLine;
  const NumberFieldRules rules = SavingsLineRules(line);
  bool escaped = false;
  GoToLine(form, line, kValueColumn);
  if (line != SavingsLine::Term) {
    EditRealNumber(rules, SavingsLineValue(form, line), form.LastKeyExtended, escaped,
                   form.LastKey);
  } else {
    EditWholeNumber(rules, form.Term, form.LastKeyExtended, escaped, form.LastKey);
  }
  if (escaped) form.QuitRequested = true;
}

bool IsLeftOrRight(std::uint8_t key) {
  return key == Scan::Left || key == Scan::Right;
}

// Line 5: cursor left or right switches between Months and Years; the number in the
// term stays as it is.
void SelectUnit(SavingsForm& form) {
  do {
    ShowUnit(form);
    WaitKeyPress(form.LastKey, form.LastKeyExtended);
    if (IsLeftOrRight(form.LastKey)) form.TermInMonths = !form.TermInMonths;
  } while (!IsEndingCode(form.LastKey));
  if (form.LastKey == Char::Esc) form.QuitRequested = true;
}

// Line 6: cursor left or right moves the highlight through the choices, round.
void SelectFrequency(const SavingsVariant& variant, SavingsForm& form) {
  WriteChoice(variant, form, true);
  do {
    WaitKeyPress(form.LastKey, form.LastKeyExtended);
    if (IsLeftOrRight(form.LastKey)) {
      WriteChoice(variant, form, false);
      const int step = form.LastKey == Scan::Right ? 1 : -1;
      const int count = static_cast<int>(kFrequencyCount);
      form.Frequency = static_cast<std::uint8_t>((form.Frequency - 1 + step + count) % count + 1);
      WriteChoice(variant, form, true);
    }
  } while (!IsEndingCode(form.LastKey));
  if (form.LastKey == Char::Esc) form.QuitRequested = true;
}

// The solver of the current line, and line 5 again after a term's: a term is always
// solved in months, refused or not.
void Solve(const SavingsVariant& variant, SavingsForm& form) {
  const int line = form.CurrentLine;
  SolveCurrentLine(variant, form);
  if (line == SavingsLine::Term) ShowUnit(form);
}

void ActOnKey(const SavingsWindow& window, SavingsForm& form) {
  const KeyPress key{form.LastKey, form.LastKeyExtended};
  const bool calculatorKey = key.Extended && key.Key == Scan::F3;
  if ((key.Key == Scan::F1 || key.Key == '=') && !calculatorKey) {
    if (form.CurrentLine <= static_cast<int>(kSolvedLines)) Solve(window.variant, form);
  } else if (key.Key == Scan::Up) {
    form.CurrentLine = static_cast<std::int16_t>(form.CurrentLine == 1 ? 6 : form.CurrentLine - 1);
  } else if (key.Key == Char::Enter || key.Key == Scan::Down) {
    form.CurrentLine = static_cast<std::int16_t>(form.CurrentLine == 6 ? 1 : form.CurrentLine + 1);
  } else {
    const FormDesk desk = {.help = &window.help};
    AnswerDeskKey(desk, key, CalendarDate(form, {StartMonth(), StartYear()}));
  }
}

// Builds the calculator's window on the first visit, or brings its hidden window back,
// runs the form until Esc and hides the window again.
void RunSavingsCalculator(const SavingsWindow& Window, SavingsForm& Form) {
  Form.QuitRequested = false;
  if (CalculatorWindowBuilt(Window.formWindow)) {
    RaiseWindow(Window.windowId);
  } else if (!BuildWindow(Window, Form)) {
    return;
  }
  while (!Form.QuitRequested) {
    if (Form.CurrentLine == kUnitLine) {
      SelectUnit(Form);
    } else if (Form.CurrentLine == kFrequencyLine) {
      SelectFrequency(Window.variant, Form);
    } else {
      EditField(Form);
    }
    ActOnKey(Window, Form);
  }
  HideWindow();
}

const SavingsWindow kInvestmentWindow = {InvestmentVariant(), FormWindow::Investment,
                                         WindowId::Investment, " Investment Calculations ",
                                         InvestmentHelpText};
const SavingsWindow kAnnuityWindow = {AnnuityVariant(), FormWindow::Annuity, WindowId::Annuity,
                                      " Annuity Calculations ", AnnuityHelpText};
const SavingsWindow kWithdrawalWindow = {
    WithdrawalVariant(), FormWindow::Withdrawal, WindowId::Withdrawal,
    " Investment with Withdrawal Calculations ", WithdrawalHelpText};

}  // namespace

MonthYear CalendarDate(const SavingsForm& Form, MonthYear Start) {
  if (Form.CurrentLine != SavingsLine::Term && Form.CurrentLine != kUnitLine) return Start;
  return MonthsAfter(Start.month, Start.year, TermMonths(Form));
}

void InitWithdrawalCalculator() {
  WithdrawalForm() = SavingsForm{};
}
void InitAnnuityCalculator() {
  AnnuityForm() = SavingsForm{};
}
void InitInvestmentCalculator() {
  InvestmentForm() = SavingsForm{};
}

void RunInvestmentCalculator() {
  RunSavingsCalculator(kInvestmentWindow, InvestmentForm());
}
void RunAnnuityCalculator() {
  RunSavingsCalculator(kAnnuityWindow, AnnuityForm());
}
void RunWithdrawalCalculator() {
  RunSavingsCalculator(kWithdrawalWindow, WithdrawalForm());
}
