// The colours of the whole program, chosen in the colour dialog and kept in the
// four-byte settings file in the current directory.
#pragma once

#include <cstdint>

struct ColorSettingsRecord {
  std::uint8_t TextAttribute = 0x17;          // light gray on blue
  std::uint8_t ScreenBorderColor = 1;         // blue
  std::uint8_t WindowBorderAttribute = 0x4F;  // white on red
  std::uint8_t NoSnow = 1;                    // 0 when the display has snow
};

const ColorSettingsRecord& ColorSettings();
// 1 when the display has snow, else 0.
std::uint8_t Snow();

// The settings step of the start-up: the colours start at their defaults, the settings
// file is read, or the dialog runs when there is no usable file; then the window stack
// starts over a screen cleared in the text colours.
void StartSettings();

// Lists the colour names 0 to Highest from the console cursor down and returns the one
// chosen with Enter (the list starts on Black); Esc cancels the dialog.
std::uint8_t PickColor(std::uint8_t Highest);

// The full-screen colour dialog; when completed, the choices are saved.
void ColorSetupDialog();

// Reads the settings file; false, with the colours unchanged, when there is no file of
// exactly four bytes that can be read, or when its text colour is its background or blinks.
bool LoadSettings();
// Writes the colours to the settings file; a failure leaves the old file as it was
// and is not reported.
void SaveSettings();
