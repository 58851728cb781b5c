/*
 * Keeps overlapping text windows as a stack of records, each non-fixed one owning a heap copy of
 * the screen cells it covers. OpenWindow stores the old top's cursor, saves the region, draws, and
 * ends in ActivateTop; CloseWindow runs the same path backwards. CurrentWindow is a working copy
 * of the top slot, and the drawing helpers read it, so it must be set before they run. InitWindows
 * has to come first, since it puts the fixed base window in slot 0.
 */
#include "screen/windows.h"

#include <algorithm>
#include <string>

#include "platform/console.h"
#include "platform/focus.h"
#include "platform/video_memory.h"
#include "screen/video.h"
#include "screen/window_stack.h"

namespace {

// Visible windows fill the slots from 0 up to VisibleCount, hidden ones those from HiddenStart to
// the end; the slots between are free.
WindowStackState stack;

constexpr std::uint8_t kBlank = ' ';
constexpr std::uint16_t kShadowAttr = 0x00;
constexpr std::uint16_t kErrorBoxAttr = 0xF0;
constexpr int kErrorBoxTop = 12;
constexpr int kErrorBoxRows = 3;
// Bounds the buffer in ReportWindowError: a message may have at most 56 - 16 = 40 characters. The
// longest now has 22, which makes a box 38 columns wide.
constexpr int kErrorBoxMaxCols = 56;
constexpr int kErrorBoxMargin = 16;
constexpr int kToneMs = 30;

constexpr std::array<std::string_view, 3> kErrorMessages = {
    "Not enough Heap space!",
    "Too many Windows!",
    "Fixed/Perm Mode!",
};

// Keeps the low eight bits, so -1 becomes 255; Count raises negative sizes to zero before they get
// here.
std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value);
}
// A count of rows or columns; none when the window is too small to have any.
std::uint8_t Count(int value) {
  return Byte(std::max(value, 0));
}

// The characters of a style; a style beyond the table draws like style 1, in blanks.
const std::array<std::uint8_t, 15>& StyleChars(std::uint8_t style) {
  return BorderStyles[style >= 1 && style <= BorderStyles.size() ? style - 1 : 0];
}

// Both strips must stay inside the region OpenWindow saves, or closing would leave shadow behind.
// With Left 10 and Cols 20, a left shadow fills columns 8 to 9 beside the window and 8 to 27 below
// it; a right shadow fills 30 to 31 and 12 to 31.
void DrawShadow(const WindowRecord& w) {
  int strip = 0;  // first column of the vertical strip
  int start = 0;  // first column of the strip below the window
  if ((w.Modes & ModeShadowLeft) != 0) {
    strip = w.Left - 2;
    start = w.Left - 2;
  } else if ((w.Modes & ModeShadowRight) != 0) {
    strip = w.Right + 1;
    start = w.Left + 2;
  } else {
    return;
  }
  FillBlock(Byte(w.Top + 1), Byte(strip), Count(w.Rows - 1), 2, kShadowAttr, kBlank);
  FillBlock(Byte(w.Bottom + 1), Byte(start), 1, w.Cols, kShadowAttr, kBlank);
}

}  // namespace

WindowStackState& Stack() {
  return stack;
}

// Writes to the slot at VisibleCount, so it must run before that count changes and before the
// console cursor moves to another window.
void KeepTopCursor() {
  stack.CurrentWindow.SavedRow = CursorRow();
  stack.CurrentWindow.SavedCol = CursorCol();
  stack.WindowStack[stack.VisibleCount] = stack.CurrentWindow;
}

bool HeapHolds(std::size_t bytes) {
  return HeapLargestFree() >= bytes;
}

void SaveRegion(const WindowRecord& w, std::span<std::uint8_t> buffer) {
  SaveBlock(w.Top, w.SaveLeft, w.SaveRows, w.SaveCols, buffer);
}

void RestoreRegion(const WindowRecord& w, std::span<const std::uint8_t> buffer) {
  RestoreBlock(w.Top, w.SaveLeft, w.SaveRows, w.SaveCols, buffer);
}

const WindowRecord& CurrentWindow() {
  return stack.CurrentWindow;
}
// An index past the end reads the last slot, 30.
const WindowRecord& WindowStack(std::uint8_t slot) {
  return stack.WindowStack[std::min<std::size_t>(slot, kWindowSlots - 1)];
}
std::uint8_t VisibleCount() {
  return stack.VisibleCount;
}
std::uint8_t HiddenStart() {
  return stack.HiddenStart;
}
std::uint8_t NextModes() {
  return stack.NextModes;
}
std::uint8_t ExplodeDelay() {
  return stack.ExplodeDelay;
}

