// Signals on the real program in tmux: every signal that ends it, a request to end
// while the F6 shell starts, runs or waits for a job, and a stop and continue;
// afterwards the terminal modes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"
#include "kit/proc_reader.h"

namespace {

using e2e::AtMainScreen;
using e2e::ChildOf;
using e2e::Eventually;
using e2e::Screen;
using e2e::Shows;
using e2e::ShowsMainScreen;
using e2e::TmuxSession;

// The script around the program: the terminal's modes before and after it.
constexpr const char* kModesRun =
    "ulimit -c 0; stty -g > before; \"$0\"; echo $? > exitcode; stty -g > after; exec sleep 60";

constexpr std::string_view kOtherKeysOn = "\x1b[>4;2m";
constexpr std::string_view kOtherKeysOff = "\x1b[>4m";
// The progressive keyboard protocol: tmux does not answer its query, so the tests
// answer it in the terminal's stead, and the program pushes and pops the flags.
constexpr std::string_view kKeyboardAnswer = "\x1b[?0u";
constexpr std::string_view kKeyboardPush = "\x1b[>1u";
constexpr std::string_view kKeyboardPop = "\x1b[<u";
constexpr std::string_view kNormalScreen = "\x1b[?1049l";

// Whether the last of a mode's requests written since the log began turned it on (or
// off), waiting until one that does is there.
bool ModeLeft(const TmuxSession& session, std::string_view onRequest, std::string_view offRequest,
              bool on) {
  return Eventually([&] {
    const std::string log = session.OutputLog();
    const auto lastOn = log.rfind(onRequest);
    const auto lastOff = log.rfind(offRequest);
    const bool offLast =
        lastOff != std::string::npos && (lastOn == std::string::npos || lastOff > lastOn);
    const bool onLast =
        lastOn != std::string::npos && (lastOff == std::string::npos || lastOn > lastOff);
    return on ? onLast : offLast;
  });
}

bool OtherKeysLeft(const TmuxSession& session, bool on) {
  return ModeLeft(session, kOtherKeysOn, kOtherKeysOff, on);
}

bool KeyboardFlagsLeft(const TmuxSession& session, bool on) {
  return ModeLeft(session, kKeyboardPush, kKeyboardPop, on);
}

// The flags were popped before the normal screen came back: the terminal keeps the
// flags of each screen apart.
bool PoppedOnTheProgramsScreen(const TmuxSession& session) {
  return Eventually([&session] {
    const std::string log = session.OutputLog();
    const auto pop = log.rfind(kKeyboardPop);
    const auto normal = log.rfind(kNormalScreen);
    return pop != std::string::npos && normal != std::string::npos && pop < normal;
  });
}

// The terminal's answer to the keyboard query, typed in its stead; true once the
// program has pushed its flags.
bool AnswerKeyboardQuery(const TmuxSession& session) {
  session.SendKeys(std::string(kKeyboardAnswer), true);
  return KeyboardFlagsLeft(session, true);
}

TEST(Signals, EverySignalThatEndsTheProgramPutsTheTerminalBack) {
  for (const int signal : {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPROF, SIGRTMIN + 1}) {
    TmuxSession session({}, kModesRun);
    ASSERT_TRUE(AtMainScreen(session));
    session.LogOutput();
    ASSERT_TRUE(AnswerKeyboardQuery(session)) << signal;
    const pid_t pid = session.ProgramPid();
    ASSERT_GT(pid, 0);
    kill(pid, signal);
    EXPECT_EQ(session.WaitForExitCode(), 128 + signal) << signal;
    EXPECT_EQ(session.WaitForFile("after"), session.WaitForFile("before")) << signal;
    EXPECT_EQ(session.ScreenModes(), "0 1\n") << signal;
    EXPECT_TRUE(OtherKeysLeft(session, false)) << signal;
    EXPECT_TRUE(KeyboardFlagsLeft(session, false)) << signal;
    EXPECT_TRUE(PoppedOnTheProgramsScreen(session)) << signal;
  }
}

TEST(Signals, EndingWhileTheShellRunsEndsTheShellToo) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    TmuxSession session({"SHELL=/bin/sh"}, kModesRun);
    Screen screen;
    ASSERT_TRUE(AtMainScreen(session, &screen));
    const pid_t pid = session.ProgramPid();
    ASSERT_GT(pid, 0);
    session.SendKeys("F6");
    ASSERT_TRUE(session.WaitFor(
        [](const Screen& s) {
          return Shows(s, "Type EXIT to return to Zentavo II") && !ShowsMainScreen(s);
        },
        &screen))
        << screen.Plain();
    const pid_t shell = ChildOf(pid);
    ASSERT_GT(shell, 0);
    kill(pid, signal);
    EXPECT_EQ(session.WaitForExitCode(), 128 + signal) << signal;
    EXPECT_TRUE(test_kit::HasEnded(shell)) << signal;
    EXPECT_EQ(session.WaitForFile("after"), session.WaitForFile("before")) << signal;
    EXPECT_EQ(session.ScreenModes(), "0 1\n") << signal;
  }
}

