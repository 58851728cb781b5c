#include "savings/savings_form.h"

#include <string>

#include "forms/form_services.h"
#include "input/amount_text.h"
#include "input/console_services.h"
#include "input/number_field.h"
#include "numbers/real_math.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/color_setup.h"
#include "screen/message_box.h"
#include "screen/windows.h"

namespace {

constexpr int kValueColumn = 28;
constexpr int kMonthsColumn = 28;
constexpr int kYearsColumn = 36;
constexpr int kUnitLine = 5;
constexpr int kFrequencyLine = 6;
constexpr std::uint8_t kWindowRows = 11;
constexpr std::uint8_t kWindowCols = 80;
constexpr int kKeyNamesRow = 9;
constexpr double kMaxTerm = 600;
constexpr double kMaxRate = 100;

constexpr std::string_view kKeyNames =
    "        F1/=         F2           F3         F5       F10         ESC     ";
// "══" is the frame's own double line (code 205).
constexpr std::string_view kBottomTitle =
    " Calculate \xCD\xCD Calendar \xCD\xCD Calculator \xCD\xCD Help \xCD\xCD FormFeed \xCD\xCD "
    "Main "
    "Menu ";

const TextBlock kTermBox = {" Error ", " Press Any Key To Continue ",
                            "The calculated term is greater", "than 999 months."};
const TextBlock kRateBox = {" Error ", " Press Any Key To Continue ",
                            "The calculated interest rate is", "greater than 100 %"};

struct BoxPlace {
  std::uint8_t top, left, rows, cols;
  std::int16_t lastLine;
};
constexpr BoxPlace kFillInPlace = {9, 15, 14, 40, 13};
constexpr BoxPlace kResultPlace = {9, 15, 5, 35, 4};

// How lines 1 to 4 are edited, and for the amounts on lines 1 and 3 the width they
// are formatted in for the overflow test and the longest text that fits.
struct FieldShape {
  bool isReal;
  bool withCommas;
  int maxLen;
  std::uint8_t overflowWidth;
  std::size_t overflowLimit;
};
constexpr std::array<FieldShape, kSolvedLines> kFields = {{
    {true, true, 12, 13, 14},
    {true, false, 5, 0, 0},
    {true, true, 15, 15, 17},
    {false, false, 3, 0, 0},
}};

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
bool BuildWindow(const SavingsVariant& variant, SavingsForm& form) {
  ClearWindow();
  SetNextWindowModes(ModeExplode);
  const std::uint8_t attr = ColorSettings().TextAttribute;
  if (!OpenWindow(1, 1, kWindowRows, kWindowCols, attr, attr, kDoubleLineStyle, variant.windowId)) {
    return false;
  }
  WriteWindowTitle(kTopLine, kCentred, variant.title);
  GotoXY(1, kKeyNamesRow);
  WriteText(kKeyNames);
  WriteWindowTitle(kBottomLine, kCentred, kBottomTitle);
  GotoXY(1, 1);
  DrawForm(variant, form);
  SetCalculatorWindowBuilt(variant.formWindow, true);
  return true;
}

void ShowBox(const TextBlock& box, const BoxPlace& place) {
  ShowMessageBox(box, place.top, place.left, place.rows, place.cols, place.lastLine, true);
}

void EditField(SavingsForm& form) {
  const int line = form.CurrentLine;
  const FieldShape& shape = kFields[Index(line)];
  const NumberFieldRules rules = SavingsLineRules(line);
  bool escaped = false;
  GoToLine(form, line, kValueColumn);
  if (shape.isReal) {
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
  if (line == 4) ShowUnit(form);  // a term is always solved in months, refused or not
}

void ActOnKey(const SavingsVariant& variant, SavingsForm& form) {
  const KeyPress key{form.LastKey, form.LastKeyExtended};
  const bool calculatorKey = key.Extended && key.Key == Scan::F3;
  if ((key.Key == Scan::F1 || key.Key == '=') && !calculatorKey) {
    if (form.CurrentLine <= static_cast<int>(kSolvedLines)) Solve(variant, form);
  } else if (key.Key == Scan::Up) {
    form.CurrentLine = static_cast<std::int16_t>(form.CurrentLine == 1 ? 6 : form.CurrentLine - 1);
  } else if (key.Key == Char::Enter || key.Key == Scan::Down) {
    form.CurrentLine = static_cast<std::int16_t>(form.CurrentLine == 6 ? 1 : form.CurrentLine + 1);
  } else {
    FormDesk desk;
    desk.help = &variant.help;
    AnswerDeskKey(desk, key, CalendarDate(form, {StartMonth(), StartYear()}));
  }
}

}  // namespace

double& SavingsLineValue(SavingsValues& Values, int Line) {
  if (Line == 1) return Values.FirstAmount;
  if (Line == 2) return Values.Rate;
  return Values.SecondAmount;
}

NumberFieldRules SavingsLineRules(int Line) {
  const FieldShape& shape = kFields[Index(Line)];
  return FormFieldRules(shape.isReal, shape.withCommas, shape.maxLen);
}

SavingsOutcome SolveSavingsLine(const SavingsVariant& Variant, SavingsValues& Values, int Line) {
  const SolveResult result = Variant.solvers[Index(Line)](Values);
  SavingsOutcome outcome = SavingsOutcome::Solved;
  if (!result) {
    outcome = SavingsOutcome::InputsRefused;
  } else if (Line == 2) {
    if (!IsFiniteReal(*result) || *result > kMaxRate) {
      outcome = SavingsOutcome::RateTooHigh;
      Values.Rate = 0;
    } else {
      Values.Rate = *result;
    }
  } else if (Line == 4) {
    if (!IsFiniteReal(*result) || *result > kMaxTerm) {
      outcome = SavingsOutcome::TermTooLong;
      Values.Term = 0;
    } else {
      Values.Term = Trunc(*result);
    }
  } else {
    const FieldShape& shape = kFields[Index(Line)];
    // An amount too wide for its field, or one that is not a number, overflows.
    if (!IsFiniteReal(*result) ||
        FormatAmount(*result, shape.overflowWidth, 0).size() > shape.overflowLimit) {
      outcome = SavingsOutcome::Overflow;
      SavingsLineValue(Values, Line) = 0;
    } else {
      SavingsLineValue(Values, Line) = *result;
    }
  }
  if (Line == 4) Values.TermInMonths = true;
  return outcome;
}

TextBlock SavingsOutcomeBox(const SavingsVariant& Variant, SavingsOutcome Outcome, int Line) {
  switch (Outcome) {
    case SavingsOutcome::InputsRefused:
      return Variant.fillInBoxes[Index(Line)];
    case SavingsOutcome::TermTooLong:
      return kTermBox;
    case SavingsOutcome::RateTooHigh:
      return kRateBox;
    default:
      return {};
  }
}

TextBlock FillInBox(std::array<std::string_view, 9> Body) {
  TextBlock box = {" Error ", " Press Any Key To Continue "};
  for (std::size_t j = 0; j < Body.size(); ++j) {
    if (j == 3 || j == 6) box.emplace_back();  // lines 6 and 10 stay empty
    box.emplace_back(Body[j]);
  }
  return box;
}

MonthYear CalendarDate(const SavingsForm& Form, MonthYear Start) {
  if (Form.CurrentLine != 4 && Form.CurrentLine != kUnitLine) return Start;
  return MonthsAfter(Start.month, Start.year, TermMonths(Form));
}

void RunSavingsCalculator(const SavingsVariant& Variant, SavingsForm& Form) {
  Form.QuitRequested = false;
  if (CalculatorWindowBuilt(Variant.formWindow)) {
    RaiseWindow(Variant.windowId);
  } else if (!BuildWindow(Variant, Form)) {
    return;
  }
  while (!Form.QuitRequested) {
    if (Form.CurrentLine == kUnitLine) {
      SelectUnit(Form);
    } else if (Form.CurrentLine == kFrequencyLine) {
      SelectFrequency(Variant, Form);
    } else {
      EditField(Form);
    }
    ActOnKey(Variant, Form);
  }
  HideWindow();
}
