// The terminal backend's printer against stand-in lp and lpstat commands placed
// first on PATH: the job's text, a failing job, and print commands that are slow,
// never read, or hang, none of which may hold the program.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "kit/proc_reader.h"
#include "kit/run_directory.h"
#include "platform/backend.h"
#include "platform/printer.h"
#include "platform/text_output.h"
#include "terminal/child_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test_kit::ProcessState;

// A directory of stand-in commands first on PATH, and the printer's variables set
// as given; everything is put back afterwards.
class PrintCommands {
 public:
  explicit PrintCommands(bool namePrinter = true) {
    // As in the program: a job whose lp has ended shows as a failed write, not SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    Keep("PATH");
    Keep("PRINTER");
    Keep("LPDEST");
    setenv("PATH", (Dir().string() + ":" + saved_[0].second).c_str(), 1);
    unsetenv("LPDEST");
    if (namePrinter) {
      setenv("PRINTER", "stand-in", 1);
    } else {
      unsetenv("PRINTER");
    }
  }
  ~PrintCommands() {
    for (const auto& [name, value] : saved_) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
  }
  PrintCommands(const PrintCommands&) = delete;
  PrintCommands& operator=(const PrintCommands&) = delete;

  // A shell script named name; $D in it is this directory.
  void Write(const std::string& name, const std::string& body) const {
    const fs::path path = Dir() / name;
    std::ofstream(path) << "#!/bin/sh\nD='" << Dir().string() << "'\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
  }
  std::string Read(const std::string& name) const { return dir_.ReadFile(name); }
  // The first number in a file the scripts write, once it is there.
  pid_t WaitForPid(const std::string& name) const {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
      std::ifstream in(Dir() / name);
      long pid = 0;
      if (in >> pid && pid > 0) return static_cast<pid_t>(pid);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

 private:
  void Keep(const char* name) {
    const char* value = std::getenv(name);
    saved_.emplace_back(name, value != nullptr ? value : "");
  }
  const fs::path& Dir() const { return dir_.Path(); }

  test_kit::RunDirectory dir_{"zentavo-lp", test_kit::SettingsFile::None};
  std::vector<std::pair<std::string, std::string>> saved_;
};

// Waits until the process has gone: this process has waited for it.
bool Gone(pid_t pid) {
  return test_kit::WithinTime(test_kit::IsGone, pid, std::chrono::seconds(5));
}

// Waits until the process no longer runs: gone, or a zombie of another parent. What a
// job or lpstat started is left to PID 1 when they end, which may reap it late.
bool Ended(pid_t pid) {
  return test_kit::WithinTime(test_kit::HasEnded, pid, std::chrono::seconds(5));
}

// The print commands below hang for 30 s or more; a call that comes back within this
// has not waited for them, however loaded the machine.
constexpr long kNotHeldMs = 10'000;

long MsSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

TEST(PrinterJobTest, ReportToPrnIsOneLpJobWithItsTextAsSent) {
  PrintCommands commands;
  commands.Write("lp", "printf '%s\\n' \"$#\" \"$@\" > \"$D/args\"\ncat > \"$D/job\"");
  EXPECT_EQ(PrinterStatus(), PrinterBits::NotBusy | PrinterBits::Selected);
  ASSERT_EQ(OpenTextOutput("PRN"), 0);
  WriteOutputLine("Present Value of the Loan                    :  1,000.00");
  WriteOutputLine("\r");
  WriteOutputText("\f");
  WriteOutputLine("Jan 1990");
  EXPECT_EQ(TextOutputResult(), 0);
  // The sheet feed of F10 goes into the open report's job.
  EXPECT_EQ(PrinterPrintChar(12), PrinterBits::NotBusy | PrinterBits::Selected);
  EXPECT_TRUE(PrinterFinishJob());
  EXPECT_EQ(CloseTextOutput(), 0);
  EXPECT_EQ(commands.Read("job"),
            "Present Value of the Loan                    :  1,000.00\r\n\r\r\n\fJan 1990\r\n\f");
  EXPECT_EQ(commands.Read("args"), "0\n");  // lp alone: PRINTER names the queue
}

TEST(PrinterJobTest, LpEndingWithAnErrorFailsTheJob) {
  PrintCommands commands;
  commands.Write("lp", "cat > /dev/null\nexit 1");
  ASSERT_EQ(OpenTextOutput("PRN"), 0);
  WriteOutputLine("a line");
  EXPECT_EQ(CloseTextOutput(), 160);
  // The next job starts afresh.
  commands.Write("lp", "cat > \"$D/job\"");
  EXPECT_EQ(PrinterStatus(), PrinterBits::NotBusy | PrinterBits::Selected);
  PrinterPrintChar(12);
  EXPECT_TRUE(PrinterFinishJob());
  EXPECT_EQ(commands.Read("job"), "\f");
}

TEST(PrinterJobTest, LpThatEndsEarlyWithAnErrorShowsInTheStatus) {
  PrintCommands commands;
  commands.Write("lp", "exit 3");
  ASSERT_EQ(OpenTextOutput("PRN"), 0);
  WriteOutputLine("a line");
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while ((PrinterStatus() & PrinterBits::IoError) == 0 && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_NE(PrinterStatus() & PrinterBits::IoError, 0);
  EXPECT_EQ(CloseTextOutput(), 160);
}

TEST(PrinterJobTest, SlowLpIsLeftToFinishAndReaped) {
  PrintCommands commands;
  commands.Write("lp", "echo $$ > \"$D/pid\"\ncat > \"$D/job\"\nsleep 1");
  PrinterPrintChar(12);
  const pid_t lp = commands.WaitForPid("pid");
  ASSERT_GT(lp, 0);
  EXPECT_TRUE(PrinterFinishJob());  // a slow lp is not a failure
  // The job's end came back while lp still ran; it is reaped when it ends.
  const char state = ProcessState(lp);
  EXPECT_TRUE(state != 0 && state != 'Z') << state;
  EXPECT_TRUE(Gone(lp));
  EXPECT_EQ(commands.Read("job"), "\f");
}

TEST(PrinterJobTest, LpThatNeverReadsNorEndsHoldsNothing) {
  PrintCommands commands;
  commands.Write("lp", "echo $$ > \"$D/pid\"\nexec sleep 60");
  const auto start = Clock::now();
  PrinterPrintChar(12);
  const pid_t lp = commands.WaitForPid("pid");
  ASSERT_GT(lp, 0);
  EXPECT_TRUE(PrinterFinishJob());
  EXPECT_LT(MsSince(start), kNotHeldMs);
  EXPECT_EQ(ProcessState(lp), 'S');
  kill(lp, SIGKILL);
  EXPECT_TRUE(Gone(lp));  // reaped, not left a zombie
}

// A job's lp still running when the job ends is handed over as below, one for
// each slow job (each hand-over comes after the job's short wait, too slow to
// make twenty of here).
TEST(PrinterJobTest, EveryJobLeftToFinishIsReaped) {
  std::vector<pid_t> jobs;
  for (int i = 0; i < 20; ++i) {
    const pid_t pid = StartProgram({"sleep", "0.2"}, -1, -1, -1, true);
    ASSERT_GT(pid, 0);
    LeaveProgramToFinish(pid);
    jobs.push_back(pid);
  }
  for (const pid_t pid : jobs) {
    EXPECT_TRUE(Gone(pid)) << "job " << pid << " left a zombie";
  }
}

TEST(PrinterJobTest, EveryJobLeftToFinishIsEndedWithWhatItStarted) {
  PrintCommands commands;
  // Each job ignores the request to end, and so does what it starts.
  commands.Write("job", "trap '' TERM\nsleep 30 &\necho $! > \"$D/sleeper-$1\"\nwait");
  std::vector<pid_t> jobs, sleepers;
  for (int i = 0; i < 20; ++i) {
    const pid_t pid = StartProgram({"job", std::to_string(i)}, -1, -1, -1, true);
    ASSERT_GT(pid, 0);
    sleepers.push_back(commands.WaitForPid("sleeper-" + std::to_string(i)));
    LeaveProgramToFinish(pid);
    jobs.push_back(pid);
  }
  const auto start = Clock::now();
  EndLeftPrograms(200);
  // All asked at once: one after the other, each would take its 200 ms.
  EXPECT_LT(MsSince(start), 20 * 200);
  for (const pid_t pid : jobs) {
    EXPECT_TRUE(Gone(pid)) << "job " << pid << " still there";
  }
  for (const pid_t pid : sleepers) {
    if (Ended(pid)) continue;
    ADD_FAILURE() << "what a job started, " << pid << ", still runs";
    kill(pid, SIGKILL);
  }
}

TEST(PrinterJobTest, HangingLpstatIsAskedBrieflyAndItsAnswerKept) {
  PrintCommands commands(false);
  commands.Write("lp", "cat > /dev/null");
  commands.Write("lpstat", "echo asked >> \"$D/asked\"\nsleep 30 &\necho $! > \"$D/pid\"\nwait");
  const auto start = Clock::now();
  EXPECT_EQ(BackendPrinterStatus(), PrinterBits::IoError);
  EXPECT_LT(MsSince(start), kNotHeldMs);
  EXPECT_EQ(BackendPrinterStatus(), PrinterBits::IoError);
  EXPECT_EQ(BackendPrinterStatus(), PrinterBits::IoError);
  EXPECT_EQ(commands.Read("asked"), "asked\n");
  // What lpstat started went with it.
  const pid_t sleeper = commands.WaitForPid("pid");
  ASSERT_GT(sleeper, 0);
  EXPECT_TRUE(Ended(sleeper));
}

// lpstat is asked through CaptureProgramOutput; called here directly, since the
// printer keeps lpstat's answer for a while.
TEST(PrinterJobTest, LpstatThatStaysIsEndedWithinItsTime) {
  struct Case {
    const char* name;
    const char* lpstat;
  };
  const Case cases[] = {
      {"leaves its process group",
       "echo $$ > \"$D/pid\"\nexec perl -e 'setpgrp(0, getpgrp(getppid())); sleep 30'"},
      {"closes its output and goes on", "echo $$ > \"$D/pid\"\nexec > /dev/null\nsleep 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintCommands commands(false);
    commands.Write("lpstat", c.lpstat);
    const auto start = Clock::now();
    std::string output;
    EXPECT_FALSE(CaptureProgramOutput({"lpstat", "-d"}, 250, output));
    EXPECT_LT(MsSince(start), kNotHeldMs);
    const pid_t lpstat = commands.WaitForPid("pid");
    ASSERT_GT(lpstat, 0);
    EXPECT_TRUE(Gone(lpstat));
  }
}

TEST(PrinterJobTest, DiskFileErrorsAsDosCodes) {
  const test_kit::RunDirectory run("zentavo-out", test_kit::SettingsFile::None);
  const fs::path& dir = run.Path();
  fs::create_directories(dir / "SUB");
  EXPECT_EQ(OpenTextOutput((dir / "SUB").string()), 5);
  EXPECT_EQ(OpenTextOutput((dir / "NONE" / "R.TXT").string()), 3);
  ASSERT_EQ(OpenTextOutput("/dev/full"), 0);
  WriteOutputLine("one line");
  WriteOutputLine("and a later one, not tried");
  EXPECT_EQ(TextOutputResult(), 101);
  EXPECT_EQ(CloseTextOutput(), 0);
  ASSERT_EQ(OpenTextOutput((dir / "R.TXT").string()), 0);
  WriteOutputLine("text");
  EXPECT_EQ(CloseTextOutput(), 0);
  const std::string text = run.ReadFile("R.TXT");
  EXPECT_EQ(text, "text\r\n");
}

}  // namespace
