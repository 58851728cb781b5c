/*
 * Checks two pure calculations for a terminal smaller than the 25-row, 80-column screen: which
 * screen row to show first, and the wording of the notice when even 80 x 24 is not available. Both
 * tables pass plain numbers and compare results, so no terminal or program run is needed. A final
 * sweep over widths checks what must hold for the notice at any wrapping.
 */
#include "terminal/screen_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct ViewCase {
  const char* what;
  int terminalRows;
  RowSpan window;
  std::optional<int> cursorRow;
  // The view's first row before the call. It decides when the window fits either way: rows 10 to
  // 16 stay at 2 if the view was at 2.
  int shownFirst;
  int expected;
};

TEST(ScreenView, FirstShownRowKeepsTheWindowInUseAndTheCursorInView) {
  // With 24 rows the answer can only be 1 (rows 1 to 24) or 2 (rows 2 to 25). A window of all 25
  // rows cannot fit, so the cursor decides: on row 1 it forces 1, without one the bottom row wins.
  const ViewCase cases[] = {
      {"25 rows show the whole screen", 25, {1, 25}, std::nullopt, 2, 1},
      {"more rows show it from the top", 40, {7, 25}, 12, 1, 1},
      {"the main window: its legend at the bottom", 24, {1, 25}, std::nullopt, 1, 2},
      {"the main window with its bar", 24, {1, 25}, std::nullopt, 2, 2},
      {"a full-height window with the cursor on row 1", 24, {1, 25}, 1, 2, 1},
      {"a full-height window with the cursor inside", 24, {1, 25}, 10, 2, 2},
      {"the loan form after the menu", 24, {1, 14}, std::nullopt, 2, 1},
      {"a field of the loan form", 24, {1, 14}, 2, 1, 1},
      {"the schedule over the form", 24, {7, 25}, std::nullopt, 1, 2},
      {"the calendar over the menu stays", 24, {4, 18}, std::nullopt, 2, 2},
      {"the calendar over the form stays", 24, {2, 16}, std::nullopt, 1, 1},
      {"a cash-flow form after the menu", 24, {1, 23}, 3, 2, 1},
      {"a box in the middle stays where the view is", 24, {10, 16}, std::nullopt, 2, 2},
      {"a box at the bottom", 24, {20, 25}, std::nullopt, 1, 2},
      {"a cursor on row 25 outside the window", 24, {5, 10}, 25, 1, 2},
      {"a window that runs off the screen", 24, {15, 29}, std::nullopt, 1, 2},
      {"a view beyond the screen is brought back", 24, {5, 10}, std::nullopt, 7, 2},
      {"a view before the screen is brought back", 24, {5, 10}, std::nullopt, 0, 1},
  };
  for (const ViewCase& c : cases) {
    EXPECT_EQ(FirstShownRow(c.terminalRows, c.window, c.cursorRow, c.shownFirst), c.expected)
        << c.what;
  }
}

TEST(ScreenView, SizeNoticeSaysTheSizesAndTheWayOut) {
  struct NoticeCase {
    int cols, rows;
    std::vector<std::string> expected;
  };
  // Text wraps at spaces, a word wider than the terminal is cut ("Termi" at 5 columns), and lines
  // beyond the last row are dropped, so zero rows give an empty list.
  const NoticeCase cases[] = {
      {100,
       23,
       {"Terminal 100 x 23 is too small: 80 x 24 needed. Enlarge it, or press Ctrl+Q to quit."}},
      {60,
       20,
       {"Terminal 60 x 20 is too small: 80 x 24 needed. Enlarge it,", "or press Ctrl+Q to quit."}},
      {20, 3, {"Terminal 20 x 3 is", "too small: 80 x 24", "needed. Enlarge it,"}},
      {5, 2, {"Termi", "5 x 2"}},
      {80, 0, {}},
  };
  for (const NoticeCase& c : cases) {
    EXPECT_EQ(SizeNoticeLines(c.cols, c.rows), c.expected) << c.cols << " x " << c.rows;
  }
}

// However narrow the terminal, every line fits, and with rows enough the way out shows.
TEST(ScreenView, SizeNoticeFitsEveryWidth) {
  for (int cols = 1; cols <= 100; ++cols) {
    const std::vector<std::string> lines = SizeNoticeLines(cols, 100);
    std::string all;
    for (const std::string& line : lines) {
      EXPECT_LE(static_cast<int>(line.size()), cols) << cols;
      all += line + " ";
    }
    // "Ctrl+Q" is six characters, so narrower terminals have to cut it.
    if (cols >= 6) {
      EXPECT_NE(all.find("Ctrl+Q"), std::string::npos) << cols;
    }
  }
}

}  // namespace
