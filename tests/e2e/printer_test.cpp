// The real program in tmux with stand-in print commands first on PATH that are
// slow, never end, hang, fail or use the terminal: F10 never holds the keys nor
// touches the screen, no lp is left a zombie, a failed job is reported, and a
// SIGTERM ends lp with everything it started.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/steps.h"
#include "e2e/tmux_session.h"
#include "kit/proc_reader.h"
#include "kit/run_directory.h"

namespace {

namespace fs = std::filesystem;
using e2e::AtMainScreen;
using e2e::BarItem;
using e2e::Clock;
using e2e::OpenSchedule;
using e2e::Screen;
using e2e::Shows;
using e2e::Step;
using e2e::TmuxSession;
using test_kit::ProcessState;

// The program with ./bin first on its PATH; the printer named, or not named at all.
const char* RunWithCommands(bool namePrinter) {
  return namePrinter ? "PRINTER=test PATH=\"$PWD/bin:$PATH\" \"$0\"; echo $? > exitcode"
                     : "unset PRINTER LPDEST; PATH=\"$PWD/bin:$PATH\" \"$0\"; echo $? > exitcode";
}

void WriteCommand(const TmuxSession& session, const std::string& name, const std::string& body) {
  fs::create_directories(session.Dir() / "bin");
  const fs::path path = session.Dir() / "bin" / name;
  std::ofstream(path) << "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
}

// The states of the program's children.
std::vector<char> ChildStates(pid_t parent) {
  std::vector<char> states;
  for (const test_kit::ChildProcess& child : test_kit::ChildProcesses(parent))
    states.push_back(child.stat.state);
  return states;
}

// The program has waited for its child.
bool Gone(pid_t pid) {
  return test_kit::WithinTime(test_kit::IsGone, pid, e2e::kDeadline);
}

TEST(Printer, F10WithAnLpThatNeverEndsLeavesEveryKeyActing) {
  TmuxSession session({}, RunWithCommands(true));
  WriteCommand(session, "lp", "cat > /dev/null\nsleep 12");
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  // Down comes while the job's end is still waited for; it is not lost.
  session.SendKeys("F10");
  session.SendKeys("Down");
  EXPECT_TRUE(session.WaitFor([](const Screen& s) { return BarItem(s) == 2; }, &screen))
      << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);  // long before lp's 12 seconds
}

