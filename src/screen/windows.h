// The window manager: a stack of overlapping framed windows on the text screen.
// Opening a window saves the region it covers and points the console at its
// interior; closing it puts back exactly what lay beneath. Windows can also be
// hidden, shown again and raised from under others by their id.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/window_record.h"

// Frame line and placement codes of WriteWindowTitle and ClearTitleLine, and the
// divider kinds of DrawDivider.
inline constexpr std::uint8_t kTopLine = 4;
inline constexpr std::uint8_t kBottomLine = 5;
inline constexpr std::uint8_t kAlignLeft = 8;
inline constexpr std::uint8_t kAlignRight = 9;
inline constexpr std::uint8_t kCentred = 11;
inline constexpr std::uint8_t kHorizontalDivider = 0;
inline constexpr std::uint8_t kVerticalDivider = 13;

// Codes of ReportWindowError.
inline constexpr std::uint8_t kHeapError = 1;
inline constexpr std::uint8_t kTooManyWindows = 2;
inline constexpr std::uint8_t kFixedMode = 3;

// The styles of the single-line and the double-line frame.
inline constexpr std::uint8_t kSingleLineStyle = 2;
inline constexpr std::uint8_t kDoubleLineStyle = 3;

// Per style: corners and edges (top-left, top, top-right, left, right, bottom-left,
// bottom, bottom-right), a horizontal divider (left junction, line, right junction),
// a vertical divider (top junction, line, bottom junction) and a crossing.
inline constexpr std::array<std::array<std::uint8_t, 15>, 14> BorderStyles = {{
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0xDA, 0xC4, 0xBF, 0xB3, 0xB3, 0xC0, 0xC4, 0xD9, 0xC3, 0xC4, 0xB4, 0xC2, 0xB3, 0xC1, 0xC5},
    {0xC9, 0xCD, 0xBB, 0xBA, 0xBA, 0xC8, 0xCD, 0xBC, 0xCC, 0xCD, 0xB9, 0xCB, 0xBA, 0xCA, 0xCE},
    {0xD5, 0xCD, 0xB8, 0xB3, 0xB3, 0xD4, 0xCD, 0xBE, 0xC6, 0xCD, 0xB5, 0xD1, 0xB3, 0xCF, 0xD8},
    {0xD6, 0xC4, 0xB7, 0xBA, 0xBA, 0xD3, 0xC4, 0xBD, 0xC7, 0xC4, 0xB6, 0xD2, 0xBA, 0xD0, 0xD7},
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xC4, 0xDB, 0xDB, 0xB3, 0xDB, 0xC5},
    {0xDB, 0xDF, 0xDB, 0xDB, 0xDB, 0xDB, 0xDC, 0xDB, 0xDB, 0xC4, 0xDB, 0xDF, 0xB3, 0xDC, 0xC5},
    {0xDE, 0xDF, 0xDD, 0xDE, 0xDD, 0xDE, 0xDC, 0xDD, 0xDE, 0xC4, 0xDD, 0xDF, 0xB3, 0xDC, 0xC5},
    {0xDC, 0xDC, 0xDC, 0xDD, 0xDE, 0xDF, 0xDF, 0xDF, 0xDD, 0xC4, 0xDE, 0xDC, 0xB3, 0xDF, 0xC5},
    {0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xC4, 0xB0, 0xB0, 0xB3, 0xB0, 0xC5},
    {0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xC4, 0xB1, 0xB1, 0xB3, 0xB1, 0xC5},
    {0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xB2, 0xC4, 0xB2, 0xB2, 0xB3, 0xB2, 0xC5},
    {0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA},
    {0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9, 0xF9},
}};

// Empties the stack (releasing the saved regions of the windows it drops) and makes
// the whole screen the base window in the attribute, cleared when clearScreen.
void InitWindows(std::uint16_t attribute, bool clearScreen);
// The stack as a program finds it when it starts: no windows and no modes pending.
// Only the saved regions' heap is not given back (the heap starts afresh with it).
void ResetWindows();
// The modes of the following opens, until set again.
void SetNextWindowModes(std::uint8_t modes);
// Opens a window on top; shows an error box and opens nothing when the stack is
// full or the heap cannot hold the region it covers. True when the window opened, so
// that a caller can keep from writing into, or later closing, a window it never got.
bool OpenWindow(std::uint8_t top, std::uint8_t left, std::uint8_t rows, std::uint8_t cols,
                std::uint16_t windowAttr, std::uint16_t borderAttr, std::uint8_t style,
                std::uint8_t id);
void CloseWindow();

// Titles and dividers in the top window's frame.
void WriteWindowTitle(std::uint8_t line, std::uint8_t placement, std::string_view text);
void ClearTitleLine(std::uint8_t line);
void DrawDivider(std::uint8_t kind, std::uint8_t offset);

// Shows the message of an error code in a box of its own and waits for a key.
void ReportWindowError(std::uint8_t code);

// Points the console at the top window: its interior, its colour, its cursor.
void ActivateTop();
// A frame in a style and a cleared interior; nothing when rows or cols is below 2.
void DrawFrame(std::uint8_t top, std::uint8_t left, std::uint8_t rows, std::uint8_t cols,
               std::uint16_t windowAttr, std::uint16_t borderAttr, std::uint8_t style);
// The top window grows out of its centre, one frame a step.
void GrowWindow();

struct FrameRect {
  int Top = 0, Left = 0, Rows = 0, Cols = 0;
};
// The frames GrowWindow draws for a window, in order; the last is the whole window.
std::vector<FrameRect> GrowFrames(const WindowRecord& window);

// Hiding, showing and raising by id.
void HideWindow();
void ShowWindow(std::uint8_t id);
void RaiseWindow(std::uint8_t id);
// The slot of a window with the id, visible ones first from the top, or 0.
std::uint8_t FindWindow(std::uint8_t id);

// The stack as it stands.
const WindowRecord& CurrentWindow();  // the top visible window
const WindowRecord& WindowStack(std::uint8_t slot);
std::uint8_t VisibleCount();
std::uint8_t HiddenStart();
std::uint8_t NextModes();
std::uint8_t ExplodeDelay();
