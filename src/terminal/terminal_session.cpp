#include "terminal/terminal_session.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <linux/tiocl.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Asks xterm-like terminals to report modified keys as CSI 27 ; mod ; code ~: level 2,
// since level 1 leaves out the keys with a meaning of their own, Shift+Esc among them.
constexpr std::string_view kOtherKeysOn = "\x1b[>4;2m";
constexpr std::string_view kOtherKeysOff = "\x1b[>4m";
// The progressive keyboard protocol: the query for the terminal's flags and, once it has
// answered, flag 1 pushed, under which Esc and modified keys arrive as CSI code ; mod u.
// The terminal keeps a stack of flags for each screen, so the push comes after the
// program's screen is on the terminal and the pop before the normal screen is back.
constexpr std::string_view kKeyboardQuery = "\x1b[?u";
constexpr std::string_view kKeyboardPush = "\x1b[>1u";
constexpr std::string_view kKeyboardPop = "\x1b[<u";
// Modes the program never uses, which a program run from the shell may have left on:
// the mouse reports (X10, normal, highlight, button and any motion; the UTF-8, SGR,
// urxvt and pixel forms), focus events and bracketed paste. Each is reset on its own,
// for terminals that take one mode per request.
constexpr std::string_view kForeignModesOff =
    "\x1b[?9l\x1b[?1000l\x1b[?1001l\x1b[?1002l\x1b[?1003l\x1b[?1005l\x1b[?1006l"
    "\x1b[?1015l\x1b[?1016l\x1b[?1004l\x1b[?2004l";
// The query for xterm's modifyOtherKeys level (answered as CSI > 4 ; level m), and the
// query for the primary device attributes, which every terminal answers, in order: once
// that answer has come, the answers to the queries before it have come too.
constexpr std::string_view kOtherKeysQuery = "\x1b[?4m";
constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
// How long the answers may take before the terminal counts as one that gives none.
constexpr std::chrono::milliseconds kAnswerWait{1000};

// Seconds a request to end may take before the program is ended at once.
constexpr unsigned kQuitGraceSeconds = 3;

// The most rows and columns curses is told the terminal has. Only the top-left 80 x 25
// is used, and curses keeps several cells for each cell of the terminal (from 32,768
// on its coordinates overflow): beyond these the cells keep the terminal's own colours.
constexpr int kMostRows = 200;
constexpr int kMostCols = 500;

using Clock = std::chrono::steady_clock;
// A new size is taken, and the screen drawn, once it has settled: when no other resize
// has come for kSizeSettle, or in a storm that goes on, kSizeSettleAtMost after its first.
constexpr std::chrono::milliseconds kSizeSettle{50};
constexpr std::chrono::milliseconds kSizeSettleAtMost{500};

// Each signal whose default is to end the process, other than a fault, is a request
// to end: the program leaves its normal way, with the terminal put back. SIGALRM, the
// timer of a request to end, is one too when none is pending; the real-time signals
// are added when the handlers are set. A fault puts the terminal back and then ends
// the program by its own signal.
constexpr std::array kQuitSignals = {SIGTERM, SIGHUP,    SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2,
                                     SIGPROF, SIGVTALRM, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT};
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

struct Session {
  SCREEN* screen = nullptr;
  bool started = false;
  bool suspended = false;
  bool utf8 = false;
  bool linuxConsole = false;
  bool keyboardAnswered = false;   // the terminal answered the keyboard query
  bool otherKeysAnswered = false;  // ... the modifyOtherKeys query, with level 2 or more
  bool answersComplete = false;    // ... the device attributes query, sent after those
  std::chrono::steady_clock::time_point answersDue{};
  termios saved{};
};
Session session;
int starts = 0;
int screenLosses = 0;

struct SizeChange {
  bool pending = false;  // resized, and the new size not taken yet
  Clock::time_point first{};
  Clock::time_point last{};
};
SizeChange sizeChange;

