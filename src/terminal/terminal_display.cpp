#include "terminal/terminal_display.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/focus.h"
#include "platform/video_memory.h"
#include "terminal/display_tables.h"
#include "terminal/screen_view.h"
#include "terminal/terminal_session.h"

namespace {

enum class Palette {
  None,     // monochrome: bold, underline and reverse video only
  Eight,    // eight colours; a bright foreground is bold
  Sixteen,  // every PC colour has its own terminal colour
};

// With sixteen colours: pairs 1-128 are the PC's foreground and background
// pairs, the eight after them the bright border colours.
constexpr short kBrightBorderPairs = 1 + 16 * 8;

struct CellStyle {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  bool blank = false;  // the character does not show (foreground = background)
};

struct Display {
  bool monochrome = false;
  bool steady = false;  // blinking text stands out in bold instead
  Palette palette = Palette::None;
  short pairBase = 1;  // pair of the PC colour pair 0 (black on black)
  std::array<CellStyle, 256> styles{};
  std::array<wchar_t, 256> wide{};   // UTF-8 terminals
  std::array<chtype, 256> narrow{};  // other terminals: line drawing set or ASCII
  std::array<std::uint8_t, kScreenBytes> shown{};
  bool wholeScreen = true;
  bool clearFirst = false;
  bool noticeShown = false;
  int lines = 0, cols = 0;
  int firstRow = 1;  // the screen row on the terminal's first row (24 rows show 24 of 25)
  int border = -1;
  int cursorVisible = -1;
  int cursorRow = -1, cursorCol = -1;
  bool changedSinceEmptyCheck = true;
  int sessionStart = 0;  // the session's counts this display follows
  int screenLosses = 0;
};
Display display;

bool steadyRequested = false;  // --no-blink

bool VariableSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool NoColorRequested() {
  return VariableSet("NO_COLOR");
}

// Blinking text shown steady: asked for with --no-blink or ZENTAVO_NO_BLINK.
bool SteadyTextRequested() {
  return steadyRequested || VariableSet("ZENTAVO_NO_BLINK");
}

short PairOf(int fg, int bg) {
  if (display.palette == Palette::Sixteen) return static_cast<short>(1 + bg * 16 + fg);
  return static_cast<short>(display.pairBase + bg * 8 + (fg & 7));
}

void SetUpColors() {
  const bool usable = !display.monochrome && COLORS >= 8 && COLOR_PAIRS >= 64;
  if (!usable) {
    display.monochrome = true;
    display.palette = Palette::None;
    return;
  }
  if (COLORS >= 16 && COLOR_PAIRS >= kBrightBorderPairs + 8) {
    display.palette = Palette::Sixteen;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        init_pair(PairOf(fg, bg), static_cast<short>(TerminalColor(fg)),
                  static_cast<short>(TerminalColor(bg)));
      }
    }
    for (int b = 8; b < 16; ++b) {  // bright border colours
      init_pair(static_cast<short>(kBrightBorderPairs + b - 8), 0,
                static_cast<short>(TerminalColor(b)));
    }
    return;
  }
  display.palette = Palette::Eight;
  // With exactly 64 pairs the first, which curses keeps for the terminal's own
  // colours, cannot be black on black; that one is drawn another way (StyleOf).
  display.pairBase = COLOR_PAIRS > 64 ? 1 : 0;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 8; ++fg) {
      const short pair = PairOf(fg, bg);
      if (pair > 0) {
        init_pair(pair, static_cast<short>(TerminalColor(fg)),
                  static_cast<short>(TerminalColor(bg)));
      }
    }
  }
}

CellStyle StyleOf(std::uint8_t attr) {
  CellStyle style;
  if (display.palette == Palette::None) {
    const MonoLook look = MonoLookOf(attr);
    if (look.reverse) style.attrs |= A_REVERSE;
    if (look.underline) style.attrs |= A_UNDERLINE;
    if (look.bold) style.attrs |= A_BOLD;
    if (look.blink) style.attrs |= display.steady ? A_BOLD : A_BLINK;
    style.blank = look.hidden;
    return style;
  }
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  if ((attr & 0x80) != 0) style.attrs |= display.steady ? A_BOLD : A_BLINK;
  if (display.palette == Palette::Eight && (fg & 8) != 0) style.attrs |= A_BOLD;
  style.pair = PairOf(fg, bg);
  if (style.pair == 0) {
    // Black on black without a pair of its own: blanks on light gray on black,
    // and dark gray (bright black) as dimmed light gray.
    style.pair = PairOf(7, 0);
    if ((fg & 8) != 0) {
      style.attrs = (style.attrs & ~A_BOLD) | A_DIM;
    } else {
      style.blank = true;
    }
  }
  return style;
}

