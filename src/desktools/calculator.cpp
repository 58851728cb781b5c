#include "desktools/calculator.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "desktools/calculator_math.h"
#include "desktools/calendar.h"
#include "input/amount_text.h"
#include "input/console_services.h"
#include "input/number_field.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

struct CalculatorState {
  double Accumulator = 0;  // first operand and running result
  double EntryValue = 0;   // second operand
  double Memory = 0;
  std::uint8_t PendingOperator = ' ';  // the key that ended the first number
  std::uint8_t Command = ' ';          // the key that ended the second number
  bool CalcKeyExtended = false;
  bool LeaveCalculator = false;            // Esc ended a number entry
  bool ErrorFlag = false;                  // the last operation failed
  std::uint8_t Decimals = kShortDecimals;  // or kLongDecimals
};

CalculatorState calc;

constexpr std::uint8_t kRows = 13;
constexpr std::uint8_t kCols = 45;
constexpr std::uint8_t kDividerOffset = 17;
constexpr int kTapeCols = 16;
constexpr int kTapeRows = 11;
constexpr int kFieldLen = 12;

constexpr std::array<std::string_view, 5> kHelpLines = {
    "                    1 2 3 4 5 6 7 8 9 0",
    "                    + - / * % C to Clear",
    "                    F1 \xF1  F2 1/x  F3 \xFD\xFB ",
    "                    F4 Min  F5 M+  F6 RM",
    "                    F7 x\xFD F9 Fixed",
};
constexpr std::string_view kErrorLine = "       Error";

// The function keys and their operations.
struct FunctionKey {
  std::uint8_t scan;
  CalcFunction function;
};
constexpr std::array<FunctionKey, 8> kFunctionKeys = {{
    {Scan::F1, CalcFunction::ChangeSign},
    {Scan::F2, CalcFunction::Reciprocal},
    {Scan::F3, CalcFunction::SquareRoot},
    {Scan::F4, CalcFunction::MemoryIn},
    {Scan::F5, CalcFunction::MemoryPlus},
    {Scan::F6, CalcFunction::MemoryRecall},
    {Scan::F7, CalcFunction::Square},
    {Scan::F9, CalcFunction::SwitchDecimals},
}};

// The keys that end a number: Enter, Esc, "=", the operators and clear, and the
// function keys.
constexpr std::string_view kEndChars = "\r\x1b=+-*/%Cc";
constexpr std::array<char, kFunctionKeys.size()> kEndScans = [] {
  std::array<char, kFunctionKeys.size()> scans{};
  for (std::size_t i = 0; i < scans.size(); ++i)
    scans[i] = static_cast<char>(kFunctionKeys[i].scan);
  return scans;
}();

NumberFieldRules CalcFieldRules(int MaxLen) {
  NumberFieldRules rules;
  rules.maxLen = MaxLen;
  rules.typeLimit = MaxLen - 1;  // nine whole digits with their commas
  rules.allowPoint = true;
  rules.commas = true;
  rules.align = FieldAlign::Right;
  rules.beepOnRefusal = false;
  rules.endChars = kEndChars;
  rules.anyExtendedEnds = false;
  rules.endScans = std::string_view(kEndScans.data(), kEndScans.size());
  return rules;
}

// With ten decimals the trailing zeros go; the point stays.
void DropTrailingZeros(TextLine& text) {
  while (!text.empty() && text.back() == '0')
    text.pop_back();
}

TextLine CalcFieldText(double Value) {
  if (Value == 0) return {};
  TextLine text = FixedPointText(Value, kFieldLen, calc.Decimals);
  if (calc.Decimals > kShortDecimals) DropTrailingZeros(text);
  StripSpaces(text);
  return InsertCommas(text);
}

