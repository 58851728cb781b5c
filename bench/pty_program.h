// What the terminal benchmarks share: the real zentavo started on a pseudo-terminal
// (80 x 25 unless told otherwise) in a directory of its own, its output read until it
// settles or for a set time (the program's questions to its terminal answered on the
// way), keys sent, and the process's CPU time and wake-ups read from /proc.
#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/proc_reader.h"
#include "kit/run_directory.h"

namespace pty_program {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

inline constexpr milliseconds kQuiet{300};  // output has ended when nothing comes for this long
inline constexpr milliseconds kFrameLimit{10000};

struct Output {
  long bytes = 0;
  long largest = 0;  // the largest single read: one update of the screen
};

inline void Send(int fd, std::string_view bytes) {
  (void)!write(fd, bytes.data(), bytes.size());
}

// How each pseudo-terminal, by its master side, answers the questions the program asks
// its terminal at start: every terminal answers the device attributes query; one that
// stands for xterm answers the modifyOtherKeys query first (level 2), so that the program
// knows it reports Shift+Esc. StartProgram sets it by the terminal type.
inline std::map<int, bool>& AnswersOtherKeys() {
  static std::map<int, bool> answers;
  return answers;
}
inline void SetAnswersOtherKeys(int fd, bool answers) {
  AnswersOtherKeys()[fd] = answers;
}

// Answers the questions among bytes the program wrote to the terminal.
inline void AnswerQueries(int fd, std::string_view written) {
  if (written.find("\x1b[c") == std::string_view::npos) return;
  if (AnswersOtherKeys()[fd]) Send(fd, "\x1b[>4;2m");
  Send(fd, "\x1b[?1;2c");
}

// Reads until nothing has come for quiet, or until limit.
inline Output ReadUntilQuiet(int fd, milliseconds limit = kFrameLimit,
                             milliseconds quiet = kQuiet) {
  Output out;
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(quiet.count())) <= 0) break;
    std::array<char, 8192> buffer{};
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    AnswerQueries(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    out.bytes += n;
    out.largest = std::max(out.largest, static_cast<long>(n));
  }
  return out;
}

// Reads whatever comes for a fixed time.
inline Output ReadFor(int fd, milliseconds time) {
  Output out;
  const auto deadline = Clock::now() + time;
  while (true) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(left)) <= 0) continue;
    std::array<char, 8192> buffer{};
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    AnswerQueries(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    out.bytes += n;
    out.largest = std::max(out.largest, static_cast<long>(n));
  }
  return out;
}

// User and system CPU time of a process in clock ticks.
inline long CpuTicks(pid_t pid) {
  const auto stat = test_kit::ReadProcessStat(pid);
  return stat ? stat->userTicks + stat->systemTicks : -1;
}

// A fresh temporary directory holding a colour settings file, so that the program
// starts at its main menu, removed with its files when it goes; none (and a message)
// when it cannot be made.
inline std::optional<test_kit::RunDirectory> MakeRunDirectory(const char* prefix) {
  try {
    return std::optional<test_kit::RunDirectory>(std::in_place, prefix);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return std::nullopt;
  }
}

// A pseudo-terminal's size.
inline winsize TerminalSize(int rows, int cols) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  return size;
}

// A new size for the pseudo-terminal; the kernel signals the program when it differs.
inline void Resize(int master, int rows, int cols) {
  const winsize size = TerminalSize(rows, cols);
  ioctl(master, TIOCSWINSZ, &size);
}

// Starts zentavo in dir on a pseudo-terminal of the type and size (80 x 25 unless
// given), with the environment's NO_COLOR removed and the given variables set (an
// empty value removes one); its pid (-1 when it could not start) and the master side.
inline pid_t StartProgram(const std::filesystem::path& binary, const std::filesystem::path& dir,
                          const char* term, int& master,
                          const std::vector<std::pair<const char*, const char*>>& env = {},
                          winsize size = TerminalSize(25, 80)) {
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    std::perror("forkpty");
    return -1;
  }
  if (pid > 0) SetAnswersOtherKeys(master, std::string_view(term).starts_with("xterm"));
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", term, 1);
    unsetenv("NO_COLOR");
    for (const auto& [name, value] : env) {
      if (value[0] == '\0') {
        unsetenv(name);
      } else {
        setenv(name, value, 1);
      }
    }
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Ctrl+Q (Shift+Esc), then up to five seconds for the program to end (else it is
// killed); true when it ended by itself, with its status.
inline bool EndProgram(pid_t pid, int master, int& status) {
  Send(master, "\x11");
  bool ended = false;
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < deadline) {
    ReadFor(master, milliseconds(50));
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      break;
    }
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  close(master);
  return ended;
}

}  // namespace pty_program