TEST(Printer, HangingLpstatIsAskedOnceAndBriefly) {
  TmuxSession session({}, RunWithCommands(false));
  WriteCommand(session, "lp", "cat > printed");
  WriteCommand(session, "lpstat", "echo asked >> asked\nsleep 60");
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  session.SendKeys("F10");
  session.SendKeys("F10");
  session.SendKeys("F10");
  session.SendKeys("Down");
  // Within the wait's deadline, long before lpstat would answer.
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return BarItem(s) == 2; }, &screen))
      << "three F10 with a hanging lpstat:\n"
      << screen.Plain();
  const std::string all = test_kit::ReadFileBytes(session.Dir() / "bin" / "asked");
  EXPECT_EQ(all, "asked\n");
  EXPECT_FALSE(fs::exists(session.Dir() / "bin" / "printed"));  // no destination: not ready
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(Printer, SlowLpIsReapedWhenItEnds) {
  TmuxSession session({}, RunWithCommands(true));
  WriteCommand(session, "lp", "echo $$ > pid\ncat > /dev/null\nsleep 1");
  ASSERT_TRUE(AtMainScreen(session));
  const pid_t program = session.ProgramPid();
  ASSERT_GT(program, 0);
  session.SendKeys("F10");
  const std::string lp = session.WaitForFile("bin/pid");
  ASSERT_FALSE(lp.empty());
  // lp ends a second later with the program idle in its menu; nothing is left of it.
  EXPECT_TRUE(Gone(std::stoi(lp)));
  EXPECT_TRUE(ChildStates(program).empty());
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(Printer, PrintCommandsThatPromptOnTheTerminalLeaveTheScreenAlone) {
  // As lp asks for a password when its print server wants one.
  const std::string prompt =
      "echo $$ > pid\nprintf 'Password for me on localhost? \\n' > /dev/tty\n"
      "read answer < /dev/tty\n";
  struct Case {
    const char* command;
    bool namePrinter;  // else lpstat is asked for the default destination
    std::string script;
  };
  const Case cases[] = {
      {"lp", true, prompt + "cat > /dev/null\nexit 1"},
      {"lpstat", false, prompt + "exit 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    TmuxSession session({}, RunWithCommands(c.namePrinter));
    if (!c.namePrinter) WriteCommand(session, "lp", "cat > /dev/null");
    WriteCommand(session, c.command, c.script);
    Screen before;
    ASSERT_TRUE(AtMainScreen(session, &before));
    session.SendKeys("F10");
    const std::string started = session.WaitForFile("bin/pid");
    ASSERT_FALSE(started.empty());
    const pid_t pid = std::stoi(started);
    EXPECT_TRUE(Gone(pid)) << "it is " << ProcessState(pid);
    EXPECT_EQ(session.Capture().Plain(), before.Plain());
    if (ProcessState(pid) != 0) kill(pid, SIGKILL);
    session.SendKeys("C-q");
    EXPECT_EQ(session.WaitForExitCode(), 0);
  }
}

TEST(Printer, FailedReportJobIsShownAtTheNextP) {
  TmuxSession session({}, RunWithCommands(true));
  // An lp that fails without reading, once the test lets it.
  WriteCommand(session, "lp", "echo $$ > pid\nuntil [ -e go ]; do sleep 0.01; done\nexit 1");
  ASSERT_TRUE(AtMainScreen(session));
  ASSERT_TRUE(OpenSchedule(session));
  ASSERT_TRUE(Step(session, "P", "Print Lender and Borrower Names? :No  Yes", true));
  ASSERT_TRUE(Step(session, "Enter", "Direct Output To Printer"));
  ASSERT_TRUE(Step(session, "Enter", "Jan 1991"));  // lp took the first page
  const std::string lp = session.WaitForFile("bin/pid");
  ASSERT_FALSE(lp.empty());
  std::ofstream(session.Dir() / "bin" / "go");
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (ProcessState(std::stoi(lp)) != 'Z' && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(ProcessState(std::stoi(lp)), 'Z');  // failed, and not yet looked at
  EXPECT_TRUE(Step(session, "P", "The problem is: Device Write Fault.", true));
  EXPECT_TRUE(Shows(session.Capture(), "printer.  Please check the printer."));
  // The schedule goes on; the next P asks for the output again.
  EXPECT_TRUE(Step(session, "x", " P to Print ", true));
  EXPECT_TRUE(Step(session, "P", "Print Lender and Borrower Names?", true));
  session.SendKeys("Escape");
  EXPECT_TRUE(session.WaitFor([](const Screen& s) { return !Shows(s, "Print Lender"); }));
  EXPECT_TRUE(Step(session, "Escape", "Total Interest"));
  EXPECT_FALSE(Shows(session.Capture(), "The problem is"));
  session.SendKeys("Escape");
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(Printer, SigtermEndsLpAndWhatItStarted) {
  // The pane stays after the program, so that nothing but the program ends lp.
  TmuxSession session(
      {}, "PRINTER=test PATH=\"$PWD/bin:$PATH\" \"$0\"; echo $? > exitcode; exec sleep 60");
  WriteCommand(session, "lp", "cat > /dev/null\nsleep 30 &\necho $! > sleeper\nwait");
  ASSERT_TRUE(AtMainScreen(session));
  const pid_t program = session.ProgramPid();
  ASSERT_GT(program, 0);
  session.SendKeys("F10");
  const std::string sleeper = session.WaitForFile("bin/sleeper");
  ASSERT_FALSE(sleeper.empty());
  kill(program, SIGTERM);
  EXPECT_EQ(session.WaitForExitCode(), 128 + SIGTERM);
  // lp's child is left to PID 1, which may reap it late: it has ended once a zombie.
  EXPECT_TRUE(test_kit::WithinTime(test_kit::HasEnded, std::stoi(sleeper), e2e::kDeadline));
}

}  // namespace
