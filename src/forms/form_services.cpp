/*
 * Passes a form's pop-up requests on to the shared calendar, calculator and message box, at the
 * places its FormDesk gives, and writes the bits of screen the forms have in common. Nothing is
 * kept here between calls. The functions that write start from the console's current cursor and
 * text attribute, so where they leave these matters to the caller's next write.
 */
#include "forms/form_services.h"

#include <cstddef>

#include "desktools/desk_tools.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/message_box.h"
#include "screen/windows.h"

namespace {

constexpr std::uint8_t kBlinkBit = 0x80;

}  // namespace

void ShowFormCalendar(const FormDesk& Desk, MonthYear Date) {
  ShowCalendar(Desk.calendarLeft, Desk.calendarTop, Date.month, Date.year);
}

void ShowFormCalculator(const FormDesk& Desk) {
  ShowCalculator(Desk.calculatorLeft, Desk.calculatorTop);
}

void ShowFormHelp(const FormDesk& Desk) {
  // A desk without a help text shows nothing, yet AnswerDeskKey still reports F5 as handled.
  if (Desk.help == nullptr) return;
  ShowMessageBox(*Desk.help, Desk.helpPlace, false);
}

bool IsEndingCode(std::uint8_t Code) {
  return Code == Char::Enter || Code == Char::Esc || (Code >= Scan::F1 && Code <= Scan::F10) ||
         Code == Scan::Up || Code == Scan::Down;
}

bool AskNoYes(bool Preset, std::uint8_t& LastKey, bool& QuitRequested) {
  const int x0 = WhereX();
  const int y0 = WhereY();
  WriteText("No  Yes");
  FlushKeyboard();
  bool answer = Preset;
  // Not an ending code, so the loop runs at least once whatever LastKey held before.
  LastKey = 'a';
  SetHighlight(true);
  while (!IsEndingCode(LastKey)) {
    GotoXY(answer ? x0 + 4 : x0, y0);
    WriteText(answer ? "Yes" : "No");
    SetHighlight(false);
    LastKey = WaitPolledKey();
    if (!IsEndingCode(LastKey)) answer = !answer;
    // After a flip this is the word just left, rewritten plain. After an ending code it is the
    // word that was plain already, so the accepted one stays highlighted.
    GotoXY(answer ? x0 : x0 + 4, y0);
    WriteText(answer ? "No" : "Yes");
    SetHighlight(true);
  }
  if (LastKey == Char::Esc) QuitRequested = true;
  if (QuitRequested) answer = false;
  SetHighlight(false);
  return answer;
}

bool AnswerDeskKey(const FormDesk& Desk, KeyPress Key, MonthYear CalendarDate) {
  switch (Key.Key) {
    case Scan::F2:
      ShowFormCalendar(Desk, CalendarDate);
      return true;
    case Scan::F3:
      // A typed "=" has the same code as F3, so it goes back to the caller instead of opening the
      // calculator.
      if (!Key.Extended) return false;
      ShowFormCalculator(Desk);
      return true;
    case Scan::F5:
      ShowFormHelp(Desk);
      return true;
    case Scan::F10:
      PrinterFormFeed();
      return true;
    default:
      return false;
  }
}

void WriteFormKeys(int row) {
  GotoXY(1, row);
  WriteText("     F1/=           F2           F3          F5        F10           ESC     ");
  // "───" is the single frame line (code 196).
  WriteWindowTitle(kBottomLine, kCentred,
                   " Calculate \xC4\xC4\xC4 Calendar \xC4\xC4\xC4 Calculator \xC4\xC4\xC4 Help "
                   "\xC4\xC4\xC4 FormFeed \xC4\xC4\xC4 Main Menu ");
}

void SetBlinkBit(bool On) {
  const std::uint8_t attr = TextAttr();
  // The colours in the lower seven bits are kept: 0x1E becomes 0x9E, and 0x1E again.
  SetTextAttr(On ? static_cast<std::uint8_t>(attr | kBlinkBit)
                 : static_cast<std::uint8_t>(attr & ~kBlinkBit));
}

void ShowHighlightedBlinking(std::string_view Text) {
  SetHighlight(true);
  SetBlinkBit(true);
  WriteText(Text);
  SetBlinkBit(false);
}

void DrawFormLabels(std::span<const std::string_view> Labels, std::span<std::uint8_t> Rows) {
  for (std::size_t k = 0; k < Labels.size() && k < Rows.size(); ++k) {
    // Read before WriteLine moves the cursor off the label's row.
    Rows[k] = static_cast<std::uint8_t>(WhereY());
    WriteText(Labels[k]);
    WriteLine();
  }
}