// Expects CurrentWindow to be the new top already. A framed window's text area leaves out the
// border cells, while an unframed one uses its full rectangle.
void ActivateTop() {
  const WindowRecord& w = stack.CurrentWindow;
  SetWindowInUse({w.Top, w.Bottom});
  SetTextAttr(static_cast<std::uint8_t>(w.WindowAttr));
  if (BiosActivePage() == 0) {
    if (w.Style == 0) {
      SetTextWindow(w.Left, w.Top, w.Right, w.Bottom);
    } else {
      SetTextWindow(w.Left + 1, w.Top + 1, w.Right - 1, w.Bottom - 1);
    }
  }
  SetCursorPos(w.SavedRow, w.SavedCol);
  // Until something is lighted in it, the attention is on the window now on top.
  SetFocusFollowsText(false);
  SetFocusPoint({WindowTop(), WindowLeft()});
}

void ResetWindows() {
  stack = WindowStackState{};
}

void InitWindows(std::uint16_t attribute, bool clearScreen) {
  SetConsoleSnowCheck(SnowCheck());
  // The dropped windows give their saved regions back, so that starting over (after a
  // colour change) never leaves the heap short.
  for (std::size_t slot = 1; slot <= stack.VisibleCount; ++slot) {
    HeapRelease(stack.WindowStack[slot].SaveBuffer);
  }
  for (std::size_t slot = stack.HiddenStart; slot < kWindowSlots; ++slot) {
    HeapRelease(stack.WindowStack[slot].SaveBuffer);
  }
  stack.WindowStack.fill(WindowRecord{});
  stack.VisibleCount = 0;
  stack.HiddenStart = kWindowSlots;

  // The whole screen, unframed, with id 0, its cursor at home and nothing saved.
  WindowRecord base;
  base.Rows = ScreenRows();
  base.Cols = ScreenCols();
  base.Bottom = base.Rows;
  base.Right = base.Cols;
  base.WindowAttr = attribute;
  base.BorderAttr = attribute;
  // Being fixed, the base window is refused by CloseWindow, which keeps VisibleCount from dropping
  // below zero.
  base.Modes = ModeFixed;
  stack.CurrentWindow = base;
  stack.WindowStack[0] = base;

  stack.NextModes = 0;
  const std::uint8_t model = MachineModel();
  stack.ExplodeDelay = model == 0xFC || model == 0xF8 ? 18 : 12;
  ActivateTop();
  if (clearScreen) FillBlock(1, 1, ScreenRows(), ScreenCols(), attribute, kBlank);
}

// When both shadows are asked for, the right one wins, and the hidden flag is dropped: 4 + 8 + 16
// + 32 = 60 is stored as 24.
void SetNextWindowModes(std::uint8_t modes) {
  modes = static_cast<std::uint8_t>(modes & ~ModeHidden);
  if ((modes & ModeShadowLeft) != 0 && (modes & ModeShadowRight) != 0) {
    modes = static_cast<std::uint8_t>(modes & ~ModeShadowLeft);
  }
  stack.NextModes = modes;
}

bool OpenWindow(std::uint8_t top, std::uint8_t left, std::uint8_t rows, std::uint8_t cols,
                std::uint16_t windowAttr, std::uint16_t borderAttr, std::uint8_t style,
                std::uint8_t id) {
  // The next slot up must lie below HiddenStart. With nothing hidden that allows 30 windows; with
  // HiddenStart at 29 it allows 28.
  if (stack.VisibleCount == stack.HiddenStart - 1) {
    ReportWindowError(kTooManyWindows);
    return false;
  }
  const std::uint8_t modes = stack.NextModes;
  WindowRecord w;
  w.Top = top;
  w.Left = left;
  w.Rows = rows;
  w.Cols = cols;
  w.Bottom = Byte(top + rows - 1);
  w.Right = Byte(left + cols - 1);
  w.WindowAttr = windowAttr;
  w.BorderAttr = borderAttr;
  w.Style = style;
  w.Id = id;
  w.Modes = modes;
  // A shadow adds two columns and one row to the saved region: a window of 10 rows by 20 columns
  // saves 11 * 22 * 2 = 484 bytes.
  if ((modes & (ModeShadowLeft | ModeShadowRight)) != 0) {
    w.SaveLeft = (modes & ModeShadowLeft) != 0 ? Byte(left - 2) : left;
    w.SaveCols = Byte(cols + 2);
    w.SaveRows = Byte(rows + 1);
  } else {
    w.SaveLeft = left;
    w.SaveCols = cols;
    w.SaveRows = rows;
  }
  w.SaveSize = static_cast<std::uint16_t>(w.SaveRows * w.SaveCols * 2);
  const bool fixed = (modes & ModeFixed) != 0;
  // Checked before anything on the stack or screen changes, so a refusal leaves both as they were.
  // A fixed window saves nothing and needs no heap.
  if (!fixed && !HeapHolds(w.SaveSize)) {
    ReportWindowError(kHeapError);
    return false;
  }

  KeepTopCursor();
  ++stack.VisibleCount;

  if (style == 0) {
    w.SavedRow = top;
    w.SavedCol = left;
  } else {
    w.SavedRow = Byte(top + 1);
    w.SavedCol = Byte(left + 1);
  }
  // The region must be copied before the first frame is drawn, or the window would save its own
  // picture.
  if (!fixed) {
    w.SaveBuffer = HeapAllocate(w.SaveSize);
    SaveRegion(w, HeapBlock(w.SaveBuffer));
  }
  // GrowWindow takes the window from here, not from arguments.
  stack.CurrentWindow = w;
  SetWindowInUse({w.Top, w.Bottom});  // in view while it grows, too

  if ((modes & ModeExplode) != 0) {
    GrowWindow();
  } else {
    DrawFrame(top, left, rows, cols, windowAttr, borderAttr, style);
  }
  DrawShadow(w);
  stack.WindowStack[stack.VisibleCount] = stack.CurrentWindow;
  ActivateTop();
  return true;
}

