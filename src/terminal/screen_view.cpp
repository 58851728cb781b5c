/*
 * Keeps no state of its own: the caller passes in the first row now shown and stores the answer,
 * and gets the size notice as lines already cut to the terminal's width.
 */
#include "terminal/screen_view.h"

#include <algorithm>
#include <cstddef>

#include "platform/video_memory.h"

int FirstShownRow(int terminalRows, RowSpan window, std::optional<int> cursorRow, int shownFirst) {
  if (terminalRows >= kScreenRows) return 1;
  const int rows = std::max(terminalRows, 1);
  const int lastFirst = kScreenRows - rows + 1;
  int top = std::clamp(window.top, 1, kScreenRows);
  int bottom = std::clamp(window.bottom, top, kScreenRows);
  if (cursorRow) {
    const int cursor = std::clamp(*cursorRow, 1, kScreenRows);
    top = std::min(top, cursor);
    bottom = std::max(bottom, cursor);
  }
  int first = std::clamp(shownFirst, 1, lastFirst);
  // A span too tall for the view is aligned to its bottom row: with 24 rows and a window on rows 1
  // to 25, first becomes 2, and goes back to 1 when the cursor is on row 1.
  if (bottom - top + 1 > rows) {
    first = bottom - rows + 1;
    if (cursorRow && *cursorRow < first) first = *cursorRow;
  } else if (top < first) {
    first = top;
  } else if (bottom > first + rows - 1) {
    first = bottom - rows + 1;
  }
  return std::clamp(first, 1, lastFirst);
}

std::vector<std::string> SizeNoticeLines(int terminalCols, int terminalRows) {
  // The size now comes first, so that even the first line says what is wrong.
  const std::string notice =
      "Terminal " + std::to_string(terminalCols) + " x " + std::to_string(terminalRows) +
      " is too small: " + std::to_string(kScreenCols) + " x " +
      std::to_string(kFewestTerminalRows) + " needed. Enlarge it, or press Ctrl+Q to quit.";
  const auto width = static_cast<std::size_t>(std::max(terminalCols, 1));
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < notice.size() && static_cast<int>(lines.size()) < terminalRows) {
    // After the last word find gives npos, held here to the notice's length, so at ends one past
    // it and the loop stops.
    const std::size_t end = std::min(notice.find(' ', at), notice.size());
    const std::string word = notice.substr(at, end - at).substr(0, width);
    at = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The line being filled has not been stored yet; it is dropped when the rows are already used
  // up.
  if (!line.empty() && static_cast<int>(lines.size()) < terminalRows) lines.push_back(line);
  return lines;
}
