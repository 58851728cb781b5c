// Starts the real zentavo on a pseudo-terminal of 80 x 25 and reports what it
// costs: the bytes of the first frame (with the key line's Shift Esc, and with the
// Ctrl Q that stands in where the terminal does not report it), the bytes of one move of
// the menu bar, the
// time from a key pressed while it waits to the screen's change, the bytes of one
// keystroke in a loan field and of one page turn of the amortization schedule, and
// the bytes, wake-ups and CPU time of twenty seconds of waiting on each of four
// screens: the main menu, the loan form, the schedule and the calendar (whose clock
// changes each second), and the bytes of a storm of 100 resizes in 0.3 s on the main
// menu and on the schedule. Then the first frame, a menu move and a schedule page side
// by side for xterm-256color, tmux-256color (no background-colour erase), linux and
// vt100; the same walk at 80 x 24, where the terminal shows a 24-row view of the
// screen, beside 80 x 25; and last the program's memory after resizes to sizes of
// 32,767 rows or columns and more, which curses is never given.
//
// Usage: terminal_bench <path to zentavo> [number of moves]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "pty_program.h"

namespace {

using namespace pty_program;

constexpr int kIdleSeconds = 20;
constexpr int kLatencyKeys = 5;
constexpr int kStormResizes = 100;
constexpr milliseconds kStormStep{3};  // 100 resizes in 0.3 s

// CPU time of a process in seconds: the scheduler's nanoseconds where the kernel
// keeps them, else user and system clock ticks.
double CpuSeconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long nanoseconds = 0;
  if (schedstat >> nanoseconds) return static_cast<double>(nanoseconds) / 1e9;
  return static_cast<double>(CpuTicks(pid)) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// How often a process has gone to sleep and been woken: its voluntary context
// switches.
long WakeUps(pid_t pid) {
  return test_kit::ProcessStatusValue(pid, "voluntary_ctxt_switches:");
}

// What twenty seconds of waiting on one screen cost.
struct WaitingCost {
  long bytes = 0;
  long wakeUps = 0;
  double cpuSeconds = 0;
};
WaitingCost MeasureWaiting(int fd, pid_t pid) {
  WaitingCost cost;
  const double cpuBefore = CpuSeconds(pid);
  const long wakeUpsBefore = WakeUps(pid);
  cost.bytes = ReadFor(fd, std::chrono::seconds(kIdleSeconds)).bytes;
  cost.wakeUps = WakeUps(pid) - wakeUpsBefore;
  cost.cpuSeconds = CpuSeconds(pid) - cpuBefore;
  return cost;
}

// Milliseconds from now until the last byte of the output that comes next, once
// it has been quiet for kQuiet; -1 when nothing comes within the frame limit.
double MsToLastByte(int fd, Clock::time_point from) {
  Clock::time_point last{};
  bool any = false;
  const auto deadline = from + kFrameLimit;
  while (Clock::now() < deadline) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(kQuiet.count())) <= 0) {
      if (any) break;
      continue;
    }
    std::array<char, 4096> buffer{};
    if (read(fd, buffer.data(), buffer.size()) <= 0) break;
    last = Clock::now();
    any = true;
  }
  if (!any) return -1;
  return std::chrono::duration<double, std::milli>(last - from).count();
}

// The bytes of a storm of resizes between 100 x 30 and 80 x 25, the last to 80 x 25,
// until the screen has settled.
long ResizeStormBytes(int fd) {
  long bytes = 0;
  for (int i = 1; i <= kStormResizes; ++i) {
    if (i % 2 == 0) {
      Resize(fd, 25, 80);
    } else {
      Resize(fd, 30, 100);
    }
    bytes += ReadFor(fd, kStormStep).bytes;
  }
  return bytes + ReadUntilQuiet(fd).bytes;
}

