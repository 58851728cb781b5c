#include "shell/main_menu.h"

#include <array>
#include <string_view>

#include "cashflow/cashflow_form.h"
#include "desktools/desk_tools.h"
#include "forms/shared_state.h"
#include "input/console_services.h"
#include "loan/loan_form.h"
#include "platform/console.h"
#include "platform/focus.h"
#include "platform/keyboard.h"
#include "savings/savings_form.h"
#include "screen/color_setup.h"
#include "screen/message_box.h"
#include "screen/window_ids.h"
#include "screen/windows.h"
#include "shell/dos_shell.h"

namespace {

constexpr std::size_t kItemCount = 6;
constexpr int kItemColumn = 25;

// The menu's items from the top: the text of each and the calculator it runs.
struct MenuItem {
  std::string_view text;
  void (*run)();
};
// The order is the numbering: selectedItem 1 is the first entry, and both the drawing and the
// running of an item index this table.
constexpr std::array<MenuItem, kItemCount> kItems = {{
    {"Loan Amortization Calculations", RunLoanCalculator},
    {"Investment Calculations", RunInvestmentCalculator},
    {"Annuity Calculations", RunAnnuityCalculator},
    {"Investments with Withdrawals", RunWithdrawalCalculator},
    {"Net Present Value", RunNetPresentValue},
    {"Internal Rate of Return", RunInternalRateOfReturn},
}};

// "══" in the bottom legend is the frame's own double line (code 205).
constexpr std::string_view kBottomLegend =
    " Colors \xCD\xCD Calendar \xCD\xCD Calculator \xCD\xCD Help \xCD\xCD System \xCD\xCD FF "
    "\xCD\xCD Exit To Dos ";
constexpr std::string_view kKeyLine =
    "     F1         F2           F3         F5       F6     F10     Shift Esc";
// Where the terminal cannot tell Shift+Esc from Esc, the key line names Ctrl+Q, which
// ends the program on every terminal, in the place of Shift Esc and in as many cells.
constexpr std::string_view kShiftEscName = "Shift Esc";
constexpr std::string_view kCtrlQName = "Ctrl Q   ";
static_assert(kKeyLine.ends_with(kShiftEscName) && kCtrlQName.size() == kShiftEscName.size());

// F5: what the six calculators are for. The bullet is character 175.
// The main help box covers the whole screen.
constexpr BoxPlace kMainHelpPlace = {.top = 1, .left = 1, .rows = 25, .cols = 80, .lineCount = 24};

// F5: what the six calculators are for. The bullet is character 175.
const TextBlock MainHelpText = {
    " Zentavo II by Orvane ",
    " Press Any Key To Continue ",
    "",
    "       This program is meant to help you analyze six kinds of financial ",
    "       transactions.  They are: ",
    "",
    "    \xAF  Loan Amortization Calculations.  These cover standard loans, credit ",
    "       cards, etc. ",
    "",
    "    \xAF  Investment Calculations.  Calculations involving a fixed investment.",
    "",
    "    \xAF  Annuity Calculations.  Calculations involving a fixed",
    "       recurring deposit to an account.",
    "",
    "    \xAF  Investments with Withdrawals.  Calculations involving a",
    "       fixed investment from which you make withdrawals.",
    "",
    "    \xAF  Net Present Value.  Solve for the discounted value of a series of",
    "       cash flows.",
    "",
    "    \xAF  Internal Rate of Return.  Solve for the discount rate that equates",
    "       the present value of a project's predicted cash flows with the",
    "       initial investment.",
    "",
};

// Counted from 1 and kept within 1 to kItemCount, because ItemIndex() subtracts one without a
// check and 0 would become a huge index. It outlives a calculator's run, so the bar comes back on
// the item last chosen.
std::uint8_t selectedItem = 1;
std::array<std::uint8_t, kItemCount> itemRow{};
bool exitRequested = false;

std::size_t ItemIndex() {
  return static_cast<std::size_t>(selectedItem - 1);
}

// Repaints only the item selectedItem points at. To move the bar, call it with false before
// selectedItem changes and with true afterwards; otherwise the old item stays lit.
void DrawItem(bool highlighted) {
  GotoXY(kItemColumn, itemRow[ItemIndex()]);
  if (highlighted) SetHighlight(true);
  WriteLine(kItems[ItemIndex()].text);
  if (highlighted) SetHighlight(false);
}

// The screen border and the text colours of the settings, the latter as the normal
// colours that the highlight swaps.
void UseSettingsColors() {
  SetBorderColor(ColorSettings().ScreenBorderColor);
  SetTextAttr(ColorSettings().TextAttribute);
  CaptureTextColors();
}

// F1 on a colour display: new colours, and every window rebuilt in them.
void ChangeColors() {
  CloseWindow();
  ColorSetupDialog();
  ClearCalculatorWindowFlags();
  ClearWindow();
  // Comes before the two calls below because both take their colours from TextAttr(), which this
  // sets from the settings just edited.
  UseSettingsColors();
  InitWindows(TextAttr(), true);
  DrawMainScreen();
  SetCursorVisible(false);
}

void RunSelectedCalculator() {
  if (selectedItem >= 1 && selectedItem <= kItemCount) kItems[ItemIndex()].run();
}

}  // namespace

