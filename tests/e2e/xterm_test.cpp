// The real program in a real xterm under Xvfb, typed at with xdotool: the keys as xterm
// sends them once the program has asked for its key reports. The screen is xterm's log
// of what the program wrote, shown as it arrives in a tmux pane and read from there.
// Skipped where Xvfb, xterm or xdotool is missing.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"

namespace {

using e2e::AtMainScreen;
using e2e::BarItem;
using e2e::Screen;
using e2e::ShowsMainScreen;
using e2e::TmuxSession;

bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path file =
        std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

void End(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// An X server of its own, on the first free display, for as long as the test runs.
class XServer {
 public:
  XServer() {
    std::array<int, 2> fds{};
    if (pipe(fds.data()) != 0) return;
    e2e::ChildSetup setup;
    setup.keep = fds[1];
    setup.dir = "/";
    pid_ = e2e::StartCommand(
        {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "800x600x24"}, setup);
    close(fds[1]);
    std::string number;
    pollfd in{fds[0], POLLIN, 0};
    std::array<char, 16> buffer{};
    while (number.find('\n') == std::string::npos && poll(&in, 1, 5000) > 0) {
      const ssize_t n = read(fds[0], buffer.data(), buffer.size());
      if (n <= 0) break;
      number.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') != std::string::npos)
      display_ = ":" + number.substr(0, number.find('\n'));
  }
  ~XServer() { End(pid_); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Started() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// zentavo in an 80 x 25 xterm in the directory of the mirror's session, keeping its
// exit code there; xterm logs what the program writes to xterm.log, which the mirror
// shows. The resources that decide what Alt sends are pinned to Debian's defaults.
class XTermProgram {
 public:
  XTermProgram(const XServer& server, const TmuxSession& mirror) : display_(server.Display()) {
    e2e::ChildSetup setup;
    setup.environment = {"DISPLAY=" + display_, "LC_ALL=C.UTF-8", "HOME=" + mirror.Dir().string()};
    setup.dir = mirror.Dir();
    pid_ = e2e::StartCommand(
        {"xterm", "-geometry", "80x25", "-title", kTitle, "-xrm", "XTerm*metaSendsEscape: false",
         "-xrm", "XTerm*eightBitInput: true", "-l", "-lf", (mirror.Dir() / "xterm.log").string(),
         "-e", "sh", "-c", "\"$0\"; echo $? > exitcode", ZENTAVO_BINARY},
        setup);
  }
  ~XTermProgram() { End(pid_); }
  XTermProgram(const XTermProgram&) = delete;
  XTermProgram& operator=(const XTermProgram&) = delete;

  // The keyboard's focus on the window, once it is on the screen.
  bool Focus() const {
    return XDoTool(
        {"search", "--sync", "--onlyvisible", "--name", kTitle, "windowfocus", "--sync"});
  }
  // A key in xdotool's names ("Escape", "shift+Escape", "alt+x").
  bool Press(const std::string& key) const { return XDoTool({"key", "--clearmodifiers", key}); }

 private:
  static constexpr const char* kTitle = "zentavo-e2e";

  bool XDoTool(std::vector<std::string> args) const {
    args.insert(args.begin(), {"timeout", "5", "env", "DISPLAY=" + display_, "xdotool"});
    return e2e::RunCommand(args).exitCode == 0;
  }

  std::string display_;
  pid_t pid_ = -1;
};

// The pane shows xterm's log from its first byte on, as it grows. tmux answers the
// program's questions to the terminal found there as typed input of the pane, which is
// not echoed.
constexpr const char* kMirror = "stty -echo; exec tail -F -s 0.05 -c +1 xterm.log 2>/dev/null";

class Xterm : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xterm", "xdotool"}) {
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    server_ = std::make_unique<XServer>();
    if (!server_->Started()) GTEST_SKIP() << "Xvfb did not start";
    ASSERT_TRUE(mirror_.Started());
    term_ = std::make_unique<XTermProgram>(*server_, mirror_);
    ASSERT_TRUE(AtMainScreen(mirror_));
    ASSERT_TRUE(term_->Focus());
  }

  void Type(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys) {
      ASSERT_TRUE(term_->Press(key)) << key;
    }
  }

  TmuxSession mirror_{{}, kMirror};
  std::unique_ptr<XServer> server_;
  std::unique_ptr<XTermProgram> term_;
};

TEST_F(Xterm, ShiftEscEndsTheProgramAndTheOtherKeysTypeAsBefore) {
  Screen screen;
  // xterm answers that it reports modified keys: the key line names Shift Esc.
  ASSERT_TRUE(mirror_.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  EXPECT_EQ(screen.Row(24).substr(57, 23), U"F10     Shift Esc     ║") << screen.Plain();
  Type({"Down", "Escape", "Down"});  // Esc alone leaves the menu where it was
  ASSERT_TRUE(mirror_.WaitFor([](const Screen& s) { return BarItem(s) == 3; }, &screen))
      << screen.Plain();

  // The calculator: Shift+C clears; Ctrl+A, Ctrl+2 (a zero byte), Alt+- and Alt+X type
  // nothing it takes (Alt sets the eighth bit in xterm: a soft hyphen and "ø").
  Type({"F3", "7", "shift+c", "2", "plus", "3", "ctrl+a", "ctrl+2", "alt+minus", "alt+x", "equal"});
  ASSERT_TRUE(mirror_.WaitFor(
      [](const Screen& s) { return s.Row(15).substr(17, 12) == U"        5.00"; }, &screen))
      << screen.Plain();
  Type({"Escape"});
  ASSERT_TRUE(mirror_.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();

  Type({"shift+Escape"});
  EXPECT_EQ(mirror_.WaitForExitCode(), 0);
}

TEST_F(Xterm, CtrlQEndsTheProgram) {
  Type({"ctrl+q"});
  EXPECT_EQ(mirror_.WaitForExitCode(), 0);
}

}  // namespace
