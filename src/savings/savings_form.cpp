#include "savings/savings_form.h"

#include <string>

#include "finance/savings_results.h"
#include "finance/savings_terms.h"
#include "forms/form_services.h"
#include "input/console_services.h"
#include "input/number_field.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/color_setup.h"
#include "screen/message_box.h"
#include "screen/windows.h"

namespace {

constexpr int kValueColumn = 28;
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

struct BoxPlace {
  std::uint8_t top, left, rows, cols;
  std::int16_t lastLine;
};
constexpr BoxPlace kFillInPlace = {9, 15, 14, 40, 13};
constexpr BoxPlace kResultPlace = {9, 15, 5, 35, 4};

std::size_t Index(int number) {
  return static_cast<std::size_t>(number - 1);
}

void GoToLine(const SavingsForm& form, int line, int column) {
  GotoXY(column, form.LineRow[Index(line)]);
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
  GotoXY(form.ChoiceColumn[choice], form.LineRow[Index(kFrequencyLine)]);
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

void ShowBox(const TextBlock& box, const BoxPlace& place) {
  ShowMessageBox(box, place.top, place.left, place.rows, place.cols, place.lastLine, true);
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

// The computed amount blinks away: " OVERFLOW" in its place (its value is already 0)
// and the cursor on the next line, so the word stays until the user comes back.
void ShowOverflow(SavingsForm& form, int line) {
  const std::uint8_t attr = TextAttr();
  SetBlinkBit(true);
  WarningBeep();
  GoToLine(form, line, kValueColumn);
  WriteText(kSavingsOverflow);
  ++form.CurrentLine;
  SetTextAttr(attr);
}

// The solver of the current line; the value it finds replaces the line's, and the
// editor shows it when it comes back to the line.
void Solve(const SavingsVariant& variant, SavingsForm& form) {
  const int line = form.CurrentLine;
  const SavingsOutcome outcome = SolveSavingsLine(variant, form, line);
  if (outcome == SavingsOutcome::Overflow) {
    ShowOverflow(form, line);
  } else if (outcome != SavingsOutcome::Solved) {
    ShowBox(SavingsOutcomeBox(variant, outcome, line),
            outcome == SavingsOutcome::InputsRefused ? kFillInPlace : kResultPlace);
  }
  // A term is always solved in months, refused or not.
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
    FormDesk desk;
    desk.help = &window.help;
    AnswerDeskKey(desk, key, CalendarDate(form, {StartMonth(), StartYear()}));
  }
}

}  // namespace

MonthYear CalendarDate(const SavingsForm& Form, MonthYear Start) {
  if (Form.CurrentLine != SavingsLine::Term && Form.CurrentLine != kUnitLine) return Start;
  return MonthsAfter(Start.month, Start.year, TermMonths(Form));
}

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
