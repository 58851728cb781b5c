// The real program in tmux: the main screen and its key line, the menu bar, the end
// with Ctrl+Q, a terminal that is too small for a while or from the start, and the
// monochrome display.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"
#include "kit/run_directory.h"

namespace {

using e2e::AtMainScreen;
using e2e::BarItem;
using e2e::CellLook;
using e2e::ItemRow;
using e2e::Screen;
using e2e::Shows;
using e2e::ShowsMainScreen;
using e2e::TmuxSession;

TEST(MainScreen, ShowsFrameTitleAndItemsAndEndsWithCtrlQ) {
  TmuxSession session;
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));

  const std::u32string top = screen.Row(1);
  EXPECT_EQ(top.front(), U'╔');
  EXPECT_EQ(top[79], U'╗');
  EXPECT_EQ(screen.Row(3).front(), U'║');
  EXPECT_EQ(screen.Row(25).front(), U'╚');
  EXPECT_EQ(screen.Row(25)[79], U'╝');
  EXPECT_EQ(BarItem(screen), 1) << screen.Plain();
  // tmux cannot report Shift+Esc: the key line names Ctrl Q in its place, the bottom
  // title stays.
  EXPECT_EQ(screen.Row(24).substr(57, 23), U"F10     Ctrl Q        ║") << screen.Plain();
  EXPECT_EQ(screen.Row(25).substr(63, 17), U" Exit To Dos ═══╝") << screen.Plain();

  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(MainScreen, DownMovesTheBarAndUpWrapsAround) {
  TmuxSession session;
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  const CellLook normal = screen.LookAt(ItemRow(2), 26);
  const CellLook bar = screen.LookAt(ItemRow(1), 26);
  ASSERT_NE(normal, bar);

  session.SendKeys("Down");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return BarItem(s) == 2; }, &screen))
      << screen.Plain();
  EXPECT_EQ(screen.LookAt(ItemRow(1), 26), normal);
  EXPECT_EQ(screen.LookAt(ItemRow(2), 26), bar);

  session.SendKeys("Up");
  session.SendKeys("Up");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return BarItem(s) == 6; }, &screen))
      << screen.Plain();

  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// The screen's text with each run of reverse video in brackets; a cell in any other
// look than plain or reverse shows as '?'.
std::string Marked(const Screen& s) {
  // Only the text of this Screen is filled, so that Plain() lays out the marked rows just as it
  // does those of a real capture.
  Screen marked;
  for (int row = 1; row <= static_cast<int>(s.text.size()); ++row) {
    const std::u32string text = s.Row(row);
    std::u32string out;
    bool reversed = false;
    for (int col = 1; col <= static_cast<int>(text.size()); ++col) {
      CellLook look = s.LookAt(row, col);
      // A bracket is added before the cell where reverse video starts or stops: a plain a,
      // reversed b and c, and a plain d give a[bc]d. Each run makes its row two characters longer.
      if (look.reverse != reversed) out += look.reverse ? U'[' : U']';
      reversed = look.reverse;
      // With reverse cleared, a plain cell and a reversed one both equal the default CellLook, so
      // any difference left is a colour or another attribute and gives the question mark.
      look.reverse = false;
      out += look == CellLook{} ? text[col - 1] : U'?';
    }
    // A run that reaches the end of the row has no later cell to close it. The flag starts anew in
    // each row, so no run goes on into the next.
    if (reversed) out += U']';
    marked.text.push_back(out);
  }
  return marked.Plain();
}

// The main screen on a monochrome display; reverse video in brackets.
constexpr const char* kMonochromeMainScreen =
    R"(╔═════════════════════════════════ Zentavo II ═════════════════════════════════╗
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                        [Loan Amortization Calculations]                        ║
║                                                                              ║
║                        Investment Calculations                               ║
║                                                                              ║
║                        Annuity Calculations                                  ║
║                                                                              ║
║                        Investments with Withdrawals                          ║
║                                                                              ║
║                        Net Present Value                                     ║
║                                                                              ║
║                        Internal Rate of Return                               ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║               Use Cursor Up And Cursor Down To Move Lighted Bar              ║
║                                                                              ║
║                        Press Enter To Select Function                        ║
║                                                                              ║
║                                                                              ║
║     F1         F2           F3         F5       F6     F10     Ctrl Q        ║
╚══ Colors ══ Calendar ══ Calculator ══ Help ══ System ══ FF ══ Exit To Dos ═══╝
)";

