// The colours of the whole program, chosen in the colour dialog and kept in the
// four-byte settings file.
#pragma once

#include <cstdint>

struct ColorSettingsRecord {
  std::uint8_t TextAttribute = 0x17;          // light gray on blue
  std::uint8_t ScreenBorderColor = 1;         // blue
  std::uint8_t WindowBorderAttribute = 0x4F;  // white on red
  std::uint8_t NoSnow = 1;
};

const ColorSettingsRecord& ColorSettings();
// 1 when the display has snow, else 0.
std::uint8_t Snow();

// The settings step of the start-up: the file is read, or the dialog runs; then the
// window stack starts over a screen cleared in the text colours.
void StartSettings();
void ColorSetupDialog();
void LoadSettings();
void SaveSettings();
