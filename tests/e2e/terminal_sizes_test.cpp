// The real program in tmux at sizes other than 80 x 25: a walk through every screen
// at 80 x 24, where the terminal shows 24 rows of the screen; sizes of 32,767 rows or
// columns and more, at start, while it runs and from the F6 shell; and a storm of
// resizes, after which the screen is as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"
#include "kit/run_directory.h"

namespace {

using e2e::AtMainScreen;
using e2e::BarItem;
using e2e::Screen;
using e2e::Shows;
using e2e::ShowsMainScreen;
using e2e::TmuxSession;

// The screen's text as UTF-8, row by row (1-based); empty past the last row.
std::string RowText(const Screen& s, int row) {
  Screen one;
  one.text.push_back(s.Row(row));
  std::string text = one.Plain();
  text.pop_back();
  return text;
}

// The main screen as a 24-row terminal shows it, rows 2 to 25: the items, the bar, the
// key legend and the bottom frame's titles, and no top frame.
bool ShowsMainScreenFromRow2(const Screen& s) {
  Screen whole = s;
  whole.text.insert(whole.text.begin(), std::u32string(80, U' '));
  whole.looks.insert(whole.looks.begin(), std::vector<e2e::CellLook>(80));
  for (int item = 1; item <= 6; ++item) {
    if (whole.Row(e2e::ItemRow(item)).find(e2e::kItems[item - 1]) == std::u32string::npos) {
      return false;
    }
  }
  return BarItem(whole) != 0 && RowText(s, 24).find("Exit To Dos") != std::string::npos &&
         RowText(s, 23).find("F10") != std::string::npos;
}

int BarItemFromRow2(const Screen& s) {
  Screen whole = s;
  whole.looks.insert(whole.looks.begin(), std::vector<e2e::CellLook>(80));
  return BarItem(whole);
}

// One step of a walk: keys sent (tmux key names, or text when literal), then what must
// show: a text anywhere, a text on the terminal's last row, the text of the row the
// visible cursor stands on (the field being edited), the main menu's bar on an item.
struct Step {
  Step(std::vector<std::string> keysSent, std::string textTyped, std::string textShown,
       std::string onLastRow = {}, std::string onCursorRow = {}, int barItem = 0)
      : keys(std::move(keysSent)),
        text(std::move(textTyped)),
        shows(std::move(textShown)),
        lastRow(std::move(onLastRow)),
        cursorRow(std::move(onCursorRow)),
        bar(barItem) {}
  std::vector<std::string> keys;
  std::string text;  // typed literally, after the keys
  std::string shows;
  std::string lastRow;
  std::string cursorRow;
  int bar = 0;
};

class Walk {
 public:
  explicit Walk(const TmuxSession& session) : session_(session) {}

  ::testing::AssertionResult Take(const Step& step) {
    for (const std::string& key : step.keys) {
      session_.SendKeys(key);
    }
    if (!step.text.empty()) session_.SendKeys(step.text, true);
    Screen screen;
    TmuxSession::Cursor cursor;
    const bool shown = session_.WaitFor(
        [&](const Screen& s) {
          cursor = session_.TerminalCursor();
          return (step.shows.empty() || Shows(s, step.shows)) &&
                 (step.lastRow.empty() || RowText(s, 24).find(step.lastRow) != std::string::npos) &&
                 (step.cursorRow.empty() ||
                  (cursor.shown &&
                   RowText(s, cursor.row).find(step.cursorRow) != std::string::npos)) &&
                 (step.bar == 0 || (ShowsMainScreenFromRow2(s) && BarItemFromRow2(s) == step.bar));
        },
        &screen);
    if (shown) return ::testing::AssertionSuccess();
    std::string keys;
    for (const std::string& key : step.keys) {
      keys += key + " ";
    }
    return ::testing::AssertionFailure()
           << "after " << keys << step.text << ": wanted \"" << step.shows << "\", last row \""
           << step.lastRow << "\", cursor row \"" << step.cursorRow << "\", bar " << step.bar
           << "; cursor at row " << cursor.row << (cursor.shown ? " (shown)" : " (hidden)") << ":\n"
           << screen.Plain();
  }