// The first child of a process the moment it exists: the kernel's list of the
// children of its main thread is one small file, read every few microseconds (the
// short sleeps let the watcher in at once on busy cores), or the whole of /proc where
// the kernel has no such list; -1 when none comes by the deadline.
pid_t FirstChildOnceItExists(pid_t parent) {
  const std::string task = std::to_string(parent);
  const std::string path = "/proc/" + task + "/task/" + task + "/children";
  const auto deadline = e2e::Clock::now() + e2e::kDeadline;
  while (e2e::Clock::now() < deadline) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (const pid_t child = ChildOf(parent); child > 0) return child;
      continue;
    }
    std::array<char, 64> text{};
    const ssize_t n = read(fd, text.data(), text.size() - 1);
    close(fd);
    if (n > 0) return static_cast<pid_t>(std::atol(text.data()));
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  return -1;
}

// The command a process runs, as /proc names it ("sleep").
std::string CommandName(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

// Where F6's shell is when the program is asked to end.
enum class ShellMoment {
  Starting,     // the program is still starting it: its process waits to run the shell
  RunningAJob,  // it waits for a job in the terminal's foreground (dash does not hang it up)
};

struct SignalSent {
  std::vector<pid_t> started;  // what must be gone afterwards
  bool momentMissed = false;   // the shell ran before it could be held there: try again
};

// Whether a process that has stopped while starting the shell stopped before it came
// to its wait for the shell: in the start itself (clone, then the signal mask put back)
// or between two system calls. False where /proc does not show it.
bool StoppedBeforeItsWait(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string call;
  if (!(in >> call)) return false;
  if (call == "-1") return true;  // in its own code
  const long number = std::atol(call.c_str());
  return number == SYS_clone || number == SYS_clone3 || number == SYS_rt_sigprocmask;
}

// The moment the shell's process exists it and the program are stopped. The program
// is held before its wait for the shell where the process had not yet run the shell
// (it then still has the program's name, and the program waits in its start for it)
// or where /proc shows the program stopped short of its wait; the signal then comes
// there, and both go on.
SignalSent SignalAsTheShellStarts(const TmuxSession& session, pid_t pid, int signal) {
  std::atomic<pid_t> child{-1};
  std::thread watcher([&] {
    child = FirstChildOnceItExists(pid);
    if (child > 0) {
      kill(child, SIGSTOP);
      kill(pid, SIGSTOP);
    }
  });
  session.SendKeys("F6");
  watcher.join();
  if (child <= 0) {
    ADD_FAILURE() << "no shell started";
    return {};
  }
  const auto stopped = [](pid_t process) {
    return Eventually([process] { return test_kit::ProcessState(process) == 'T'; });
  };
  bool held = stopped(child) && CommandName(child) == CommandName(pid);
  if (!held) held = stopped(pid) && StoppedBeforeItsWait(pid);
  if (held) kill(pid, signal);
  kill(child, SIGCONT);
  kill(pid, SIGCONT);
  if (!held) kill(pid, signal);
  return {{child}, !held};
}

// F6, a job typed into the shell, and the signal while the shell waits for the job.
SignalSent SignalWhileAJobRuns(const TmuxSession& session, pid_t pid, int signal) {
  session.SendKeys("F6");
  Screen screen;
  if (!session.WaitFor(
          [](const Screen& s) { return Shows(s, "Type EXIT to return to Zentavo II"); }, &screen)) {
    ADD_FAILURE() << screen.Plain();
    return {};
  }
  // The shell set for the test (dash; bash would hang up its job itself).
  const std::filesystem::path setShell = std::filesystem::canonical("/bin/sh");
  pid_t shell = -1;
  if (!Eventually([&] {
        shell = ChildOf(pid);
        std::error_code gone;
        return shell > 0 && std::filesystem::read_symlink("/proc/" + std::to_string(shell) + "/exe",
                                                          gone) == setShell;
      })) {
    ADD_FAILURE() << "the shell is not " << setShell;
    return {};
  }
  session.SendKeys("sleep 300", true);
  session.SendKeys("Enter");
  pid_t job = -1;
  if (!Eventually([&] {
        job = ChildOf(shell);
        return job > 0 && CommandName(job) == "sleep";
      })) {
    ADD_FAILURE() << "no job in the shell";
    return {};
  }
  kill(pid, signal);
  return {{shell, job}};
}

// A request to end while F6's shell is in use ends the shell and what runs in the
// terminal's foreground, and leaves the terminal as it was. A start of the shell that
// went too fast to be held is tried again.
TEST(Signals, EndingAroundTheShellLeavesNothingRunning) {
  constexpr int kAttempts = 50;
  for (const ShellMoment moment : {ShellMoment::Starting, ShellMoment::RunningAJob}) {
    for (const int signal : {SIGTERM, SIGHUP}) {
      const auto which = ::testing::Message()
                         << "signal " << signal
                         << (moment == ShellMoment::Starting ? " as the shell starts"
                                                             : " while a job of the shell runs");
      bool missed = true;
      for (int attempt = 1; missed && attempt <= kAttempts; ++attempt) {
        TmuxSession session({"SHELL=/bin/sh"}, kModesRun);
        ASSERT_TRUE(AtMainScreen(session));
        const pid_t pid = session.ProgramPid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(ChildOf(pid), -1) << which;  // the program's first child is the shell
        const SignalSent sent = moment == ShellMoment::Starting
                                    ? SignalAsTheShellStarts(session, pid, signal)
                                    : SignalWhileAJobRuns(session, pid, signal);
        ASSERT_FALSE(sent.started.empty()) << which;
        missed = sent.momentMissed;
        EXPECT_EQ(session.WaitForExitCode(), 128 + signal) << which;
        for (const pid_t process : sent.started) {
          EXPECT_TRUE(test_kit::WithinTime(test_kit::HasEnded, process, e2e::kDeadline))
              << which << ": " << CommandName(process) << " " << process << " still runs";
          if (!test_kit::HasEnded(process)) kill(process, SIGKILL);  // not left behind by a failure
        }
        EXPECT_EQ(session.WaitForFile("after"), session.WaitForFile("before")) << which;
        EXPECT_EQ(session.ScreenModes(), "0 1\n") << which;
      }
      EXPECT_FALSE(missed) << which << ": the shell ran each time before it could be held";
    }
  }
}

TEST(Signals, StopPutsTheTerminalBackAndContinueTakesItAgain) {
  // A shell with job control, so that the stopped program's shell goes on: it notes
  // the modes while the program is stopped, then waits for "go" to continue it.
  TmuxSession session({},
                      "stty -g > before; set -m; \"$0\"; echo $? > stopcode; stty -g > during; "
                      "while [ ! -e go ]; do sleep 0.05; done; fg; echo $? > exitcode; "
                      "exec sleep 60");
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  session.LogOutput();
  ASSERT_TRUE(AnswerKeyboardQuery(session));
  const pid_t pid = session.ProgramPid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTSTP);
  ASSERT_EQ(session.WaitForFile("stopcode"), std::to_string(128 + SIGTSTP));
  EXPECT_EQ(session.WaitForFile("during"), session.WaitForFile("before"));
  EXPECT_EQ(session.ScreenModes(), "0 1\n");
  EXPECT_TRUE(OtherKeysLeft(session, false));
  EXPECT_TRUE(KeyboardFlagsLeft(session, false));
  EXPECT_TRUE(PoppedOnTheProgramsScreen(session));

  std::ofstream(session.Dir() / "go") << "go\n";
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  EXPECT_TRUE(OtherKeysLeft(session, true));
  EXPECT_TRUE(KeyboardFlagsLeft(session, true));
  session.SendKeys("Down");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return e2e::BarItem(s) == 2; }, &screen))
      << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
  EXPECT_TRUE(KeyboardFlagsLeft(session, false));
  EXPECT_TRUE(PoppedOnTheProgramsScreen(session));
}

}  // namespace
