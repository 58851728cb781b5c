// What the calculator screens share and do the same way wherever it is used: the
// function keys every form answers (calendar, calculator, help, form feed), a result
// written highlighted and blinking, and a form's labels with the rows they stand on.
// Each screen keeps its own key loop; it asks AnswerDeskKey about the keys its loop
// hands on, after its own tests (which keys count, which codes solve).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "finance/month_year.h"
#include "input/console_services.h"
#include "input/text_line.h"
#include "screen/message_box.h"

// Where a screen puts its pop-ups, and its help box.
struct FormDesk {
  std::uint8_t calendarLeft = 15;
  std::uint8_t calendarTop = 2;
  std::uint8_t calculatorLeft = 15;
  std::uint8_t calculatorTop = 8;
  const TextBlock* help = nullptr;
  BoxPlace helpPlace = {.top = 2, .left = 1, .rows = 21, .cols = 80, .lineCount = 20};
};

// F2: the calendar at the screen's place, opening on Date.
void ShowFormCalendar(const FormDesk& Desk, MonthYear Date);
// F3: the pop-up calculator at the screen's place.
void ShowFormCalculator(const FormDesk& Desk);
// F5: the screen's help text, without beep.
void ShowFormHelp(const FormDesk& Desk);

// The codes that end a form's selector lines and its No/Yes prompt: Enter, Esc, F1 to
// F10, cursor up and cursor down. Only the code is compared, so the typed characters
// with the same codes (";" to "D", "H", "P") end them too.
bool IsEndingCode(std::uint8_t Code);

// "No  Yes" at the cursor with the answer Preset highlighted; any key that is not an
// ending code flips the answer, an ending code accepts it. Esc answers No and sets
// QuitRequested; so does a QuitRequested already set. The key read stays in LastKey.
// The loan's solvers, schedule offer and report dialogs ask with it.
bool AskNoYes(bool Preset, std::uint8_t& LastKey, bool& QuitRequested);

// Answers F2 (calendar on CalendarDate), F3 (only as an extended key), F5 and F10
// (PrinterFormFeed) by their code alone, so a typed "<", "?" or "D" acts the same;
// true when the key was one of them. Any other key is left to the caller.
bool AnswerDeskKey(const FormDesk& Desk, KeyPress Key, MonthYear CalendarDate);

// The key line at the window row given and the legend in the bottom frame, as the loan and
// the cash-flow forms (single-line frames) show them.
void WriteFormKeys(int row);

// The highlight colours on, the blink bit set, Text written at the cursor, the blink
// bit cleared again. The highlight stays on: the caller turns it off when it is done.
// The text keeps blinking on screen until it is overwritten.
void ShowHighlightedBlinking(std::string_view Text);

// The blink bit (128) of the current text attribute on or off.
void SetBlinkBit(bool On);

// Writes each label from the cursor and ends its line, recording the console row
// it stands on in Rows (Rows[k] for Labels[k]; Rows holds at least as many).
void DrawFormLabels(std::span<const std::string_view> Labels, std::span<std::uint8_t> Rows);