void CloseWindow() {
  WindowRecord& w = stack.CurrentWindow;
  if ((w.Modes & ModeFixed) != 0) {
    ReportWindowError(kFixedMode);
    return;
  }
  // The cells go back while the block is still held, and the slot below becomes current only
  // afterwards, because w refers to CurrentWindow itself.
  RestoreRegion(w, HeapBlock(w.SaveBuffer));
  HeapRelease(w.SaveBuffer);
  stack.WindowStack[stack.VisibleCount].SaveBuffer = kNoBlock;
  --stack.VisibleCount;
  stack.CurrentWindow = stack.WindowStack[stack.VisibleCount];
  ActivateTop();
}

void DrawFrame(std::uint8_t top, std::uint8_t left, std::uint8_t rows, std::uint8_t cols,
               std::uint16_t windowAttr, std::uint16_t borderAttr, std::uint8_t style) {
  // Also keeps the two subtractions for the interior from going below zero.
  if (rows < 2 || cols < 2) return;
  if (style == 0) {
    FillBlock(top, left, rows, cols, windowAttr, kBlank);
    return;
  }
  const auto& c = StyleChars(style);
  const std::uint8_t bottom = Byte(top + rows - 1);
  const std::uint8_t right = Byte(left + cols - 1);
  const std::uint8_t inRows = Byte(rows - 2);
  const std::uint8_t inCols = Byte(cols - 2);
  FillBlock(top, left, 1, 1, borderAttr, c[0]);
  FillBlock(top, Byte(left + 1), 1, inCols, borderAttr, c[1]);
  FillBlock(top, right, 1, 1, borderAttr, c[2]);
  FillBlock(Byte(top + 1), left, inRows, 1, borderAttr, c[3]);
  FillBlock(Byte(top + 1), right, inRows, 1, borderAttr, c[4]);
  FillBlock(bottom, left, 1, 1, borderAttr, c[5]);
  FillBlock(bottom, Byte(left + 1), 1, inCols, borderAttr, c[6]);
  FillBlock(bottom, right, 1, 1, borderAttr, c[7]);
  FillBlock(Byte(top + 1), Byte(left + 1), inRows, inCols, windowAttr, kBlank);
}

std::vector<FrameRect> GrowFrames(const WindowRecord& w) {
  // The first frame starts inside the window even when it is one row or one column
  // high, so no step draws outside the saved region.
  int r1 = std::max<int>(w.Top, w.Top + w.Rows / 2 - 1);
  // For 25 rows by 80 columns at (1, 1) the start is rows 12 to 13 and column 40, and the step is
  // 4. The first frame is then rows 11 to 14, columns 36 to 44, and the twelfth is the whole
  // window.
  int r2 = w.Bottom - w.Rows / 2;
  int c1 = std::max<int>(w.Left, w.Left + w.Cols / 2 - 1);
  int c2 = w.Right - w.Cols / 2;
  // Wide windows widen faster than they heighten, by at most four columns a step.
  constexpr int kMaxStep = 4;
  const int step = std::min(w.Cols / std::max<int>(w.Rows, 1) + 1, kMaxStep);
  std::vector<FrameRect> frames;
  do {
    if (r1 > w.Top) --r1;
    if (r2 < w.Bottom) ++r2;
    if (c1 > w.Left) c1 = std::max<int>(c1 - step, w.Left);
    if (c2 < w.Right) c2 = std::min<int>(c2 + step, w.Right);
    frames.push_back(FrameRect{r1, c1, r2 - r1 + 1, c2 - c1 + 1});
  } while (c2 != w.Right || r2 != w.Bottom);
  return frames;
}

