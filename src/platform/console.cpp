/*
 * Draws text into screen memory inside a movable window, with one shared state holding the window
 * edges, the attribute and the end of the last tone. The cursor is not part of that state: it is
 * read from the BIOS position, which counts from 0, and converted to the 1-based coordinates used
 * here. Writing changes only memory and cursor; Delay, and Tone through it, has the backend show
 * the result.
 */
#include "platform/console.h"

#include "platform/backend.h"
#include "platform/focus.h"
#include "platform/keyboard.h"
#include "platform/video_memory.h"

namespace {

struct ConsoleState {
  int left = 1, top = 1, right = kScreenCols, bottom = kScreenRows;
  std::uint8_t attr = 0x07;
  bool breakCheck = true;  // kept because the emulated PC has it: Ctrl+Break is not read
  bool snowCheck = false;  // kept because the emulated PC has it: no retrace to wait for
  long toneEnd = 0;        // when the last tone ends, on the backend's clock (never below 0)
};
ConsoleState con;

int CursorScreenRow() {
  return BiosCursorRow() + 1;
}
int CursorScreenCol() {
  return BiosCursorCol() + 1;
}
void PlaceCursor(int row, int col) {
  SetBiosCursor(static_cast<std::uint8_t>(row - 1), static_cast<std::uint8_t>(col - 1));
}

// Clips to the screen, not to the window, so no cell outside screen memory is touched; keeping to
// the window is the caller's part.
void PutCell(int row, int col, std::uint8_t ch) {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return;
  std::uint8_t* cell = ScreenCell(row, col);
  cell[0] = ch;
  cell[1] = con.attr;
}

void BlankRow(int row) {
  for (int c = con.left; c <= con.right; ++c)
    PutCell(row, c, ' ');
}

void ScrollUp() {
  const int width = con.right - con.left + 1;
  // Going from the top down, each row is copied before it is overwritten. A window of one row
  // skips the loop and is only blanked.
  for (int r = con.top; r < con.bottom; ++r) {
    std::uint8_t* to = ScreenCell(r, con.left);
    const std::uint8_t* from = ScreenCell(r + 1, con.left);
    for (int i = 0; i < width * 2; ++i)
      to[i] = from[i];
  }
  BlankRow(con.bottom);
}

// One row down in the same column; the window scrolls at its bottom row.
void LineFeed(int& row) {
  if (row >= con.bottom) {
    ScrollUp();
    row = con.bottom;
  } else {
    ++row;
  }
}

}  // namespace

void SetTextWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenCols || bottom > kScreenRows || left > right ||
      top > bottom) {
    return;
  }
  con.left = left;
  con.top = top;
  con.right = right;
  con.bottom = bottom;
  PlaceCursor(top, left);
}

int WindowLeft() {
  return con.left;
}
int WindowTop() {
  return con.top;
}
int WindowRight() {
  return con.right;
}
int WindowBottom() {
  return con.bottom;
}

void ClearWindow() {
  for (int r = con.top; r <= con.bottom; ++r)
    BlankRow(r);
  PlaceCursor(con.top, con.left);
}

// With the window's left edge at 10, column 3 lands on screen column 12.
void GotoXY(int col, int row) {
  const int c = con.left + col - 1;
  const int r = con.top + row - 1;
  if (col < 1 || row < 1 || c > con.right || r > con.bottom) return;
  PlaceCursor(r, c);
}

int WhereX() {
  return CursorScreenCol() - con.left + 1;
}
int WhereY() {
  return CursorScreenRow() - con.top + 1;
}

std::uint8_t TextAttr() {
  return con.attr;
}
void SetTextAttr(std::uint8_t attr) {
  con.attr = attr;
}

void WriteText(std::string_view text) {
  int row = CursorScreenRow();
  int col = CursorScreenCol();
  // Starting as true when the focus does not follow text leaves it alone; otherwise the first cell
  // drawn sets it, and control codes before that do not.
  bool marked = !FocusFollowsText();
  for (char c : text) {
    const auto ch = static_cast<std::uint8_t>(c);
    switch (ch) {
      case 13:
        col = con.left;
        break;
      case 10:
        LineFeed(row);
        break;
      case 7:
        BackendBell();
        break;
      case 8:
        if (col > con.left) --col;
        break;
      default:
        if (!marked) {
          SetLightedFocus({row, col});
          marked = true;
        }
        PutCell(row, col, ch);
        // The wrap comes right after the last column is filled, so a character in the bottom right
        // corner scrolls the window at once.
        if (++col > con.right) {
          col = con.left;
          LineFeed(row);
        }
        break;
    }
  }
  PlaceCursor(row, col);
}

void WriteLine(std::string_view text) {
  WriteText(text);
  WriteText("\r\n");
}

void SetBreakCheck(bool on) {
  con.breakCheck = on;
}
bool BreakCheck() {
  return con.breakCheck;
}
void SetConsoleSnowCheck(bool on) {
  con.snowCheck = on;
}
bool ConsoleSnowCheck() {
  return con.snowCheck;
}

std::uint8_t ReadConsoleKey() {
  return DosReadKey();
}

void Delay(int milliseconds) {
  BackendPresent();
  if (milliseconds > 0) BackendSleep(milliseconds);
}

void Bell() {
  BackendBell();
}

void Tone(int milliseconds) {
  const long now = BackendMilliseconds();
  if (now >= con.toneEnd) {
    Bell();
    con.toneEnd = now + milliseconds;
  }
  // Checked after the ring, so waiting keys cut the pause but not the bell.
  if (KeyInputPending()) return;
  // Waits only for what is left: Tone(200) at 1000 sets the end to 1200, and another at 1050 waits
  // 150 without ringing.
  Delay(static_cast<int>(con.toneEnd - now));
}

void ResetConsole() {
  con = ConsoleState{};
  ResetFocus();
}

void StartConsole() {
  ResetVideoMemory(BackendIsMonochrome());
  ResetConsole();
}