attr_t BorderAttrs(int border) {
  if (display.palette == Palette::None) return A_NORMAL;
  if (display.palette == Palette::Sixteen && border >= 8) {
    return COLOR_PAIR(kBrightBorderPairs + border - 8);
  }
  return COLOR_PAIR(PairOf(7, border & 7));
}

void SetUpGlyphs() {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const auto u = static_cast<wchar_t>(Cp437ToUnicode(c));
    display.wide[c] = wcwidth(u) == 1 ? u : static_cast<wchar_t>(NearestAscii(c));
    // Lines and blocks from the line-drawing set, other characters as the locale's own
    // where its character set has them, the rest as the nearest ASCII.
    const char letter = LineDrawingLetter(c);
    const unsigned char own = LocaleByteOf(c);
    if (letter != 0) {
      display.narrow[c] = NCURSES_ACS(letter);
    } else {
      display.narrow[c] = own != 0 ? own : static_cast<unsigned char>(NearestAscii(c));
    }
  }
}

void DrawCell(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  const CellStyle& style = display.styles[attr];
  if (TerminalIsUtf8()) {
    const std::array<wchar_t, 2> text = {style.blank ? L' ' : display.wide[ch], L'\0'};
    cchar_t cell;
    setcchar(&cell, text.data(), style.attrs, style.pair, nullptr);
    mvwadd_wch(stdscr, row, col, &cell);
  } else {
    const chtype glyph = style.blank ? chtype{' '} : display.narrow[ch];
    mvwaddch(stdscr, row, col, glyph | style.attrs | COLOR_PAIR(style.pair));
  }
}

// The screen rows the terminal shows.
int ShownRows() {
  return std::min(LINES, kScreenRows);
}

// The cells of a larger terminal outside the 80 x 25 screen, in the border colour.
void DrawBorderArea(int border) {
  const chtype blank = chtype{' '} | BorderAttrs(border);
  for (int row = 0; row < LINES; ++row) {
    const int from = row < ShownRows() ? kScreenCols : 0;
    if (from < COLS) mvwhline(stdscr, row, from, blank, COLS - from);
  }
}

void ShowSizeNotice() {
  werase(stdscr);
  int row = 0;
  for (const std::string& line : SizeNoticeLines(COLS, LINES)) {
    mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
  }
  curs_set(0);
  leaveok(stdscr, TRUE);
  display.cursorVisible = 0;
}

// Draws what changed since the last present; true when anything was drawn.
bool DrawScreen() {
  const std::uint8_t* memory = ScreenMemory();
  bool drawn = false;
  const int border = BiosBorderColor() & 0x0F;
  if (display.wholeScreen || border != display.border) {
    DrawBorderArea(border);
    display.border = border;
    drawn = true;
  }
  const int firstRow = display.firstRow - 1;  // 0-based
  for (int row = firstRow; row < firstRow + ShownRows(); ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      const std::size_t at = (static_cast<std::size_t>(row) * kScreenCols + col) * 2;
      if (!display.wholeScreen && memory[at] == display.shown[at] &&
          memory[at + 1] == display.shown[at + 1]) {
        continue;
      }
      DrawCell(row - firstRow, col, memory[at], memory[at + 1]);
      display.shown[at] = memory[at];
      display.shown[at + 1] = memory[at + 1];
      drawn = true;
    }
  }
  display.wholeScreen = false;
  return drawn;
}

// The terminal cursor follows the BIOS cursor while it is shown for typing; hidden, or
// while the program waits on a choice it has lighted, it stands at the focus point, where
// a screen reader looks and where a terminal that cannot hide its cursor shows it. The
// cell of the screen (0-based) it stands on.
ScreenPoint TerminalCursorCell() {
  if (BiosCursorShown() && !FocusOnLightedItem()) return {BiosCursorRow(), BiosCursorCol()};
  const ScreenPoint focus = FocusPoint();
  return {std::clamp(focus.row, 1, kScreenRows) - 1, std::clamp(focus.col, 1, kScreenCols) - 1};
}

