// Which rows of the 80 x 25 screen a terminal with fewer rows shows: the window in use
// and the cursor stay in view, and the view moves only when they would leave it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/focus.h"

// The fewest rows the program runs in: the view of a terminal this high or higher.
inline constexpr int kFewestTerminalRows = 24;

// The first screen row (1-based) a terminal of terminalRows rows shows, given the
// window in use, the row the terminal cursor stands on (the field being edited or the
// lighted item; none where nothing is to be kept in view beside the window), and the
// first row shown now. A terminal of 25 rows or more shows the whole screen from row 1.
//
// While the window and the cursor fit in view as it stands, the view stays; otherwise
// it moves as little as brings them in. A window taller than the view (the main
// window, a full-screen help box) is shown from its bottom, where its key legend or
// "Press Any Key" stands, unless that would hide the cursor.
int FirstShownRow(int terminalRows, RowSpan window, std::optional<int> cursorRow, int shownFirst);

// The notice a terminal smaller than 80 x 24 shows instead of the screen: its size,
// the size needed and the way out, on one line where it fits; on a narrower terminal
// the words wrap (a word longer than a line is cut), so that the way out still shows.
// At most terminalRows lines.
std::vector<std::string> SizeNoticeLines(int terminalCols, int terminalRows);