 private:
  const TmuxSession& session_;
};

// At 80 x 24, tried as a new user would: every calculator filled and solved, the
// schedule paged and a page printed to a file, help, calendar and calculator opened and
// closed, and the program ended from the main menu; at every step the field being
// edited, the lighted bar and what a box asks to press are on the terminal.
TEST(TerminalSizes, EveryScreenWorksIn24Rows) {
  TmuxSession session({}, TmuxSession::kPlainRun, 80, 24);
  ASSERT_TRUE(session.Started());
  Walk walk(session);
  const std::vector<Step> steps = {
      {{}, "", "", "Exit To Dos", "", 1},
      // The colours chosen anew: each list, then the snow question on the first row.
      {{"F1"}, "", "Please Select the Text Color"},
      {{"Enter"}, "", "Please Select the Text Background Color"},
      {{"Enter"}, "", "Please Select the Screen Border Color"},
      {{"Enter"}, "", "Please Select the Window Border Color"},
      {{"Enter"}, "", "Please Select the Window Border Background Color"},
      {{"Enter"}, "", "", "", "Does your display have snow? (y/n)"},
      {{}, "n", "", "Exit To Dos", "", 1},
      // Help, calendar and calculator from the main menu.
      {{"F5"}, "", "six kinds of financial", "Press Any Key To Continue"},
      {{"Space"}, "", "", "", "", 1},
      {{"F2"}, "", "Esc to Exit", "Exit To Dos"},
      {{"Escape"}, "", "", "", "", 1},
      {{"F3"}, "200+10%", "220.00"},
      {{"Escape"}, "", "", "", "", 1},
      // The loan: a payment solved, the schedule paged, a page printed to a file.
      {{"Enter"}, "", "", "", "Present Value of the Loan"},
      {{}, "10000", "", "", "Present Value of the Loan"},
      {{"Enter"}, "10", "", "", "Interest Rate"},
      {{"Enter", "Enter"}, "36", "", "", "Term of the Loan"},
      {{"Enter", "Down"}, "3", "", "", "Starting Month"},
      {{"Enter"}, "1990", "", "", "Starting Year"},
      {{"Enter", "Up", "Up", "Up"}, "", "", "", "Payment Amount"},
      {{"F1"}, "", "322.67"},
      {{"Right"}, "", "No  Yes"},
      {{"Enter"}, "", "Mar 1990", "P to Print"},
      {{"Space"}, "", "Jan 1991", "P to Print"},
      {{}, "P", "Print Lender and Borrower Names? :No  Yes"},
      {{"Enter"}, "", "Direct Output To Printer"},
      {{"Space"}, "", "Direct Output To Disk File"},
      {{"Enter"}, "", "Please Enter The Disk File Name :_"},
      {{}, "loan.txt", "Please Enter The Disk File Name :LOAN.TXT_"},
      {{"Enter"}, "", "Jan 1992", "P to Print"},
      {{"Escape"}, "", "Total Interest", "", ""},
      {{"Escape"}, "", "", "", "", 1},
      // Investment: the term solved.
      {{"Down", "Enter"}, "2000", "", "", "Principal"},
      {{"Enter"}, "10", "", "", "Interest Rate"},
      {{"Enter"}, "4000", "", "", "Final Value of Investment"},
      {{"Enter"}, "", "", "", "Term of Investment"},
      {{"F1"}, "", "Term of Investment        :84"},
      {{"Right", "Escape"}, "", "", "", "", 2},
      // Annuity: the final value solved; its help.
      {{"Down", "Enter"}, "100", "", "", "Deposit"},
      {{"Enter"}, "10", "", "", "Interest Rate"},
      {{"Enter", "Enter"}, "10", "", "", "Term of Annuity"},
      {{"Up"}, "", "", "", "Final Value of Annuity"},
      {{"F1"}, "", "Final Value of Annuity    :2,291.17"},
      {{"Right", "F5"}, "", "Press Any Key To Continue"},
      {{"Space", "Escape"}, "", "", "", "", 3},
      // Withdrawals: the term solved.
      {{"Down", "Enter"}, "100", "", "", "Withdrawal"},
      {{"Enter"}, "10", "", "", "Interest Rate"},
      {{"Enter"}, "1000", "", "", "Principal"},
      {{"Enter", "F1"}, "", "Term                      :5 "},
      {{"Right", "Escape"}, "", "", "", "", 4},
      // Net present value of five flows.
      {{"Down", "Enter"}, "5", "", "", "Term"},
      {{"Enter"}, "10", "", "", "Discount Rate"},
      {{"Enter"}, "100", "", "", "Initial Investment"},
      {{"Enter"}, "200", "", "", "Cash Flow #  1"},
      {{"Enter"}, "300", "", "", "Cash Flow #  2"},
      {{"Enter"}, "400", "", "", "Cash Flow #  3"},
      {{"Enter"}, "500", "", "", "Cash Flow #  4"},
      {{"Enter"}, "600", "", "", "Cash Flow #  5"},
      {{"Enter"}, "", "", "", "Cash Flow #  6"},
      {{"F1"}, "", "1,344.34"},
      {{"Right", "Escape"}, "", "", "", "", 5},
      // Internal rate of return of the same flows; its help fills the screen.
      {{"Down", "Enter", "F5"}, "", "Press Any Key To Continue", "Press Any Key To Continue"},
      {{"Space"}, "", "Internal Rate of Return Calculations"},
      {{"Up", "Up", "Up", "Up", "Up", "Up", "Up"}, "", "", "", "Estimated IRR"},
      {{}, "10", "", "", "Estimated IRR"},
      {{"Enter"}, "1000", "", "", "Initial Investment"},
      {{"Enter", "F1"}, "", "Actual IRR      (%)     : 23.29"},
      {{"Right", "Escape"}, "", "", "", "", 6},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(walk.Take(step));
  }
  const std::string report = test_kit::ReadFileBytes(session.Dir() / "LOAN.TXT");
  EXPECT_NE(report.find("Jan 1991"), std::string::npos) << report;
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// The pane's terminal told another size, as `stty` does: the program is signalled and
// reads the new size, while tmux's own pane stays 80 x 25 (what the program draws for
// a larger terminal is cut at the pane's edges, so the main screen no longer shows).
void SetKernelSize(const TmuxSession& session, int rows, int cols) {
  std::string tty = session.Tmux({"display-message", "-p", "-t", "z", "#{pane_tty}"}).out;
  if (!tty.empty() && tty.back() == '\n') tty.pop_back();
  e2e::RunCommand({"stty", "-F", tty, "rows", std::to_string(rows), "cols", std::to_string(cols)});
}

// Sizes of 32,767 rows or columns and more, which curses cannot take: the program draws
// at each (a bounded size), goes on, and shows its screen again back at 80 x 25.
TEST(TerminalSizes, HugeSizesWhileRunning) {
  TmuxSession session;
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  int bar = 1;
  for (const int huge : {32767, 32768, 65535}) {
    for (const bool rows : {true, false}) {
      SetKernelSize(session, rows ? huge : 25, rows ? 80 : huge);
      ASSERT_TRUE(session.WaitFor([](const Screen& s) { return !ShowsMainScreen(s); }, &screen))
          << huge << (rows ? " rows" : " columns") << ":\n"
          << screen.Plain();
      SetKernelSize(session, 25, 80);
      session.SendKeys("Down");
      ++bar;
      ASSERT_TRUE(session.WaitFor(
          [bar](const Screen& s) { return ShowsMainScreen(s) && BarItem(s) == (bar - 1) % 6 + 1; },
          &screen))
          << huge << (rows ? " rows" : " columns") << ":\n"
          << screen.Plain();
    }
  }
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// Started on a terminal of 65535 x 65535 the program starts as on any other (no word of
// the terminal type), and so it does after `stty cols 65535` in the F6 shell.
TEST(TerminalSizes, HugeSizesAtStartAndFromTheShell) {
  TmuxSession session({"SHELL=/bin/sh"}, "stty rows 65535 cols 65535; \"$0\"; echo $? > exitcode");
  ASSERT_TRUE(session.Started());
  Screen screen;
  // What it draws is cut at the pane's edges; but its screen is up.
  const auto programScreen = [&session](const Screen&) {
    return session.Tmux({"display-message", "-p", "-t", "z", "#{alternate_on}"}).out == "1\n";
  };
  ASSERT_TRUE(session.WaitFor(programScreen, &screen)) << screen.Plain();
  SetKernelSize(session, 25, 80);
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();

  session.SendKeys("F6");
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return Shows(s, "Type EXIT to return to Zentavo II"); }, &screen))
      << screen.Plain();
  session.SendKeys("stty cols 65535; exit", true);
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor(programScreen, &screen)) << screen.Plain();
  SetKernelSize(session, 25, 80);
  session.SendKeys("Down");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return ShowsMainScreen(s) && BarItem(s) == 2; },
                              &screen))
      << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// A hundred resizes at once, the last back to 80 x 25: the screen is as it was.
