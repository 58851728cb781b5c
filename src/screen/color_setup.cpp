#include "screen/color_setup.h"

#include <array>
#include <string_view>

#include "input/console_services.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "screen/windows.h"

namespace {

constexpr std::string_view kSettingsFile = "Zentavo2.DAT";
constexpr std::size_t kSettingsSize = 4;

constexpr std::array<std::string_view, 16> ColorNames = {
    "Black",    "Blue",         "Green",    "Cyan",      "Red",        "Magenta",
    "Brown",    "LightGray",    "DarkGray", "LightBlue", "LightGreen", "LightCyan",
    "LightRed", "LightMagenta", "Yellow",   "White",
};

ColorSettingsRecord settings;
bool dialogCancelled = false;

void DrawColorName(std::uint8_t color, int row) {
  GotoXY(1, row);
  WriteLine(ColorNames[color]);
}

// A colour written on its own background is moved three colours on, then the
// background goes into the high nibble.
std::uint8_t CombineColors(std::uint8_t foreground, std::uint8_t background) {
  if (foreground == background) foreground = static_cast<std::uint8_t>(foreground + 3);
  return static_cast<std::uint8_t>(foreground + 16 * background);
}

// A colour from the list into value, unless the dialog is cancelled before or during
// the list: a choice counts only when confirmed with Enter. True when it was.
bool PickConfirmed(std::uint8_t highest, std::uint8_t& value) {
  if (dialogCancelled) return false;
  const std::uint8_t chosen = PickColor(highest);
  if (dialogCancelled) return false;
  value = chosen;
  return true;
}

void AskQuestion(std::string_view heading, bool clearFirst) {
  if (clearFirst) ClearWindow();
  WriteLine(heading);
  WriteLine();
}

// A foreground colour and then its background, combined into one attribute. When the
// dialog is cancelled in the background list, a chosen foreground keeps the black
// background it was shown on, and is moved off black if it is black itself.
void PickAttribute(std::string_view foregroundHeading, std::string_view backgroundHeading,
                   bool clearFirst, std::uint8_t& attribute) {
  AskQuestion(foregroundHeading, clearFirst);
  std::uint8_t foreground = 0;
  const bool foregroundChosen = PickConfirmed(15, foreground);
  AskQuestion(backgroundHeading, true);
  std::uint8_t background = 0;
  PickConfirmed(7, background);
  if (foregroundChosen) attribute = CombineColors(foreground, background);
}

}  // namespace

const ColorSettingsRecord& ColorSettings() {
  return settings;
}
std::uint8_t Snow() {
  return settings.NoSnow != 1 ? 1 : 0;
}

std::uint8_t PickColor(std::uint8_t Highest) {
  if (Highest >= ColorNames.size()) Highest = static_cast<std::uint8_t>(ColorNames.size() - 1);
  std::uint8_t selection = 0;
  std::uint8_t key = 0;
  std::array<int, ColorNames.size()> rows{};
  for (std::uint8_t color = 0; color <= Highest; ++color) {
    rows[color] = WhereY();
    WriteLine(ColorNames[color]);
  }
  do {
    SetHighlight(true);
    DrawColorName(selection, rows[selection]);
    SetHighlight(false);
    key = WaitPolledKey();
    if (key == Char::Esc) dialogCancelled = true;
    DrawColorName(selection, rows[selection]);
    // Only the code is compared: "P" and "H" move the selection too.
    if (key == Scan::Down) {
      selection = selection == Highest ? 0 : static_cast<std::uint8_t>(selection + 1);
    } else if (key == Scan::Up) {
      selection = selection == 0 ? Highest : static_cast<std::uint8_t>(selection - 1);
    }
  } while (key != Char::Enter && !dialogCancelled);
  return selection;
}

void ColorSetupDialog() {
  dialogCancelled = false;
  ClearWindow();
  SetCursorVisible(false);
  WriteLine();
  WriteLine("For the following Selections use the Cursor Up and Cursor Down");
  WriteText("keys to highlight your choice.\n");
  WriteLine();

  // The two instruction lines stay above the questions.
  SetTextWindow(1, 5, 80, 25);
  PickAttribute("Please Select the Text Color", "Please Select the Text Background Color", false,
                settings.TextAttribute);
  AskQuestion("Please Select the Screen Border Color", true);
  PickConfirmed(15, settings.ScreenBorderColor);
  PickAttribute("Please Select the Window Border Color",
                "Please Select the Window Border Background Color", true,
                settings.WindowBorderAttribute);

  WriteLine();
  SetTextWindow(1, 1, 80, 25);
  ClearWindow();
  SetCursorVisible(true);
  WriteText("Does your display have snow? (y/n)");
  FlushKeyboard();
  if (dialogCancelled) return;
  const std::uint8_t answer = WaitPolledKey();
  settings.NoSnow = answer == 'y' || answer == 'Y' ? 0 : 1;
  SaveSettings();
}

bool LoadSettings() {
  std::array<std::uint8_t, kSettingsSize> bytes{};
  if (ReadExactFile(kSettingsFile, bytes) != 0) return false;
  // The dialog never writes text in its own background colour, which would show a
  // blank screen, nor blinking text, which the highlight could not give back to a
  // menu item it leaves: such a file is damaged.
  if ((bytes[0] & 0x0F) == ((bytes[0] >> 4) & 0x07)) return false;
  if ((bytes[0] & 0x80) != 0) return false;
  settings.TextAttribute = bytes[0];
  settings.ScreenBorderColor = bytes[1];
  settings.WindowBorderAttribute = bytes[2];
  settings.NoSnow = bytes[3];
  return true;
}

void SaveSettings() {
  const std::array<std::uint8_t, kSettingsSize> bytes = {
      settings.TextAttribute, settings.ScreenBorderColor, settings.WindowBorderAttribute,
      settings.NoSnow};
  ReplaceFile(kSettingsFile, bytes);
}

void StartSettings() {
  // Each start begins from the defaults: they stand for any colour a first-start dialog
  // cancelled early leaves unchosen.
  settings = ColorSettingsRecord{};
  dialogCancelled = false;
  if (!LoadSettings()) ColorSetupDialog();
  InitWindows(settings.TextAttribute, true);
}
