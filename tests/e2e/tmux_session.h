// Helpers of the end-to-end tests: commands started or run with an argument list,
// and the real zentavo in a tmux session of its own (own server socket, own
// temporary directory), read back with capture-pane.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kit/proc_reader.h"
#include "kit/run_directory.h"

namespace e2e {

struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// How StartCommand sets up its child: standard input from /dev/null, standard output
// and error to out and err (/dev/null where -1), keep passed on as descriptor 3, the
// variables in unset removed from the environment and those in environment
// ("NAME=value") set, and the working directory dir (the caller's where empty).
struct ChildSetup {
  int out = -1;
  int err = -1;
  int keep = -1;
  std::vector<std::string> unset = {"TMUX", "NO_COLOR"};
  std::vector<std::string> environment;
  std::filesystem::path dir;
};

// Starts args, the command looked up on PATH, as setup says and leaves it running;
// its process id, -1 when no child could be made.
inline pid_t StartCommand(const std::vector<std::string>& args, const ChildSetup& setup) {
  std::vector<char*> argv;
  for (const std::string& a : args) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(setup.out >= 0 ? setup.out : devNull, STDOUT_FILENO);
    dup2(setup.err >= 0 ? setup.err : devNull, STDERR_FILENO);
    if (setup.keep >= 0 && setup.keep != 3) {
      dup2(setup.keep, 3);
      close(setup.keep);
    }
    for (const std::string& name : setup.unset) {
      unsetenv(name.c_str());
    }
    for (const std::string& variable : setup.environment) {
      putenv(const_cast<char*>(variable.c_str()));
    }
    if (!setup.dir.empty() && chdir(setup.dir.c_str()) != 0) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Runs args with standard input from /dev/null and both outputs captured (or
// sent to /dev/null when not capture, for a command that leaves a server
// running). TMUX and NO_COLOR are removed from the child's environment, and the
// locale is UTF-8 whatever the caller's (tmux hands it to the program).
inline CommandResult RunCommand(const std::vector<std::string>& args, bool capture = true) {
  // Close-on-exec: the child keeps only the ends it is given as its outputs.
  std::array<int, 2> outPipe{}, errPipe{};
  if (pipe2(outPipe.data(), O_CLOEXEC) != 0 || pipe2(errPipe.data(), O_CLOEXEC) != 0) return {};
  ChildSetup setup;
  if (capture) {
    setup.out = outPipe[1];
    setup.err = errPipe[1];
  }
  setup.environment = {"LC_ALL=C.UTF-8"};
  const pid_t pid = StartCommand(args, setup);
  close(outPipe[1]);
  close(errPipe[1]);
  CommandResult result;
  std::array<pollfd, 2> fds = {pollfd{outPipe[0], POLLIN, 0}, pollfd{errPipe[0], POLLIN, 0}};
  int open = 2;
  while (open > 0 && poll(fds.data(), fds.size(), 10000) > 0) {
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      std::array<char, 4096> buffer{};
      const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      } else {
        (i == 0 ? result.out : result.err).append(buffer.data(), static_cast<std::size_t>(n));
      }
    }
  }
  for (const pollfd& p : fds) {
    if (p.fd >= 0) close(p.fd);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// Code points of a UTF-8 text, so that screen columns can be counted.
inline std::u32string Utf32(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out += c;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// The look of a cell as SGR sequences set it.
struct CellLook {
  int fg = -1, bg = -1;  // -1: the terminal's default
  bool bold = false, dim = false, blink = false, reverse = false;
  bool operator==(const CellLook&) const = default;
};

inline void ApplySgr(CellLook& look, std::string_view params) {
  std::vector<int> codes;
  std::stringstream in{std::string(params)};
  std::string item;
  while (std::getline(in, item, ';')) {
    codes.push_back(item.empty() ? 0 : std::stoi(item));
  }
  if (codes.empty()) codes.push_back(0);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = codes[i];
    if (c == 0) {
      look = CellLook{};
    } else if (c == 1)
      look.bold = true;
    else if (c == 2)
      look.dim = true;
    else if (c == 5)
      look.blink = true;
    else if (c == 7)
      look.reverse = true;
    else if (c == 22)
      look.bold = look.dim = false;
    else if (c == 25)
      look.blink = false;
    else if (c == 27)
      look.reverse = false;
    else if (c >= 30 && c <= 37)
      look.fg = c - 30;
    else if (c >= 90 && c <= 97)
      look.fg = c - 90 + 8;
    else if (c == 39)
      look.fg = -1;
    else if (c >= 40 && c <= 47)
      look.bg = c - 40;
    else if (c >= 100 && c <= 107)
      look.bg = c - 100 + 8;
    else if (c == 49)
      look.bg = -1;
    else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (c == 38 ? look.fg : look.bg) = codes[i + 2];
      i += 2;
    }
  }
}

// A screen read with capture-pane -e: each row's characters and their looks.
struct Screen {
  std::vector<std::u32string> text;
  std::vector<std::vector<CellLook>> looks;

  std::u32string Row(int row) const {  // 1-based
    return row >= 1 && row <= static_cast<int>(text.size()) ? text[row - 1] : std::u32string{};
  }
  CellLook LookAt(int row, int col) const {  // 1-based
    if (row < 1 || row > static_cast<int>(looks.size())) return {};
    const auto& line = looks[row - 1];
    return col >= 1 && col <= static_cast<int>(line.size()) ? line[col - 1] : CellLook{};
  }
  std::string Plain() const {
    std::string out;
    for (const auto& line : text) {
      for (char32_t c : line) {
        if (c < 0x80) {
          out += static_cast<char>(c);
        } else if (c < 0x800) {
          out += static_cast<char>(0xC0 | (c >> 6));
          out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
          out += static_cast<char>(0xE0 | (c >> 12));
          out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (c & 0x3F));
        }
      }
      out += '\n';
    }
    return out;
  }
};

// Whether the text stands anywhere on the screen.
inline bool Shows(const Screen& screen, std::string_view text) {
  return screen.Plain().find(text) != std::string::npos;
}

inline Screen ParseCapture(std::string_view capture) {
  Screen screen;
  CellLook look;
  std::u32string line;
  std::vector<CellLook> lineLooks;
  const std::u32string all = Utf32(capture);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const char32_t c = all[i];
    if (c == U'\x1b' && i + 1 < all.size() && all[i + 1] == U'[') {
      std::size_t j = i + 2;
      std::string params;
      while (j < all.size() && ((all[j] >= U'0' && all[j] <= U'9') || all[j] == U';')) {
        params += static_cast<char>(all[j]);
        ++j;
      }
      if (j < all.size() && all[j] == U'm') ApplySgr(look, params);
      i = j;
    } else if (c == U'\n') {
      screen.text.push_back(line);
      screen.looks.push_back(lineLooks);
      line.clear();
      lineLooks.clear();
    } else {
      line += c;
      lineLooks.push_back(look);
    }
  }
  if (!line.empty()) {
    screen.text.push_back(line);
    screen.looks.push_back(lineLooks);
  }
  return screen;
}