TEST(TerminalSizes, AResizeStormEndsOnTheScreenAsItWas) {
  TmuxSession session;
  Screen before;
  ASSERT_TRUE(AtMainScreen(session, &before));
  session.SendKeys("Enter");
  for (const char* value : {"10000", "10"}) {
    session.SendKeys(value, true);
    session.SendKeys("Enter");
  }
  session.SendKeys("Enter");
  session.SendKeys("36", true);
  session.SendKeys("Enter");
  session.SendKeys("F1");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return Shows(s, "322.67"); }, &before))
      << before.Plain();
  session.SendKeys("Right");
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return Shows(s, "P to Print"); }, &before))
      << before.Plain();

  // One tmux command line: 50 times 100 x 30 and back to 80 x 25.
  std::vector<std::string> storm;
  for (int i = 0; i < 50; ++i) {
    storm.insert(storm.end(), {"resize-window", "-t", "z", "-x", "100", "-y", "30", ";",
                               "resize-window", "-t", "z", "-x", "80", "-y", "25", ";"});
  }
  storm.pop_back();
  session.Tmux(storm);
  Screen screen;
  ASSERT_TRUE(session.WaitFor(
      [&before](const Screen& s) { return s.text == before.text && s.looks == before.looks; },
      &screen))
      << screen.Plain();
  session.SendKeys("Escape");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return !Shows(s, "P to Print"); }, &screen))
      << screen.Plain();
  session.SendKeys("Escape");
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

}  // namespace