// With NO_COLOR the first start's dialog, answered with Enter throughout, gives cyan
// on black; its highlight, black on cyan, is the lighted bar in reverse video.
TEST(MainScreen, MonochromeShowsTheLightedBarReversed) {
  // Zentavo2.DAT is removed before the program starts, which brings up the first start's dialog.
  // The exitcode file is written only after the program has ended.
  TmuxSession session({"NO_COLOR=1"}, "rm -f Zentavo2.DAT; \"$0\"; echo $? > exitcode");
  ASSERT_TRUE(session.Started());
  // Builds a condition for WaitFor that searches the marked text, so a text given in brackets
  // matches when exactly that text is highlighted. The pointer is captured by value; the string
  // literals passed in outlive the condition.
  const auto shows = [](const char* text) {
    return [text](const Screen& s) { return Marked(s).find(text) != std::string::npos; };
  };
  Screen screen;
  ASSERT_TRUE(session.WaitFor(shows("[Black]"), &screen)) << Marked(screen);
  // One Enter for each of the five lists takes the entry that is highlighted there.
  for (int list = 0; list < 5; ++list) {
    session.SendKeys("Enter");
  }
  ASSERT_TRUE(session.WaitFor(shows("Does your display have snow? (y/n)"), &screen))
      << Marked(screen);
  // The second argument sends the key as literal text and not as a tmux key name.
  session.SendKeys("n", true);
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << Marked(screen);
  // Comparing the whole screen also shows that no cell has a colour, as such a cell would appear
  // as a question mark. The row of item 1 is 82 characters long because of its two brackets.
  EXPECT_EQ(Marked(screen), kMonochromeMainScreen);
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// The size notice at 60 x 20, its words wrapped to the width.
bool ShowsSizeNotice(const Screen& s) {
  return s.Row(1) == U"Terminal 60 x 20 is too small: 80 x 24 needed. Enlarge it," &&
         s.Row(2) == U"or press Ctrl+Q to quit.";
}

TEST(MainScreen, SmallTerminalShowsNoticeAndDropsKeys) {
  TmuxSession session;
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));

  session.Tmux({"resize-window", "-t", "z", "-x", "60", "-y", "20"});
  ASSERT_TRUE(session.WaitFor(ShowsSizeNotice, &screen)) << screen.Plain();

  session.SendKeys("Down");  // typed blind: dropped
  session.SendKeys("Enter");
  // The program has read them once it shows the notice of a size that came after them.
  session.Tmux({"resize-window", "-t", "z", "-x", "70", "-y", "20"});
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return s.Row(1).starts_with(U"Terminal 70 x 20 is too small"); },
      &screen))
      << screen.Plain();
  session.Tmux({"resize-window", "-t", "z", "-x", "80", "-y", "25"});
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  session.SendKeys("Up");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return ShowsMainScreen(s) && BarItem(s) == 6; },
                              &screen))
      << screen.Plain();

  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// Started at 60 x 20, the program shows the notice; what is typed there is dropped, and
// Ctrl+Q ends it with exit code 0 and the terminal as it was.
TEST(MainScreen, CtrlQEndsTheProgramFromTheSizeNotice) {
  TmuxSession session(
      {}, "stty -g > before; \"$0\"; echo $? > exitcode; stty -g > after; exec sleep 60", 60, 20);
  ASSERT_TRUE(session.Started());
  Screen screen;
  ASSERT_TRUE(session.WaitFor(ShowsSizeNotice, &screen)) << screen.Plain();
  session.SendKeys("Enter");
  session.SendKeys("Down");
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
  EXPECT_EQ(session.WaitForFile("after"), session.WaitForFile("before"));
  EXPECT_EQ(session.ScreenModes(), "0 1\n");
}

