// The real program in tmux with stand-in print commands first on PATH that are
// slow, never end or hang: F10 never holds the keys, no lp is left a zombie, and
// a SIGTERM ends lp with everything it started.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"
#include "kit/proc_reader.h"

namespace {

namespace fs = std::filesystem;
using e2e::BarItem;
using e2e::Clock;
using e2e::Screen;
using e2e::ShowsMainScreen;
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

bool GoneWithin(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    if (ProcessState(pid) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(Printer, F10WithAnLpThatNeverEndsLeavesEveryKeyActing) {
  TmuxSession session({}, RunWithCommands(true));
  ASSERT_TRUE(session.Started());
  WriteCommand(session, "lp", "cat > /dev/null\nsleep 12");
  Screen screen;
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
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
  ASSERT_TRUE(session.Started());
  WriteCommand(session, "lp", "cat > printed");
  WriteCommand(session, "lpstat", "echo asked >> asked\nsleep 10");
  Screen screen;
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  const auto start = Clock::now();
  session.SendKeys("F10");
  session.SendKeys("F10");
  session.SendKeys("F10");
  session.SendKeys("Down");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return BarItem(s) == 2; }, &screen))
      << screen.Plain();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  EXPECT_LT(ms.count(), 2000) << "three F10 with a hanging lpstat";
  std::ifstream asked(session.Dir() / "bin" / "asked");
  std::string all((std::istreambuf_iterator<char>(asked)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "asked\n");
  EXPECT_FALSE(fs::exists(session.Dir() / "bin" / "printed"));  // no destination: not ready
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(Printer, SlowLpIsReapedWhenItEnds) {
  TmuxSession session({}, RunWithCommands(true));
  ASSERT_TRUE(session.Started());
  WriteCommand(session, "lp", "echo $$ > pid\ncat > /dev/null\nsleep 1");
  Screen screen;
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  const pid_t program = session.ProgramPid();
  ASSERT_GT(program, 0);
  session.SendKeys("F10");
  const std::string lp = session.WaitForFile("bin/pid");
  ASSERT_FALSE(lp.empty());
  // lp ends a second later with the program idle in its menu; nothing is left of it.
  EXPECT_TRUE(GoneWithin(std::stoi(lp), std::chrono::seconds(4)));
  EXPECT_TRUE(ChildStates(program).empty());
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(Printer, SigtermEndsLpAndWhatItStarted) {
  // The pane stays after the program, so that nothing but the program ends lp.
  TmuxSession session(
      {}, "PRINTER=test PATH=\"$PWD/bin:$PATH\" \"$0\"; echo $? > exitcode; exec sleep 60");
  ASSERT_TRUE(session.Started());
  WriteCommand(session, "lp", "cat > /dev/null\nsleep 30 &\necho $! > sleeper\nwait");
  Screen screen;
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  const pid_t program = session.ProgramPid();
  ASSERT_GT(program, 0);
  session.SendKeys("F10");
  const std::string sleeper = session.WaitForFile("bin/sleeper");
  ASSERT_FALSE(sleeper.empty());
  kill(program, SIGTERM);
  EXPECT_EQ(session.WaitForExitCode(), 128 + SIGTERM);
  EXPECT_TRUE(GoneWithin(std::stoi(sleeper), std::chrono::seconds(2)));
}

}  // namespace