// The loan form, from the menu with the bar on item barItem (1 to 6): the bytes of one
// digit typed in a field and of one page turn of the amortization schedule, each the
// average of `keys`, and of the Esc from the schedule to the form and from the form to
// the menu; with the program's pid, what waiting costs on the form and on the schedule
// too, and a resize storm on the schedule. Leaves the menu with the bar on the loan item.
struct LoanBytes {
  double keystroke = 0;
  double pageTurn = 0;
  long scheduleToForm = 0;
  long formToMenu = 0;
  WaitingCost formWaiting;
  WaitingCost scheduleWaiting;
  long scheduleStorm = 0;
};
LoanBytes MeasureLoan(int fd, int barItem, int keys, pid_t waitingPid = -1) {
  for (int i = 1; i < barItem; ++i) {
    Send(fd, "\x1b[A");  // cursor up, to the loan item
    ReadUntilQuiet(fd).bytes;
  }
  Send(fd, "\r");
  ReadUntilQuiet(fd).bytes;
  LoanBytes bytes;
  long typed = 0;
  for (int i = 0; i < keys; ++i) {
    Send(fd, i == 0 ? "1" : "0");  // the present value grows to 10..0
    typed += ReadUntilQuiet(fd).bytes;
  }
  bytes.keystroke = static_cast<double>(typed) / keys;
  if (waitingPid > 0) bytes.formWaiting = MeasureWaiting(fd, waitingPid);
  // Rate 10, 360 months, F1 on the payment line, Yes to the schedule.
  for (std::string_view key : {"\r", "10\r", "\r", "360\r", "\x1bOP", "\x1b[C", "\r"}) {
    Send(fd, key);
    ReadUntilQuiet(fd).bytes;
  }
  long turned = 0;
  for (int i = 0; i < keys; ++i) {
    Send(fd, " ");
    turned += ReadUntilQuiet(fd).bytes;
  }
  bytes.pageTurn = static_cast<double>(turned) / keys;
  if (waitingPid > 0) {
    bytes.scheduleWaiting = MeasureWaiting(fd, waitingPid);
    bytes.scheduleStorm = ResizeStormBytes(fd);
  }
  Send(fd, "\x1b");  // the schedule, then the form
  bytes.scheduleToForm = ReadUntilQuiet(fd).bytes;
  Send(fd, "\x1b");
  bytes.formToMenu = ReadUntilQuiet(fd).bytes;
  return bytes;
}

// What one terminal type or size costs: the first frame, a menu move and the loan
// screens' keys.
struct TerminalCost {
  long firstFrame = -1;
  double menuMove = 0;
  LoanBytes loan;
};
TerminalCost MeasureTerminal(const std::filesystem::path& binary, const std::filesystem::path& dir,
                             const char* term, int moves, int rows = 25) {
  TerminalCost cost;
  int master = -1;
  const pid_t pid = StartProgram(binary, dir, term, master, {}, TerminalSize(rows, 80));
  if (pid < 0) return cost;
  cost.firstFrame = ReadUntilQuiet(master).bytes;
  long moveBytes = 0;
  for (int i = 0; i < moves; ++i) {
    Send(master, "\x1b[B");  // cursor down
    moveBytes += ReadUntilQuiet(master).bytes;
  }
  cost.menuMove = static_cast<double>(moveBytes) / moves;
  cost.loan = MeasureLoan(master, moves % 6 + 1, 5);
  int status = 0;
  EndProgram(pid, master, status);
  return cost;
}

// The program's memory (resident, in kilobytes) at 80 x 25 and after a resize to each
// of a table of large sizes, and whether it was still running after each.
struct LargeSizeCost {
  int rows = 0, cols = 0;
  long residentKb = -1;
  bool running = false;
};
constexpr std::array<std::pair<int, int>, 9> kLargeSizes = {{{25, 80},
                                                             {32767, 80},
                                                             {32768, 80},
                                                             {65535, 80},
                                                             {25, 32767},
                                                             {25, 32768},
                                                             {25, 65535},
                                                             {4000, 4000},
                                                             {10000, 10000}}};
std::array<LargeSizeCost, kLargeSizes.size()> MeasureLargeSizes(const std::filesystem::path& binary,
                                                                const std::filesystem::path& dir) {
  std::array<LargeSizeCost, kLargeSizes.size()> costs{};
  int master = -1;
  const pid_t pid = StartProgram(binary, dir, "xterm-256color", master);
  if (pid < 0) return costs;
  ReadUntilQuiet(master);
  for (std::size_t i = 0; i < kLargeSizes.size(); ++i) {
    const auto [rows, cols] = kLargeSizes[i];
    Resize(master, rows, cols);
    ReadUntilQuiet(master);
    int status = 0;
    costs[i] = {rows, cols, test_kit::ProcessStatusValue(pid, "VmRSS:"),
                waitpid(pid, &status, WNOHANG) == 0};
  }
  Resize(master, 25, 80);
  ReadUntilQuiet(master);
  int status = 0;
  EndProgram(pid, master, status);
  return costs;
}