std::uint8_t SelectedItem() {
  return selectedItem;
}
bool ExitRequested() {
  return exitRequested;
}

void DrawMainScreen() {
  SetNextWindowModes(0);
  OpenWindow(1, 1, 25, 80, TextAttr(), TextAttr(), kDoubleLineStyle, WindowId::Main);
  WriteWindowTitle(kTopLine, kCentred, " Zentavo II ");
  GotoXY(1, 23);
  if (ShiftEscReported()) {
    WriteText(kKeyLine);
  } else {
    WriteText(kKeyLine.substr(0, kKeyLine.size() - kShiftEscName.size()));
    WriteText(kCtrlQName);
  }
  WriteWindowTitle(kBottomLine, kCentred, kBottomLegend);
  GotoXY(1, 4);
  for (std::size_t i = 0; i < kItemCount; ++i) {
    GotoXY(kItemColumn, WhereY());
    itemRow[i] = static_cast<std::uint8_t>(WhereY());
    WriteText(kItems[i].text);
    WriteText("\n");
    WriteLine();
  }
  DrawItem(true);
  GotoXY(13, 18);
  WriteLine("   Use Cursor Up And Cursor Down To Move Lighted Bar");
  GotoXY(13, WhereY() + 1);
  WriteLine("            Press Enter To Select Function");
}

void RunMainMenu() {
  exitRequested = false;
  // The main window shown again keeps its lighted bar: the attention is there.
  SetFocusPoint({WindowTop() + itemRow[ItemIndex()] - 1, WindowLeft() + kItemColumn - 1});
  KeyPress menuKey;
  do {
    WaitKeyPress(menuKey.Key, menuKey.Extended);
    DrawItem(false);
    // Only the code is compared, so ";" acts as F1, "P" as cursor down, and so on.
    switch (menuKey.Key) {
      case Char::Esc:
        exitRequested = true;
        break;
      case Scan::F1:
        if (!IsMonochrome()) ChangeColors();
        break;
      case Scan::F2:
        ShowCalendar(23, 4, StartMonth(), StartYear());
        break;
      case Scan::F3:
        ShowCalculator(17, 4);
        break;
      case Scan::F5:
        ShowMessageBox(MainHelpText, kMainHelpPlace, false);
        break;
      case Scan::F6:
        RunDosShell();
        break;
      case Scan::F10:
        PrinterFormFeed();
        break;
      case Scan::Down:
        selectedItem = selectedItem == kItemCount ? 1 : static_cast<std::uint8_t>(selectedItem + 1);
        break;
      case Scan::Up:
        selectedItem = selectedItem == 1 ? kItemCount : static_cast<std::uint8_t>(selectedItem - 1);
        break;
      default:
        break;
    }
    DrawItem(true);
  } while (menuKey.Key != Char::Enter && !exitRequested);
}

// Tells whether Shift is down at the moment of the call, not when the last key was pressed.
bool ShiftHeld() {
  return (BiosShiftFlags() & kShiftFlagBits) != 0;
}

void RunMainBody() {
  SetBreakCheck(false);
  UseSettingsColors();
  SetCursorVisible(false);
  selectedItem = 1;
  exitRequested = false;
  DrawMainScreen();
  while (true) {
    ShowWindow(WindowId::Main);
    RunMainMenu();
    SetCursorVisible(true);
    // Enter leaves exitRequested false, so the menu gives way to the calculator and ShowWindow()
    // at the top of the loop brings it back.
    if (!exitRequested) {
      HideWindow();
      RunSelectedCalculator();
    }
    SetCursorVisible(false);
    // Esc without Shift runs nothing and goes round again, where RunMainMenu() clears the request;
    // only Esc with Shift still held ends the loop.
    if (ShiftHeld() && exitRequested) break;
  }
  SetCursorVisible(true);
  CloseWindow();
  SetBorderColor(0);
}
