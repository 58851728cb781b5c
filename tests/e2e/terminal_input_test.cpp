// Input in the real program in tmux that the user did not type as keys: terminal
// reports and control strings between typed digits, an arrow key split by a slow link,
// and modes that a program in the F6 shell left on.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"

namespace {

using e2e::AtMainScreen;
using e2e::Screen;
using e2e::Shows;
using e2e::ShowsMainScreen;
using e2e::TmuxSession;

// Bytes typed into the pane as they stand, as a terminal sends its answers.
void SendBytes(const TmuxSession& session, std::string_view bytes) {
  std::vector<std::string> args = {"send-keys", "-t", "z", "-H"};
  for (const char c : bytes) {
    std::array<char, 3> hex{};
    std::snprintf(hex.data(), hex.size(), "%02x", static_cast<unsigned char>(c));
    args.emplace_back(hex.data());
  }
  session.Tmux(args);
}

// The loan form's line of a label shows text after its colon.
auto LoanLineShows(const std::string& label, const std::string& text) {
  return [label, text](const Screen& s) {
    std::istringstream rows(s.Plain());
    std::string row;
    while (std::getline(rows, row)) {
      if (row.find(label) != std::string::npos &&
          row.find(": " + text + " ") != std::string::npos) {
        return true;
      }
    }
    return false;
  };
}

bool ShowsLoanForm(const Screen& s) {
  return Shows(s, "Present Value of the Loan") && Shows(s, "Main Menu");
}

TEST(TerminalInput, RepliesBetweenDigitsInALoanFieldLeaveTheDigits) {
  // A long escape delay, so that a loaded machine cannot split a reply.
  TmuxSession session({"ESCDELAY=1000"});
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor(ShowsLoanForm, &screen)) << screen.Plain();

  const std::string_view replies[] = {
      "\x1b[5;1R",                         // a cursor position report, once read as F3
      "\x1b]11;rgb:0000/0000/0000\x1b\\",  // an OSC colour answer
      "\x1bP>|xterm(379)\x1b\\",           // a DCS version answer
      "\x1b[M 12",                         // an X10 mouse report
      "\x1b[0u",                           // once read as a key that ends the field
  };
  session.SendKeys("1", true);
  char digit = '2';
  for (const std::string_view reply : replies) {
    SendBytes(session, reply);
    session.SendKeys(std::string(1, digit++), true);
  }
  session.SendKeys("Enter");
  EXPECT_TRUE(session.WaitFor(LoanLineShows("Present Value of the Loan", "123,456"), &screen))
      << screen.Plain();

  session.SendKeys("C-q");
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(TerminalInput, EscdelayJoinsAnArrowKeySplitByASlowLink) {
  TmuxSession session({"ESCDELAY=3000"});
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor(ShowsLoanForm, &screen)) << screen.Plain();

  // Cursor Down as a slow link delivers it: Esc, and its rest 300 ms later.
  session.SendKeys("5", true);
  SendBytes(session, "\x1b");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  SendBytes(session, "[B");
  session.SendKeys("9", true);
  session.SendKeys("Enter");
  EXPECT_TRUE(session.WaitFor(LoanLineShows("Interest Rate", "9"), &screen)) << screen.Plain();
  EXPECT_TRUE(LoanLineShows("Present Value of the Loan", "5")(screen)) << screen.Plain();

  session.SendKeys("C-q");
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(TerminalInput, ModesTheShellLeftOnAreTurnedOffWhenTheProgramComesBack) {
  TmuxSession session({"SHELL=/bin/sh"});
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  session.LogOutput();
  session.SendKeys("F6");
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return Shows(s, "Type EXIT to return to Zentavo II"); }, &screen))
      << screen.Plain();
  // Mouse reports (normal and SGR), focus events and bracketed paste, left on.
  session.SendKeys("printf '\\033[?1000h\\033[?1006h\\033[?1004h\\033[?2004h'; exit", true);
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();

  const auto flags = [&session] {
    return session.Tmux({"display-message", "-p", "-t", "z", "#{mouse_any_flag} #{mouse_sgr_flag}"})
        .out;
  };
  e2e::Eventually([&flags] { return flags() == "0 0\n"; });
  EXPECT_EQ(flags(), "0 0\n");
  // tmux keeps the other two modes to itself: what the program asked for shows in its
  // output, after the shell's requests.
  const std::string out = session.OutputLog();
  const auto shellOn = out.rfind("\x1b[?2004h");
  ASSERT_NE(shellOn, std::string::npos);
  EXPECT_NE(out.find("\x1b[?2004l", shellOn), std::string::npos);
  EXPECT_NE(out.find("\x1b[?1004l", shellOn), std::string::npos);

  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

}  // namespace