void GrowWindow() {
  const WindowRecord& w = stack.CurrentWindow;
  // Each frame contains the one before, so clearing its interior also wipes the previous border.
  for (const FrameRect& f : GrowFrames(w)) {
    DrawFrame(Byte(f.Top), Byte(f.Left), Count(f.Rows), Count(f.Cols), w.WindowAttr, w.BorderAttr,
              w.Style);
    if (!SnowCheck()) Delay(stack.ExplodeDelay);
  }
}

// Keeping the attributes gives the title the border's colour. Left and right placement leave one
// border cell beside the corner: with Right 80, ten characters take columns 69 to 78.
void WriteWindowTitle(std::uint8_t line, std::uint8_t placement, std::string_view text) {
  const WindowRecord& w = stack.CurrentWindow;
  const std::uint8_t row = line == kBottomLine ? w.Bottom : w.Top;
  const int length = static_cast<int>(text.size());
  switch (placement) {
    case kAlignLeft:
      WriteStringAt(row, Byte(w.Left + 2), kKeepAttributes, text);
      break;
    case kAlignRight:
      WriteStringAt(row, Byte(w.Right - length - 1), kKeepAttributes, text);
      break;
    default:
      WriteCentred(row, w.Left, w.Right, kKeepAttributes, text);
      break;
  }
}

// Puts the plain edge back between the corners, which also replaces a divider's junction on that
// line.
void ClearTitleLine(std::uint8_t line) {
  const WindowRecord& w = stack.CurrentWindow;
  const std::uint8_t row = line == kBottomLine ? w.Bottom : w.Top;
  if (w.Style == 0) {
    FillBlock(row, w.Left, 1, w.Cols, kKeepAttributes, kBlank);
  } else {
    const auto& c = StyleChars(w.Style);
    FillBlock(row, Byte(w.Left + 1), 1, Count(w.Cols - 2), kKeepAttributes,
              line == kBottomLine ? c[6] : c[1]);
  }
}

// The offset counts from the frame itself, so 1 is the first interior row or column. Any kind but
// kVerticalDivider draws a horizontal one.
void DrawDivider(std::uint8_t kind, std::uint8_t offset) {
  const WindowRecord& w = stack.CurrentWindow;
  if (w.Style == 0) return;
  const auto& c = StyleChars(w.Style);
  if (kind == kVerticalDivider) {
    const std::uint8_t col = Byte(w.Left + offset);
    FillBlock(w.Top, col, 1, 1, w.BorderAttr, c[11]);
    FillBlock(Byte(w.Top + 1), col, Count(w.Rows - 2), 1, w.BorderAttr, c[12]);
    FillBlock(w.Bottom, col, 1, 1, w.BorderAttr, c[13]);
  } else {
    const std::uint8_t row = Byte(w.Top + offset);
    FillBlock(row, w.Left, 1, 1, w.BorderAttr, c[8]);
    FillBlock(row, Byte(w.Left + 1), 1, Count(w.Cols - 2), w.BorderAttr, c[9]);
    FillBlock(row, w.Right, 1, 1, w.BorderAttr, c[10]);
  }
}

void ReportWindowError(std::uint8_t code) {
  // An unknown code gives an empty message, and the box shows only the key prompt.
  const std::string_view message =
      code >= 1 && code <= kErrorMessages.size() ? kErrorMessages[code - 1] : std::string_view{};
  const int width = static_cast<int>(message.size()) + kErrorBoxMargin;
  const std::uint8_t col = Byte((ScreenCols() - width) / 2 + 1);
  // The box keeps what it covers in a buffer of its own, so it works with the heap
  // exhausted and whatever the state of the stack.
  std::array<std::uint8_t, std::size_t{kErrorBoxRows} * kErrorBoxMaxCols * 2> beneath{};
  SaveBlock(kErrorBoxTop, col, kErrorBoxRows, Byte(width), beneath);
  FillBlock(kErrorBoxTop, col, kErrorBoxRows, Byte(width), kErrorBoxAttr, kBlank);
  WriteCentred(kErrorBoxTop + 1, 1, ScreenCols(), kKeepAttributes,
               std::string(message) + " Press a key");
  Tone(kToneMs);
  // An extended key reads as 0 and then its scan code, so any key ends the wait.
  while (ReadConsoleKey() == 0) {
  }
  RestoreBlock(kErrorBoxTop, col, kErrorBoxRows, Byte(width), beneath);
}
