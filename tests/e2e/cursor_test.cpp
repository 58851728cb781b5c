// The real program in tmux: while it waits with something lighted or chosen, the
// terminal's cursor (tmux's cursor_x and cursor_y) stands at the start of that item,
// shown or hidden, so that a screen reader follows it; a field being edited keeps the
// cursor where the typing goes; a terminal that cannot hide its cursor shows it on the
// lighted bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"

namespace {

using e2e::AtMainScreen;
using e2e::Screen;
using e2e::TmuxSession;

// Stands for the calendar's month and year, whichever month it opens on.
constexpr const char32_t* kAnyMonth = U"<month>";

// One step of a walk through the screens: the keys typed (tmux key names; other words
// type their characters), then where the cursor waits: the text that starts there (the
// rest of the row), whether that cell starts a lighted item (its look differs from the
// cell before; otherwise it is the look of the cell after), whether the cursor is shown,
// and where a field is edited its column; where the item is no sign of the screen, a
// text the screen shows.
struct Step {
  std::vector<std::string> keys;
  std::u32string item;
  bool lighted = false;
  bool shown = false;
  int col = 0;  // 0: not checked
  std::string shows = {};
};

bool StartsWithMonth(const std::u32string& text) {
  for (const char32_t* month :
       {U"January ", U"February ", U"March ", U"April ", U"May ", U"June ", U"July ", U"August ",
        U"September ", U"October ", U"November ", U"December "}) {
    if (text.starts_with(month)) return true;
  }
  return false;
}

// Types each step's keys, waits until the cursor stands where the step says, on a
// cell lighted or not as it says (the screen and the cursor are read one after the
// other: a screen read just before the bar moved shows the item's text unlighted), and
// checks the rest.
void Walk(const TmuxSession& session, const std::vector<Step>& steps) {
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    for (const std::string& key : step.keys) {
      session.SendKeys(key);
    }
    TmuxSession::Cursor cursor;
    const auto there = [&](const Screen& s) {
      cursor = session.TerminalCursor();
      const std::u32string row = s.Row(cursor.row);
      const std::u32string rest =
          cursor.col <= static_cast<int>(row.size()) ? row.substr(cursor.col - 1) : U"";
      const bool item =
          step.item == kAnyMonth ? StartsWithMonth(rest) : rest.starts_with(step.item);
      const e2e::CellLook look = s.LookAt(cursor.row, cursor.col);
      const bool lighted = step.lighted ? look != s.LookAt(cursor.row, cursor.col - 1)
                                        : look == s.LookAt(cursor.row, cursor.col + 1);
      return item && lighted && (step.col == 0 || cursor.col == step.col) &&
             (step.shows.empty() || e2e::Shows(s, step.shows));
    };
    ASSERT_TRUE(session.WaitFor(there, &screen))
        << "step " << i << ": cursor at row " << cursor.row << ", column " << cursor.col
        << (step.lighted ? ", on a lighted item" : ", on an item not lighted") << "\n"
        << screen.Plain();
    EXPECT_EQ(cursor.shown, step.shown) << "step " << i;
  }
}

TEST(Cursor, StandsOnTheLightedItemOfEveryWaitingScreen) {
  struct WalkCase {
    const char* name;
    const char* script;
    std::vector<Step> steps;
  };
  const std::vector<WalkCase> walks = {
      {"main menu, colours and calendar",
       TmuxSession::kPlainRun,
       {
           {{}, U"Loan Amortization Calculations", true, false},
           {{"Down"}, U"Investment Calculations", true, false},
           {{"F2"}, kAnyMonth, false, false},
           {{"Right"}, kAnyMonth, false, false},
           {{"Escape"}, U"Investment Calculations", true, false},
           // Each of the five colour lists: the text, its background, the border, the
           // frames and their background.
           {{"F1"}, U"Black", true, false, 0, "Please Select the Text Color"},
           {{"Down"}, U"Blue", true, false},
           {{"Enter"}, U"Black", true, false, 0, "Please Select the Text Background Color"},
           {{"Enter"}, U"Black", true, false, 0, "Please Select the Screen Border Color"},
           {{"Enter"}, U"Black", true, false, 0, "Please Select the Window Border Color"},
           {{"Down", "Enter"}, U"Black", true, false, 0, "Window Border Background Color"},
           {{"Escape"}, U"Investment Calculations", true, false},
       }},
      {"loan form, schedule and report",
       TmuxSession::kPlainRun,
       {
           {{"Enter"}, U"", false, true, 49},  // the present value is edited
           {{"100000", "Enter", "10", "Enter"}, U"Months", true, true},
           {{"Right"}, U"Years", true, true},
           {{"Left", "Enter", "360", "Enter", "F1"}, U"No", true, true},
           {{"Right"}, U"Yes", true, true},
           {{"Enter"}, U"   Month/", false, false},  // the schedule's window
           {{"p"}, U"No  Yes", true, false},         // print the names?
           {{"Enter"}, U"Printer", true, false},
           {{"Space"}, U"Disk File", true, false},
           {{"Enter"}, U"_", false, false},                // the file's name is typed at the mark
           {{"r.txt", "Enter"}, U"No  Yes", true, false},  // overwrite the old file?
           {{"Right"}, U"Yes", true, false},
           {{"Enter"}, U"   Month/", false, false},
       }},
      {"savings form",
       TmuxSession::kPlainRun,
       {
           {{"Down", "Enter", "Up"}, U"Daily", true, true},
           {{"Right"}, U"Monthly", true, true},
           {{"Up"}, U"Months", true, true},
           {{"Right"}, U"Years", true, true},
       }},
      // xterm-mono cannot hide its cursor: it shows on the bar, not on a frame corner.
      {"a terminal that cannot hide its cursor",
       "TERM=xterm-mono \"$0\"; echo $? > exitcode",
       {
           {{}, U"Loan Amortization Calculations", true, true},
           {{"Down"}, U"Investment Calculations", true, true},
       }},
  };
  for (const WalkCase& walk : walks) {
    SCOPED_TRACE(walk.name);
    TmuxSession session({}, walk.script);
    ASSERT_TRUE(session.Started());
    std::ofstream(session.Dir() / "R.TXT") << "an old report\n";
    Walk(session, walk.steps);
    session.SendKeys("C-q");
  }
}

}  // namespace
