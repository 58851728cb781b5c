// Keyboard, cursor, display, printer and speaker services used by every screen.
#pragma once

#include <cstdint>

// A key as the program sees it: the character, or the scan code when Extended.
struct KeyPress {
  std::uint8_t Key = 0;
  bool Extended = false;
};

// False at once when no key is waiting, leaving Key and Extended unchanged.
bool ReadKeyPress(std::uint8_t& Key, bool& Extended);
// Direct console input without waiting; an extended key arrives in two calls.
bool PollKey(std::uint8_t& Key);
void FlushKeyboard();

bool IsMonochrome();
void SetCursorVisible(bool On);
bool CursorIsVisible();
void SetBorderColor(std::uint8_t Color);

bool PrinterReady();
void PrinterFormFeed();
std::int16_t PrinterErrorCode();

void WarningBeep();

// Normal colours taken from the current text attribute; SetHighlight swaps them.
void CaptureTextColors();
void SetHighlight(bool On);
