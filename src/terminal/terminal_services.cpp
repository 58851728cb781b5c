// The clock, the memory report and the user's shell for the terminal backend.
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/video_memory.h"
#include "terminal/child_process.h"
#include "terminal/display_tables.h"
#include "terminal/terminal_session.h"

namespace {

std::string ChooseShell() {
  const char* shell = std::getenv("SHELL");
  if (shell != nullptr && shell[0] != '\0' && access(shell, X_OK) == 0) return shell;
  return "/bin/sh";
}

// The rows of the screen memory down to the last one with text, as the user's
// own terminal shows them: what the program wrote before the shell starts
// (the free memory and how to come back) stays in view.
void EchoScreenText() {
  int last = -1;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      if (CellChar(row, col) != ' ' && CellChar(row, col) != 0) last = row;
    }
  }
  std::string text;
  for (int row = 1; row <= last; ++row) {
    std::string line;
    for (int col = 1; col <= kScreenCols; ++col) {
      line += static_cast<char>(CellChar(row, col));
    }
    line.erase(line.find_last_not_of(std::string(" \0", 2)) + 1);
    if (TerminalIsUtf8()) {
      text += Cp437ToUtf8(line);
    } else {
      for (char c : line) {
        text += NearestAscii(static_cast<std::uint8_t>(c));
      }
    }
    text += '\n';
  }
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

// The program's process group gets the terminal back if the shell kept it.
void TakeTerminalForeground() {
  if (tcgetpgrp(TerminalInputFd()) == getpgrp()) return;
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGTTOU);
  sigprocmask(SIG_BLOCK, &block, &old);
  tcsetpgrp(TerminalInputFd(), getpgrp());
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

// How long the shell is given to end at each request, well within the time a
// request to end the program allows.
constexpr int kShellGraceMs = 500;

// What the shell put into the terminal's foreground, a process group other than the
// one there before it started (a job the shell waits for), is hung up, as when the
// terminal closes, and continued should it be stopped: a shell that ends does not
// always hang up its jobs (dash does not).
void HangUpForeground(pid_t before) {
  const pid_t foreground = tcgetpgrp(TerminalInputFd());
  if (foreground <= 0 || foreground == getpgrp() || foreground == before) return;
  kill(-foreground, SIGHUP);
  kill(-foreground, SIGCONT);
}

// The program is asked to end while the shell runs: the request is passed on to
// the shell. A shell that ignores it (an interactive shell ignores SIGTERM) is hung
// up on, as when its terminal closes, and one that outlives that is killed, so that
// it never runs on beside the shell the program was started from.
void EndShellProcess(pid_t shell) {
  int exitCode = 0;
  for (const int sig : {TerminalQuitSignal(), SIGHUP}) {
    kill(shell, sig);
    if (WaitForProgramFor(shell, kShellGraceMs, exitCode)) return;
  }
  kill(shell, SIGKILL);
  WaitForProgramFor(shell, kShellGraceMs, exitCode);
}

// The shell, then the job it left in the foreground; foreground is the terminal's
// foreground process group from before the shell started.
void EndShell(pid_t shell, pid_t foreground) {
  EndShellProcess(shell);
  HangUpForeground(foreground);
}

}  // namespace

LocalDateTime BackendNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  LocalDateTime result;
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.dayOfWeek = local.tm_wday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec;
  result.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
  return result;
}

long BackendAvailableMemoryKb() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  long memFree = 0;
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    std::string name;
    long kb = 0;
    fields >> name >> kb;
    if (name == "MemAvailable:") return kb;
    if (name == "MemFree:") memFree = kb;  // kernels before 3.14
  }
  return memFree;
}

void BackendRunShell() {
  if (!TerminalStarted()) return;
  SuspendTerminal();
  EchoScreenText();
  const pid_t foreground = tcgetpgrp(TerminalInputFd());
  const pid_t pid = StartProgram({ChooseShell()});
  if (pid > 0 && WaitForProgram(pid) < 0 && TerminalQuitPending()) EndShell(pid, foreground);
  TakeTerminalForeground();
  // Ending now: the terminal stays as the shell left it until it is put back as
  // it was found.
  if (TerminalQuitPending()) HandleTerminalEvents();
  ResumeTerminal();
  HandleTerminalEvents();
}
