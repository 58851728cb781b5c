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
#include <sstream>
#include <string>
#include <thread>

#include "kit/proc_reader.h"
#include "platform/backend.h"
#include "platform/printer.h"
#include "platform/text_output.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test_kit::ProcessState;

// A directory of stand-in commands first on PATH, and the printer's variables set
// as given; everything is put back afterwards.
class PrintCommands {
 public:
  explicit PrintCommands(bool namePrinter = true) {
    std::string pattern = (fs::temp_directory_path() / "zentavo-lp-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    Keep("PATH");
    Keep("PRINTER");
    Keep("LPDEST");
    setenv("PATH", (dir_.string() + ":" + saved_[0].second).c_str(), 1);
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
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  PrintCommands(const PrintCommands&) = delete;
  PrintCommands& operator=(const PrintCommands&) = delete;

  // A shell script named name; $D in it is this directory.
  void Write(const std::string& name, const std::string& body) const {
    const fs::path path = dir_ / name;
    std::ofstream(path) << "#!/bin/sh\nD='" << dir_.string() << "'\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The first number in a file the scripts write, once it is there.
  pid_t WaitForPid(const std::string& name) const {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
      std::ifstream in(dir_ / name);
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
  fs::path dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

// Waits until the process has gone (not even a zombie is left).
bool Gone(pid_t pid) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < deadline) {
    if (ProcessState(pid) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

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
  EXPECT_LT(MsSince(start), 1500);
  EXPECT_EQ(ProcessState(lp), 'S');
  kill(lp, SIGKILL);
  EXPECT_TRUE(Gone(lp));  // reaped, not left a zombie
}

TEST(PrinterJobTest, HangingLpstatIsAskedBrieflyAndItsAnswerKept) {
  PrintCommands commands(false);
  commands.Write("lp", "cat > /dev/null");
  commands.Write("lpstat", "echo asked >> \"$D/asked\"\nsleep 30 &\necho $! > \"$D/pid\"\nwait");
  const auto start = Clock::now();
  EXPECT_EQ(BackendPrinterStatus(), PrinterBits::IoError);
  EXPECT_LT(MsSince(start), 900);
  EXPECT_EQ(BackendPrinterStatus(), PrinterBits::IoError);
  EXPECT_EQ(BackendPrinterStatus(), PrinterBits::IoError);
  EXPECT_EQ(commands.Read("asked"), "asked\n");
  // What lpstat started went with it.
  const pid_t sleeper = commands.WaitForPid("pid");
  ASSERT_GT(sleeper, 0);
  EXPECT_TRUE(Gone(sleeper));
}

TEST(PrinterJobTest, DiskFileErrorsAsDosCodes) {
  const fs::path dir = fs::temp_directory_path() / ("zentavo-out-" + std::to_string(getpid()));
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
  std::ifstream in(dir / "R.TXT", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "text\r\n");
  fs::remove_all(dir);
}

}  // namespace