using Clock = std::chrono::steady_clock;
inline constexpr std::chrono::seconds kDeadline{10};

// Polls until the condition holds or the deadline passes; whether it held. What the
// program writes reaches tmux, a log or a file a moment later.
inline bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + kDeadline;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The first child of a process, from /proc; -1 when it has none.
inline pid_t ChildOf(pid_t parent) {
  const std::vector<test_kit::ChildProcess> children = test_kit::ChildProcesses(parent);
  return children.empty() ? -1 : children.front().pid;
}

// zentavo in a detached tmux session of 80 x 25 (or the size given), started in a
// fresh directory with colour settings in place, ended with its server when the test
// ends.
class TmuxSession {
 public:
  // The program runs inside `sh -c script` with its path as $0; the default
  // script keeps its exit code in a file, since the pane goes when it ends.
  static constexpr const char* kPlainRun = "\"$0\"; echo $? > exitcode";

  explicit TmuxSession(const std::vector<std::string>& environment = {},
                       const char* script = kPlainRun, int cols = 80, int rows = 25)
      : dir_("zentavo-e2e") {
    socket_ = (Dir() / "tmux.sock").string();
    std::vector<std::string> args = {"tmux",
                                     "-S",
                                     socket_,
                                     "-f",
                                     "/dev/null",
                                     "new-session",
                                     "-d",
                                     "-s",
                                     "z",
                                     "-x",
                                     std::to_string(cols),
                                     "-y",
                                     std::to_string(rows),
                                     "-c",
                                     Dir().string()};
    // The variables are set by the pane's own command: tmux gives each pane its own
    // PATH and sets SHELL to its default shell (the user's login shell), whatever
    // new-session's -e says.
    args.emplace_back("env");
    args.insert(args.end(), environment.begin(), environment.end());
    for (const char* part : {"sh", "-c", script, ZENTAVO_BINARY}) {
      args.emplace_back(part);
    }
    started_ = RunCommand(args, false).exitCode == 0;
  }
  // The server goes first, then the directory (dir_'s own end).
  ~TmuxSession() { Tmux({"kill-server"}); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool Started() const { return started_; }
  const std::filesystem::path& Dir() const { return dir_.Path(); }

  CommandResult Tmux(std::vector<std::string> args) const {
    args.insert(args.begin(), {"tmux", "-S", socket_});
    return RunCommand(args);
  }
  // Keys in tmux's names ("Down", "C-q") or literal text with literal = true.
  void SendKeys(const std::string& keys, bool literal = false) const {
    if (literal) {
      Tmux({"send-keys", "-t", "z", "-l", keys});
    } else {
      Tmux({"send-keys", "-t", "z", keys});
    }
  }
  Screen Capture() const { return ParseCapture(Tmux({"capture-pane", "-p", "-e", "-t", "z"}).out); }

  // Polls the screen until the condition holds or the deadline passes.
  bool WaitFor(const std::function<bool(const Screen&)>& condition, Screen* last = nullptr) const {
    const auto deadline = Clock::now() + kDeadline;
    Screen screen;
    while (true) {
      screen = Capture();
      if (condition(screen)) break;
      if (Clock::now() >= deadline) {
        if (last != nullptr) *last = screen;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (last != nullptr) *last = screen;
    return true;
  }

  // The program's exit code once it has ended, -1 when it does not end in time.
  int WaitForExitCode() const {
    const std::string text = WaitForFile("exitcode");
    return text.empty() ? -1 : std::stoi(text);
  }

  // The first line of a file the script writes in the directory, once it is
  // there; empty when it does not come in time.
  std::string WaitForFile(const std::string& name) const {
    const auto deadline = Clock::now() + kDeadline;
    while (Clock::now() < deadline) {
      std::ifstream in(Dir() / name);
      std::string line;
      if (std::getline(in, line) && !line.empty()) return line;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
  }

  // What the program writes to the terminal from now on goes to out.log in the
  // directory too; OutputLog() reads what has come so far.
  void LogOutput() const {
    Tmux({"pipe-pane", "-t", "z", "cat >> '" + (Dir() / "out.log").string() + "'"});
  }
  std::string OutputLog() const { return test_kit::ReadFileBytes(Dir() / "out.log"); }

  // The normal screen and a visible cursor, as tmux sees the pane once it has read what
  // the program wrote ("0 1\n"); what it shows at the deadline otherwise.
  std::string ScreenModes() const {
    std::string modes;
    Eventually([&] {
      modes = Tmux({"display-message", "-p", "-t", "z", "#{alternate_on} #{cursor_flag}"}).out;
      return modes == "0 1\n";
    });
    return modes;
  }

  // The terminal cursor: its 1-based position and whether it shows.
  struct Cursor {
    int row = 0, col = 0;
    bool shown = false;
  };
  Cursor TerminalCursor() const {
    std::istringstream in(
        Tmux({"display-message", "-p", "-t", "z", "#{cursor_y} #{cursor_x} #{cursor_flag}"}).out);
    Cursor cursor;
    int shown = 0;
    in >> cursor.row >> cursor.col >> shown;
    ++cursor.row;
    ++cursor.col;
    cursor.shown = shown != 0;
    return cursor;
  }

  // The process id of the program: the child of the pane's shell.
  pid_t ProgramPid() const {
    const std::string panePid = Tmux({"display-message", "-p", "-t", "z", "#{pane_pid}"}).out;
    if (panePid.empty()) return -1;
    return ChildOf(static_cast<pid_t>(std::stol(panePid)));
  }

 private:
  test_kit::RunDirectory dir_;
  std::string socket_;
  bool started_ = false;
};

}  // namespace e2e