// Read by the signal handlers.
volatile std::sig_atomic_t quitSignal = 0;
volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t stopPending = 0;     // SIGTSTP came while the program had the terminal
volatile std::sig_atomic_t wakePending = 0;     // a byte waits in the wake pipe
volatile std::sig_atomic_t terminalOwned = 0;   // curses has the terminal in its modes
volatile std::sig_atomic_t keyboardPushed = 0;  // the keyboard flags are pushed
std::array<int, 2> wakePipe = {-1, -1};
// What puts the terminal back, prepared in advance for the signal handlers.
std::array<char, 512> restoreBytes{};
std::size_t restoreLength = 0;

void WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    length -= static_cast<std::size_t>(n);
  }
}

void WriteRaw(std::string_view bytes) {
  WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

void Wake() {
  const int saved = errno;
  const char byte = 1;
  wakePending = 1;
  if (wakePipe[1] >= 0) (void)!write(wakePipe[1], &byte, 1);
  errno = saved;
}

// Async-signal-safe: leave the terminal as the shell expects it.
void EmergencyRestore() {
  if (terminalOwned == 0) return;
  terminalOwned = 0;
  if (keyboardPushed != 0) {
    keyboardPushed = 0;
    WriteAll(STDOUT_FILENO, kKeyboardPop.data(), kKeyboardPop.size());
  }
  WriteAll(STDOUT_FILENO, restoreBytes.data(), restoreLength);
  tcsetattr(STDIN_FILENO, TCSANOW, &session.saved);
}

void OnQuitSignal(int sig) {
  if (quitSignal != 0) {  // asked twice: end now
    EmergencyRestore();
    _exit(128 + sig);
  }
  quitSignal = sig;
  Wake();
  alarm(kQuitGraceSeconds);  // the program is busy and does not come to a wait
}

void OnQuitTimeout(int sig) {
  if (quitSignal == 0) {  // not our timer: a request to end like any other
    OnQuitSignal(sig);
    return;
  }
  EmergencyRestore();
  _exit(128 + quitSignal);
}

// A write past the file size limit (ulimit -f) then fails with EFBIG, and shows as a
// failed write. Caught rather than ignored, so that a program started from here gets
// the signal's default back.
void OnFileTooLarge(int) {}

void SetHandler(int sig, void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(sig, &action, nullptr);
}

void OnStopSignal(int sig);

// Async-signal-safe: the process stops as SIGTSTP would stop it, and goes on here
// once it is continued.
void StopNow() {
  const int saved = errno;
  SetHandler(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  raise(SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // within the handler it was blocked
  SetHandler(SIGTSTP, OnStopSignal);
  errno = saved;
}

// With the terminal in the program's modes the stop waits for the next key check,
// which gives the terminal back first; otherwise it stops at once.
void OnStopSignal(int) {
  if (terminalOwned != 0) {
    stopPending = 1;
    Wake();
    return;
  }
  StopNow();
}

void OnResize(int) {
  resizePending = 1;
  Wake();
}

void OnFatalSignal(int sig) {
  EmergencyRestore();
  constexpr std::string_view kMessage = "zentavo: fatal error, the program stopped\n";
  WriteAll(STDERR_FILENO, kMessage.data(), kMessage.size());
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

[[noreturn]] void OnTerminate() {
  EmergencyRestore();
  std::string_view what = "unknown exception";
  try {
    if (auto current = std::current_exception()) std::rethrow_exception(current);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  WriteAll(STDERR_FILENO, "zentavo: fatal error: ", 22);
  WriteAll(STDERR_FILENO, what.data(), what.size());
  WriteAll(STDERR_FILENO, "\n", 1);
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

// The requests to end, the real-time signals among them.
void SetQuitHandlers(void (*handler)(int)) {
  for (int sig : kQuitSignals) {
    SetHandler(sig, handler);
  }
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
    SetHandler(sig, handler);
  }
}

// A SIGTSTP that the program was started with ignored stays ignored.
bool StopSignalIgnored() {
  struct sigaction current {};
  sigaction(SIGTSTP, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

void InstallHandlers() {
  SetQuitHandlers(OnQuitSignal);
  SetHandler(SIGALRM, OnQuitTimeout);
  if (!StopSignalIgnored()) SetHandler(SIGTSTP, OnStopSignal);
  SetHandler(SIGWINCH, OnResize, SA_RESTART);
  for (int sig : kFatalSignals) {
    SetHandler(sig, OnFatalSignal, SA_RESETHAND | SA_NODEFER);
  }
  SetHandler(SIGPIPE, SIG_IGN);  // a print job that ends early shows as a failed write
  SetHandler(SIGXFSZ, OnFileTooLarge, SA_RESTART);
  std::set_terminate(OnTerminate);
}

void RemoveHandlers() {
  alarm(0);
  SetQuitHandlers(SIG_DFL);
  SetHandler(SIGALRM, SIG_DFL);
  if (!StopSignalIgnored()) SetHandler(SIGTSTP, SIG_DFL);
  for (int sig : kFatalSignals) {
    SetHandler(sig, SIG_DFL);
  }
}

// Appends a terminfo string without its padding marks ("$<5>").
void AppendCapability(const char* name) {
  const char* value = tigetstr(name);
  // terminfo marks a capability that is not a string with (char*)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    if (restoreLength < restoreBytes.size()) restoreBytes[restoreLength++] = *p;
  }
}

void AppendBytes(std::string_view bytes) {
  for (char c : bytes) {
    if (restoreLength < restoreBytes.size()) restoreBytes[restoreLength++] = c;
  }
}

void PrepareRestoreBytes() {
  restoreLength = 0;
  AppendCapability("sgr0");
  AppendCapability("op");
  AppendCapability("cnorm");
  AppendCapability("rmcup");
  if (!session.linuxConsole) AppendBytes(kOtherKeysOff);
}

bool DetectLinuxConsole() {
  char request = TIOCL_GETSHIFTSTATE;
  return ioctl(STDIN_FILENO, TIOCLINUX, &request) == 0;
}

void OpenWakePipe() {
  if (wakePipe[0] >= 0) return;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakePipe[0] = fds[0];
    wakePipe[1] = fds[1];
  }
}

// The terminal's size as the kernel reports it, bounded to what curses is told.
bool BoundedTerminalSize(int& rows, int& cols) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return false;
  }
  rows = std::min<int>(size.ws_row, kMostRows);
  cols = std::min<int>(size.ws_col, kMostCols);
  return true;
}

void TakeNewSize() {
  sizeChange.pending = false;
  int rows = 0, cols = 0;
  if (BoundedTerminalSize(rows, cols)) resize_term(rows, cols);
  ++screenLosses;
}

// Curses reads the terminal's size itself when it starts, and in the first update after
// the terminal was given back; it takes LINES and COLUMNS over the kernel's figures.
// While this lives they hold the bounded size; then they are as they were, so that a
// program started from here sees the user's own.
class BoundedSizeForCurses {
 public:
  BoundedSizeForCurses() {
    int rows = 0, cols = 0;
    if (!BoundedTerminalSize(rows, cols)) return;
    set_ = true;
    Set("LINES", rows, lines_);
    Set("COLUMNS", cols, columns_);
  }
  ~BoundedSizeForCurses() {
    if (!set_) return;
    Restore("LINES", lines_);
    Restore("COLUMNS", columns_);
  }
  BoundedSizeForCurses(const BoundedSizeForCurses&) = delete;
  BoundedSizeForCurses& operator=(const BoundedSizeForCurses&) = delete;

 private:
  static void Set(const char* name, int value, std::optional<std::string>& saved) {
    if (const char* old = std::getenv(name)) saved = old;
    setenv(name, std::to_string(value).c_str(), 1);
  }
  static void Restore(const char* name, const std::optional<std::string>& saved) {
    if (saved) {
      setenv(name, saved->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  bool set_ = false;
  std::optional<std::string> lines_;
  std::optional<std::string> columns_;
};

// The keyboard flags pushed once the terminal has answered and the program's screen is
// on it (curses sends it with the first update after taking the terminal).
void PushKeyboardFlags() {
  if (!session.keyboardAnswered || keyboardPushed != 0 || terminalOwned == 0 || isendwin()) {
    return;
  }
  keyboardPushed = 1;  // first, so that a signal from now on pops them
  WriteRaw(kKeyboardPush);
}

void PopKeyboardFlags() {
  if (keyboardPushed == 0) return;
  keyboardPushed = 0;
  WriteRaw(kKeyboardPop);
}

// The key reports on, for a terminal that has just been taken.
void AskForKeyReports() {
  if (!session.linuxConsole) WriteRaw(kOtherKeysOn);
  PushKeyboardFlags();
}

// The key reports off and curses's modes left: the terminal as it was before.
void LeaveTerminalModes() {
  terminalOwned = 0;
  PopKeyboardFlags();
  if (!session.linuxConsole) WriteRaw(kOtherKeysOff);
  endwin();
}

// The terminal in the modes it had before the program took it, and taken back.
void LeaveProgramModes() {
  def_prog_mode();
  LeaveTerminalModes();
}

void EnterProgramModes() {
  reset_prog_mode();
  WriteRaw(kForeignModesOff);
  terminalOwned = 1;
  AskForKeyReports();  // the flags wait for the screen, which the next present brings
  TakeNewSize();
}

// A stop asked for with SIGTSTP: the terminal as the shell expects it while the
// program is stopped, and the program's modes again when it goes on.
void StopWithTerminalRestored() {
  if (!session.started || session.suspended) {
    StopNow();
    return;
  }
  LeaveProgramModes();
  StopNow();
  EnterProgramModes();
}

}  // namespace

bool StartTerminal(std::string& problem) {
  if (session.started) return true;
  std::setlocale(LC_ALL, "");
  session.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (tcgetattr(STDIN_FILENO, &session.saved) != 0) {
    problem = "cannot read the terminal's settings";
    return false;
  }
  OpenWakePipe();
  InstallHandlers();  // before curses, which then leaves these signals to us
  {
    const BoundedSizeForCurses bounded;
    session.screen = newterm(nullptr, stdout, stdin);
  }
  if (session.screen == nullptr) {
    RemoveHandlers();
    const char* term = std::getenv("TERM");
    problem = std::string("cannot use the terminal type \"") + (term != nullptr ? term : "") + "\"";
    return false;
  }
  set_term(session.screen);
  // A full-screen program needs a terminal that can place the cursor.
  const char* moveCursor = tigetstr("cup");
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (moveCursor == nullptr || moveCursor == reinterpret_cast<const char*>(-1)) {
    endwin();
    delscreen(session.screen);
    session.screen = nullptr;
    RemoveHandlers();
    const char* term = std::getenv("TERM");
    problem = std::string("the terminal type \"") + (term != nullptr ? term : "") +
              "\" cannot place the cursor; a full-screen terminal is needed";
    return false;
  }
  raw();  // Ctrl+C, Ctrl+Q and Ctrl+S arrive as keys
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  session.linuxConsole = DetectLinuxConsole();
  PrepareRestoreBytes();
  UpdateTerminal();  // the program's screen on the terminal before any keyboard flags
  session.started = true;
  session.keyboardAnswered = false;
  session.otherKeysAnswered = false;
  session.answersComplete = session.linuxConsole;  // nothing is asked there
  terminalOwned = 1;
  AskForKeyReports();
  if (!session.linuxConsole) {  // answered among the keys
    WriteRaw(kKeyboardQuery);
    WriteRaw(kOtherKeysQuery);
    WriteRaw(kDeviceAttributesQuery);
    session.answersDue = std::chrono::steady_clock::now() + kAnswerWait;
  }
  ++starts;
  return true;
}

void StopTerminal() {
  if (!session.started) return;
  if (!session.suspended) LeaveTerminalModes();
  delscreen(session.screen);
  session.screen = nullptr;
  tcsetattr(STDIN_FILENO, TCSANOW, &session.saved);
  session.started = false;
  session.suspended = false;
  RemoveHandlers();
}

bool TerminalStarted() {
  return session.started;
}

int TerminalStarts() {
  return starts;
}
int TerminalScreenLosses() {
  return screenLosses;
}

void SuspendTerminal() {
  if (!session.started || session.suspended) return;
  LeaveProgramModes();
  session.suspended = true;
  // Ctrl+C and Ctrl+\ in the other program are meant for it alone.
  SetHandler(SIGINT, SIG_IGN);
  SetHandler(SIGQUIT, SIG_IGN);
}

void ResumeTerminal() {
  if (!session.started || !session.suspended) return;
  SetHandler(SIGINT, OnQuitSignal);
  SetHandler(SIGQUIT, OnQuitSignal);
  session.suspended = false;
  EnterProgramModes();
}

bool TerminalSuspended() {
  return session.suspended;
}

int TerminalInputFd() {
  return STDIN_FILENO;
}
int TerminalWakeFd() {
  return wakePipe[0];
}

void UpdateTerminal() {
  std::optional<BoundedSizeForCurses> bounded;
  if (isendwin()) bounded.emplace();  // curses reads the size in this update
  doupdate();
}

Clock::time_point TerminalSizeDue() {
  if (!sizeChange.pending) return Clock::time_point::max();
  return std::min(sizeChange.last + kSizeSettle, sizeChange.first + kSizeSettleAtMost);
}

bool TerminalSizeSettling() {
  return sizeChange.pending;
}

void ClearTerminalWake() {
  if (wakePending == 0) return;
  wakePending = 0;
  std::array<char, 64> drain{};
  while (wakePipe[0] >= 0 && read(wakePipe[0], drain.data(), drain.size()) > 0) {
  }
}

void HandleTerminalEvents() {
  ClearTerminalWake();
  if (resizePending != 0 && session.started && !session.suspended) {
    resizePending = 0;
    const auto now = Clock::now();
    if (!sizeChange.pending) sizeChange.first = now;
    sizeChange.pending = true;
    sizeChange.last = now;
  }
  if (sizeChange.pending && session.started && !session.suspended &&
      Clock::now() >= TerminalSizeDue()) {
    TakeNewSize();
  }
  if (quitSignal != 0) throw TerminalQuit{quitSignal};
  if (stopPending != 0) {
    stopPending = 0;
    StopWithTerminalRestored();
  }
  PushKeyboardFlags();  // once the screen is back after a stop or another program
}

void KeyboardQueryAnswered() {
  // The query is sent once a start, never on the Linux console: any other answer is
  // one nobody asked for.
  if (!session.started || session.linuxConsole || session.keyboardAnswered) return;
  session.keyboardAnswered = true;
  PushKeyboardFlags();
}

// Answers are taken only until the device attributes' answer, which comes after them.
void OtherKeysQueryAnswered() {
  if (session.started && !session.answersComplete) session.otherKeysAnswered = true;
}

void DeviceAttributesAnswered() {
  session.answersComplete = true;
}

bool TerminalAnswersPending() {
  return session.started && !session.answersComplete &&
         std::chrono::steady_clock::now() < session.answersDue;
}

std::chrono::steady_clock::time_point TerminalAnswersDue() {
  return session.answersDue;
}

bool TerminalReportsShiftEsc() {
  return session.linuxConsole || session.keyboardAnswered || session.otherKeysAnswered;
}

bool TerminalQuitPending() {
  return quitSignal != 0;
}

int TerminalQuitSignal() {
  return quitSignal;
}

bool TerminalIsUtf8() {
  return session.utf8;
}
bool TerminalIsLinuxConsole() {
  return session.linuxConsole;
}

bool ConsoleShiftHeld() {
  if (!session.linuxConsole) return false;
  char request = TIOCL_GETSHIFTSTATE;
  return ioctl(STDIN_FILENO, TIOCLINUX, &request) == 0 && (request & 1) != 0;
}