// A tape line within the tape's width: leading blanks go first, then the commas, then
// the end is cut. A line that fills the width has been ended by its wrap.
void WriteTapeLine(TextLine text) {
  constexpr std::size_t kWidth = kTapeCols;
  while (text.size() > kWidth && text.front() == ' ')
    text.erase(0, 1);
  if (text.size() > kWidth) text = RemoveCommas(text);
  if (text.size() > kWidth) text.resize(kWidth);
  WriteText(text);
  if (text.size() < kWidth) WriteLine();
}

// The tape moves up one line past the number, which stays on it, and shows "Error".
void WriteFunctionError() {
  WriteText("\n");
  WriteLine("Error");
}

// A failed operation leaves the accumulator and sets the error flag.
void ApplyOperator(std::uint8_t op) {
  const std::optional<double> result = OperatorResult(op, calc.Accumulator, calc.EntryValue);
  if (result) {
    calc.Accumulator = *result;
  } else {
    calc.ErrorFlag = true;
  }
}

// A plus or minus E percent of A; the percentage is written on the tape when the
// sum could be shown.
void ApplyPercent(bool adding) {
  const PercentOutcome outcome = PercentResult(calc.Accumulator, calc.EntryValue, adding);
  calc.ErrorFlag = !outcome.Result;
  if (outcome.AmountShown) {
    TextLine text = FormatAmount(outcome.Amount, kFieldLen, calc.Decimals);
    if (calc.Decimals != kShortDecimals) {
      const std::size_t length = text.size();
      DropTrailingZeros(text);
      text.insert(0, length - text.size(), ' ');
    }
    WriteTapeLine(text);
  }
  if (outcome.Result) calc.Accumulator = *outcome.Result;
}

// The function key's operation on X, the memory and the decimals; one that fails
// writes "Error" on the tape and changes nothing.
void ApplyFunctionKey(double& X, std::uint8_t key) {
  for (const FunctionKey& functionKey : kFunctionKeys) {
    if (functionKey.scan != key) continue;
    const std::optional<CalcRegisters> result =
        FunctionResult(functionKey.function, {X, calc.Memory, calc.Decimals});
    if (!result) {
      WriteFunctionError();
      return;
    }
    X = result->X;
    calc.Memory = result->Memory;
    calc.Decimals = result->Decimals;
    return;
  }
}

void ClearCalculator() {
  calc.Accumulator = 0;
  WriteLine();
  calc.EntryValue = 0;
  calc.PendingOperator = ' ';
  calc.Command = ' ';
}

bool IsClear(std::uint8_t key) {
  return key == 'C' || key == 'c';
}

// The window with its help and divider; the console is left on the tape with the
// cursor on its bottom line.
bool DrawCalculator(std::uint8_t Left, std::uint8_t Top) {
  SetNextWindowModes(ModeExplode | ModeShadowRight);
  if (!OpenWindow(Top, Left, kRows, kCols, TextAttr(), ColorSettings().WindowBorderAttribute,
                  kDoubleLineStyle, WindowId::Calculator)) {
    return false;
  }
  WriteWindowTitle(kBottomLine, kAlignRight, " ESC To Exit ");
  WriteWindowTitle(kTopLine, kAlignRight, " Calclulator ");
  for (std::string_view line : kHelpLines) {
    WriteLine();
    WriteLine(line);
  }
  DrawDivider(kVerticalDivider, kDividerOffset);
  SetTextWindow(Left + 1, Top + 1, Left + kTapeCols, Top + kTapeRows);
  GotoXY(1, kTapeRows);
  return true;
}