TEST(MainScreen, EscAloneStaysAndShiftEscEnds) {
  TmuxSession session;
  ASSERT_TRUE(session.Started());
  // tmux passes Shift+Esc on as ESC [ 27 ; 2 ; 27 ~ once the program asks for
  // modifyOtherKeys, which it does at start.
  if (session.Tmux({"set-option", "-g", "extended-keys", "on"}).exitCode != 0) {
    GTEST_SKIP() << "this tmux cannot pass Shift+Esc on";
  }
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  session.SendKeys("Escape");
  session.SendKeys("Down");  // still there after Esc
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return BarItem(s) == 2; }, &screen))
      << screen.Plain();
  session.SendKeys("S-Escape");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(MainScreen, F6RunsTheShellAndTheScreenComesBack) {
  TmuxSession session({"SHELL=/bin/sh"});
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  session.SendKeys("F6");
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) {
        return Shows(s, "Type EXIT to return to Zentavo II") && !ShowsMainScreen(s);
      },
      &screen))
      << screen.Plain();
  session.SendKeys("exit", true);
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  EXPECT_EQ(BarItem(screen), 1);
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(MainScreen, ColoursThatCannotBeSavedUnderAFileSizeLimitHoldForTheRun) {
  TmuxSession session({}, "(ulimit -f 0; exec \"$0\"); echo $? > exitcode");
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  const CellLook before = screen.LookAt(3, 40);
  session.SendKeys("F1");
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return Shows(s, "Please Select the Text Color"); }, &screen))
      << screen.Plain();
  // Yellow text on black, then black for the rest, and no snow.
  for (int i = 0; i < 14; ++i) {
    session.SendKeys("Down");
  }
  for (int i = 0; i < 5; ++i) {
    session.SendKeys("Enter");
  }
  // The question empties the keyboard before it waits: the answer comes after it shows.
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return Shows(s, "Does your display have snow? (y/n)"); }, &screen))
      << screen.Plain();
  session.SendKeys("n", true);
  ASSERT_TRUE(session.WaitFor(
      [&before](const Screen& s) { return ShowsMainScreen(s) && s.LookAt(3, 40) != before; },
      &screen))
      << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
  const std::string bytes = test_kit::ReadFileBytes(session.Dir() / "Zentavo2.DAT");
  EXPECT_EQ(bytes, std::string("\x17\x01\x4f\x01", 4));
}

TEST(MainScreen, F10FeedsASheetThroughLp) {
  // A stand-in lp, first on PATH, that keeps what it is given.
  TmuxSession session({"PRINTER=test"}, "PATH=\"$PWD/bin:$PATH\" \"$0\"; echo $? > exitcode");
  std::filesystem::create_directory(session.Dir() / "bin");
  const auto lp = session.Dir() / "bin" / "lp";
  std::ofstream(lp) << "#!/bin/sh\ncat > \"$(dirname \"$0\")/printed.tmp\" && "
                       "mv \"$(dirname \"$0\")/printed.tmp\" \"$(dirname \"$0\")/printed\"\n";
  std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
  ASSERT_TRUE(AtMainScreen(session));

  session.SendKeys("F10");
  const auto printed = session.Dir() / "bin" / "printed";
  const auto deadline = e2e::Clock::now() + e2e::kDeadline;
  while (!std::filesystem::exists(printed) && e2e::Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const std::string bytes = test_kit::ReadFileBytes(printed);
  EXPECT_EQ(bytes, "\f");
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// However the program is ended from outside, the terminal is left as it was:
// the same tty modes, the normal screen, a visible cursor.
TEST(MainScreen, SignalsLeaveTheTerminalAsItWas) {
  // SIGSEGV stands for a fatal error: the program then ends by the signal itself.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGSEGV}) {
    TmuxSession session(
        {},
        "ulimit -c 0; stty -g > before; \"$0\"; echo $? > exitcode; stty -g > after; "
        "exec sleep 60");
    ASSERT_TRUE(AtMainScreen(session));
    const pid_t pid = session.ProgramPid();
    ASSERT_GT(pid, 0);
    kill(pid, signal);
    EXPECT_EQ(session.WaitForExitCode(), 128 + signal) << signal;
    EXPECT_EQ(session.WaitForFile("after"), session.WaitForFile("before")) << signal;
    EXPECT_EQ(session.ScreenModes(), "0 1\n") << signal;
  }
}

}  // namespace