// The terminal types compared side by side: with and without background-colour
// erase, the Linux console and a terminal without colours.
constexpr std::array<const char*, 4> kTerminals = {"xterm-256color", "tmux-256color", "linux",
                                                   "vt100"};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: terminal_bench <path to zentavo> [moves]\n");
    return 2;
  }
  const std::filesystem::path binary = std::filesystem::absolute(argv[1]);
  const int moves = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

  const auto run = MakeRunDirectory("zentavo-bench");
  if (!run) return 1;
  const std::filesystem::path& dir = run->Path();

  int master = -1;
  const pid_t pid = StartProgram(binary, dir, "xterm-256color", master);
  if (pid < 0) return 1;

  const long firstFrame = ReadUntilQuiet(master).bytes;
  long moveBytes = 0;
  for (int i = 0; i < moves; ++i) {
    Send(master, "\x1b[B");  // cursor down
    moveBytes += ReadUntilQuiet(master).bytes;
  }
  const WaitingCost menuWaiting = MeasureWaiting(master, pid);
  const long menuStorm = ResizeStormBytes(master);

  // Keys pressed at different moments of the program's sleep.
  double slowestMs = 0, totalMs = 0;
  int answered = 0;
  for (int i = 0; i < kLatencyKeys; ++i) {
    ReadFor(master, milliseconds(150 + 170 * i));
    const auto sent = Clock::now();
    Send(master, i % 2 == 0 ? "\x1b[B" : "\x1b[A");  // cursor down, then up
    const double ms = MsToLastByte(master, sent);
    if (ms < 0) continue;
    ++answered;
    totalMs += ms;
    slowestMs = std::max(slowestMs, ms);
  }

  // The bar went down moves times and (kLatencyKeys + 1) / 2 times, and up the rest.
  const int downs = moves + (kLatencyKeys + 1) / 2 - kLatencyKeys / 2;
  const LoanBytes loan = MeasureLoan(master, downs % 6 + 1, 5, pid);
  Send(master, "\x1bOQ");  // F2: the calendar from the menu
  ReadUntilQuiet(master);
  const WaitingCost calendarWaiting = MeasureWaiting(master, pid);
  Send(master, "\x1b");
  ReadUntilQuiet(master);

  int status = 0;
  const bool ended = EndProgram(pid, master, status);

  // The same terminal answering only the device attributes: the key line names Ctrl Q.
  long ctrlQFirstFrame = -1;
  const pid_t ctrlQPid = StartProgram(binary, dir, "xterm-256color", master);
  if (ctrlQPid > 0) {
    SetAnswersOtherKeys(master, false);
    ctrlQFirstFrame = ReadUntilQuiet(master).bytes;
    int ctrlQStatus = 0;
    EndProgram(ctrlQPid, master, ctrlQStatus);
  }

  std::array<TerminalCost, kTerminals.size()> costs{};
  for (std::size_t i = 0; i < kTerminals.size(); ++i)
    costs[i] = MeasureTerminal(binary, dir, kTerminals[i], moves);
  const std::array<TerminalCost, 2> sizes = {
      MeasureTerminal(binary, dir, "xterm-256color", moves, 25),
      MeasureTerminal(binary, dir, "xterm-256color", moves, 24)};
  const auto large = MeasureLargeSizes(binary, dir);

  std::printf("zentavo on an 80 x 25 pseudo-terminal, TERM=xterm-256color\n");
  std::printf("  first frame:          %6ld bytes  (budget 6144; key line with Shift Esc)\n",
              firstFrame);
  std::printf(
      "  the same, with Ctrl Q: %5ld bytes  (the terminal does not say it reports Shift+Esc)\n",
      ctrlQFirstFrame);
  std::printf("  menu move (Down):     %6.1f bytes  (average of %d; budget about 150)\n",
              static_cast<double>(moveBytes) / moves, moves);
  if (answered > 0) {
    std::printf(
        "  key to screen change: %6.1f ms  (average of %d keys pressed while it waits; "
        "slowest %.1f ms)\n",
        totalMs / answered, answered, slowestMs);
  } else {
    std::printf("  key to screen change: no answer\n");
  }
  std::printf("  loan field keystroke: %6.1f bytes  (average of 5; budget 100)\n", loan.keystroke);
  std::printf("  schedule page turn:   %6.1f bytes  (average of 5)\n", loan.pageTurn);
  std::printf(
      "\nwaiting %d s (budget: 0 bytes and 0 wake-ups where nothing changes, one a\n"
      "second for a clock; under 0.05 %% of one core):\n",
      kIdleSeconds);
  std::printf("  %-12s %8s %10s %16s\n", "screen", "bytes", "wake-ups", "CPU, % of a core");
  const std::array<std::pair<const char*, WaitingCost>, 4> waiting = {{
      {"main menu", menuWaiting},
      {"loan form", loan.formWaiting},
      {"schedule", loan.scheduleWaiting},
      {"calendar", calendarWaiting},
  }};
  for (const auto& [screen, cost] : waiting) {
    std::printf("  %-12s %8ld %10ld %16.3f\n", screen, cost.bytes, cost.wakeUps,
                cost.cpuSeconds * 100.0 / kIdleSeconds);
  }
  std::printf(
      "\na storm of %d resizes in 0.3 s (between 100 x 30 and 80 x 25), until it has "
      "settled:\n",
      kStormResizes);
  std::printf("  main menu:            %6ld bytes\n", menuStorm);
  std::printf("  schedule:             %6ld bytes\n", loan.scheduleStorm);
  std::printf("\nthe same on other terminal types, in bytes:\n");
  std::printf("  %-16s %12s %12s %14s\n", "TERM", "first frame", "menu move", "schedule page");
  for (std::size_t i = 0; i < kTerminals.size(); ++i) {
    std::printf("  %-16s %12ld %12.1f %14.1f\n", kTerminals[i], costs[i].firstFrame,
                costs[i].menuMove, costs[i].loan.pageTurn);
  }
  std::printf(
      "\n80 x 24 (a 24-row view: rows 2-25 on the menu and the schedule, 1-24 on the form)"
      "\nbeside 80 x 25, TERM=xterm-256color, in bytes:\n");
  std::printf("  %-26s %10s %10s\n", "", "80 x 25", "80 x 24");
  const auto row = [&sizes](const char* what, double at25, double at24) {
    std::printf("  %-26s %10.1f %10.1f\n", what, at25, at24);
  };
  row("first frame", static_cast<double>(sizes[0].firstFrame),
      static_cast<double>(sizes[1].firstFrame));
  row("menu move", sizes[0].menuMove, sizes[1].menuMove);
  row("loan field keystroke", sizes[0].loan.keystroke, sizes[1].loan.keystroke);
  row("schedule page turn", sizes[0].loan.pageTurn, sizes[1].loan.pageTurn);
  row("Esc, schedule to form", static_cast<double>(sizes[0].loan.scheduleToForm),
      static_cast<double>(sizes[1].loan.scheduleToForm));
  row("Esc, form to menu", static_cast<double>(sizes[0].loan.formToMenu),
      static_cast<double>(sizes[1].loan.formToMenu));
  std::printf(
      "\nresized from 80 x 25 to each size in turn (curses is given at most a bounded\n"
      "size, so each costs about what the largest bounded size does):\n");
  std::printf("  %-16s %14s %10s\n", "rows x cols", "resident, KB", "running");
  for (const LargeSizeCost& cost : large) {
    const std::string size = std::to_string(cost.rows) + " x " + std::to_string(cost.cols);
    std::printf("  %-16s %14ld %10s\n", size.c_str(), cost.residentKb, cost.running ? "yes" : "no");
  }
  if (ended && WIFEXITED(status)) {
    std::printf("  Ctrl+Q ended it with exit code %d\n", WEXITSTATUS(status));
    return WEXITSTATUS(status) == 0 ? 0 : 1;
  }
  std::printf("  Ctrl+Q did not end it (killed)\n");
  return 1;
}