// The second number and the operation it ends; false when C cleared the calculator,
// so that a new first number follows without a result.
bool RunSecondNumber() {
  while (true) {
    EnterCalcNumber(calc.EntryValue, calc.CalcKeyExtended, calc.LeaveCalculator, calc.Command,
                    kFieldLen);
    if (calc.CalcKeyExtended) {
      GotoXY(1, kTapeRows);
      ApplyFunctionKey(calc.EntryValue, calc.Command);
      continue;
    }
    if (calc.Command == Char::Enter) calc.Command = '=';
    // A second number of 0 ended by "=" is the accumulator: 5 * = squares.
    if (calc.EntryValue == 0 && calc.Command == '=') calc.EntryValue = calc.Accumulator;
    if (IsClear(calc.Command)) {
      ClearCalculator();
      return false;
    }
    WriteLine(calc.Command == '%' ? "% =" : " =");
    switch (calc.Command) {
      case '=':
        ApplyOperator(calc.PendingOperator);
        return true;
      case '%':
        switch (calc.PendingOperator) {
          case '*':
          case '/':
            calc.EntryValue /= 100;
            ApplyOperator(calc.PendingOperator);
            break;
          case '+':
          case '-':
            ApplyPercent(calc.PendingOperator == '+');
            break;
          default:
            break;
        }
        return true;
      case '+':
      case '-':
      case '*':
      case '/':
        ApplyOperator(calc.PendingOperator);
        calc.EntryValue = 0;
        calc.PendingOperator = calc.Command;
        if (calc.ErrorFlag) {
          WriteLine(kErrorLine);
        } else {
          WriteTapeLine(FormatAmount(calc.Accumulator, kFieldLen, kShortDecimals) + " " +
                        static_cast<char>(calc.Command));
        }
        calc.ErrorFlag = false;
        break;
      default:
        return true;  // Esc
    }
  }
}

}  // namespace

void EnterCalcNumber(double& Value, bool& Extended, bool& Escaped, std::uint8_t& Key, int MaxLen) {
  NumberField field = OpenNumberField(CalcFieldRules(MaxLen), CalcFieldText(Value));
  std::uint8_t key = 0;
  bool extended = false;
  SetClockShown(true);
  while (!field.done) {
    while (!ReadKeyPress(key, extended)) {
      WriteWindowTitle(kBottomLine, kCentred, TimeText());
    }
    NumberFieldKey(field, key, extended);
  }
  SetClockShown(false);
  Key = field.lastKey;
  Extended = field.extended;
  Escaped = field.escaped;
  std::int32_t unusedWhole = 0;
  StoreFieldValue(field, true, Value, unusedWhole);
  CloseNumberField(field);
}

void ResetCalculator() {
  calc = CalculatorState{};
}

// Ctrl+Break checking stays as the main program set it (off): the calculator does
// not switch it on, so no key typed here can end the program.
void ShowCalculator(std::uint8_t Left, std::uint8_t Top) {
  const bool cursorWasVisible = CursorIsVisible();
  if (DrawCalculator(Left, Top)) {
    while (true) {
      EnterCalcNumber(calc.Accumulator, calc.CalcKeyExtended, calc.LeaveCalculator,
                      calc.PendingOperator, kFieldLen);
      if (calc.CalcKeyExtended) {
        GotoXY(1, kTapeRows);
        ApplyFunctionKey(calc.Accumulator, calc.PendingOperator);
        continue;
      }
      // Enter's carriage return would show nothing after the blank.
      if (!calc.LeaveCalculator) {
        WriteText(calc.PendingOperator == Char::Enter
                      ? std::string(" ")
                      : std::string(" ") + static_cast<char>(calc.PendingOperator));
      }
      WriteLine();
      if (calc.PendingOperator == Char::Enter) calc.PendingOperator = '=';
      if (calc.PendingOperator == '=') continue;
      if (IsClear(calc.PendingOperator)) {
        ClearCalculator();
        continue;
      }
      if (calc.LeaveCalculator) break;
      if (!RunSecondNumber()) continue;
      if (calc.ErrorFlag) WriteLine(kErrorLine);
      calc.ErrorFlag = false;
      calc.EntryValue = 0;
      if (calc.LeaveCalculator) break;
    }
    SetNextWindowModes(0);
    CloseWindow();
  }
  SetNextWindowModes(0);
  SetCursorVisible(cursorWasVisible);
}