// The terminal cursor at cell (TerminalCursorCell); true when it moved or changed.
bool PlaceCursor(ScreenPoint cell, bool cellsDrawn) {
  const int visible = BiosCursorShown() ? 1 : 0;
  const auto [row, col] = cell;
  bool changed = false;
  leaveok(stdscr, FALSE);  // the size notice leaves the cursor where it falls
  if (visible != display.cursorVisible) {
    curs_set(visible);
    display.cursorVisible = visible;
    changed = true;
  }
  if (cellsDrawn || changed || row != display.cursorRow || col != display.cursorCol) {
    wmove(stdscr, std::clamp(row - (display.firstRow - 1), 0, ShownRows() - 1), col);
    changed = true;
  }
  display.cursorRow = row;
  display.cursorCol = col;
  return changed;
}

// A view of fewer rows than the screen follows the window in use and the terminal cursor
// (the field being edited, or the lighted item), on cursorRow (0-based); when it moves
// every cell is drawn again, and curses sends what changed on the terminal.
void FollowWindowInUse(int cursorRow) {
  const int first = FirstShownRow(LINES, WindowInUse(), cursorRow + 1, display.firstRow);
  if (first != display.firstRow) {
    display.firstRow = first;
    display.wholeScreen = true;
  }
}

// Colours, glyph tables and the cursor set up once curses has started.
void StartDisplay() {
  display = Display{};
  display.monochrome = !has_colors() || NoColorRequested();
  display.steady = SteadyTextRequested();
  if (!display.monochrome) {
    start_color();
    // A terminal without background-colour erase can clear the screen only in its own
    // colours. With pair 0 in curses's default (white on black) a clear is then written
    // out as blanks, and the first frame paints every cell twice; with pair 0 as the
    // terminal's own colours the clear is one command and each cell is painted once.
    // Colour cells have pairs of their own. Terminals with background-colour erase keep
    // the default, which clears in any colour as cheaply.
    if (tigetflag("bce") <= 0) use_default_colors();
  }
  SetUpColors();
  for (int attr = 0; attr < 256; ++attr) {
    display.styles[attr] = StyleOf(static_cast<std::uint8_t>(attr));
  }
  SetUpGlyphs();
}

// The next present clears the terminal and sends the whole screen.
void RedrawWholeScreen() {
  display.wholeScreen = true;
  display.clearFirst = true;
  display.noticeShown = false;
}

// Set up anew after each start of curses, and the whole screen sent again whenever
// the terminal may have lost it.
void FollowSession() {
  if (display.sessionStart != TerminalStarts()) {
    StartDisplay();
    display.sessionStart = TerminalStarts();
    display.screenLosses = TerminalScreenLosses();
  }
  if (display.screenLosses != TerminalScreenLosses()) {
    display.screenLosses = TerminalScreenLosses();
    RedrawWholeScreen();
  }
}

}  // namespace

void ShowBlinkingTextSteady(bool steady) {
  steadyRequested = steady;
}

bool TerminalTooSmall() {
  return LINES < kFewestTerminalRows || COLS < kScreenCols;
}

bool BackendIsMonochrome() {
  if (!TerminalStarted()) return NoColorRequested();
  FollowSession();
  return display.monochrome;
}

void BackendPresent() {
  if (!TerminalStarted() || TerminalSuspended()) return;
  HandleTerminalEvents();
  if (TerminalSizeSettling()) return;  // drawn once the size has settled
  FollowSession();
  if (LINES != display.lines || COLS != display.cols) {
    display.lines = LINES;
    display.cols = COLS;
    // A view of fewer rows than the screen moves by scrolling the terminal's rows.
    idlok(stdscr, LINES < kScreenRows ? TRUE : FALSE);
    RedrawWholeScreen();
  }
  if (display.clearFirst) {
    clearok(curscr, TRUE);
    display.clearFirst = false;
  }
  bool changed = false;
  if (TerminalTooSmall()) {
    if (!display.noticeShown) {
      ShowSizeNotice();
      display.noticeShown = true;
      display.wholeScreen = true;  // shown in full once the terminal is large enough
      changed = true;
    }
  } else {
    display.noticeShown = false;
    const ScreenPoint cursor = TerminalCursorCell();
    FollowWindowInUse(cursor.row);
    const bool drawn = DrawScreen();
    changed = PlaceCursor(cursor, drawn) || drawn;
  }
  if (changed) {
    wnoutrefresh(stdscr);
    UpdateTerminal();
    display.changedSinceEmptyCheck = true;
  }
}

bool ScreenChangedSinceEmptyCheck() {
  return display.changedSinceEmptyCheck;
}

void NoteEmptyCheck() {
  display.changedSinceEmptyCheck = false;
}

void BackendBell() {
  if (TerminalStarted() && !TerminalSuspended()) beep();
}
