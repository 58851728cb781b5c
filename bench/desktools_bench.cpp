// Starts the real zentavo on a pseudo-terminal of 80 x 25, opens the pop-up
// calendar (F2) and the pop-up calculator (F3) from the main menu and reports, for
// each, the bytes of its first frame and, while it waits with its clock running,
// the bytes per second, the largest single update (a repaint would be the size of
// the frame) and the CPU time; then the bytes of closing it with Esc.
//
// Usage: desktools_bench <path to zentavo> [seconds of waiting]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "pty_program.h"

namespace {

using namespace pty_program;

// Opens a desk tool with its key, lets it wait, closes it with Esc and prints the
// figures.
void MeasureTool(int fd, pid_t pid, const char* name, std::string_view key, int seconds) {
  Send(fd, key);
  const Output frame = ReadUntilQuiet(fd);
  const long ticksBefore = CpuTicks(pid);
  const Output idle = ReadFor(fd, std::chrono::seconds(seconds));
  const long ticksAfter = CpuTicks(pid);
  const double cpuSeconds =
      static_cast<double>(ticksAfter - ticksBefore) / static_cast<double>(sysconf(_SC_CLK_TCK));
  Send(fd, "\x1b");
  const Output close = ReadUntilQuiet(fd);
  std::printf("  %s\n", name);
  std::printf("    first frame:          %6ld bytes\n", frame.bytes);
  std::printf("    waiting %2d s:         %6.1f bytes a second  (a few; never a repaint)\n",
              seconds, static_cast<double>(idle.bytes) / seconds);
  std::printf("    largest update:       %6ld bytes\n", idle.largest);
  std::printf("    CPU while waiting:    %6.2f %% of one core\n", cpuSeconds * 100.0 / seconds);
  std::printf("    closing (Esc):        %6ld bytes\n", close.bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: desktools_bench <path to zentavo> [seconds]\n");
    return 2;
  }
  const std::filesystem::path binary = std::filesystem::absolute(argv[1]);
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

  const auto run = MakeRunDirectory("zentavo-bench");
  if (!run) return 1;
  const std::filesystem::path& dir = run->Path();
  int master = -1;
  const pid_t pid = StartProgram(binary, dir, "xterm-256color", master);
  if (pid < 0) return 1;

  ReadUntilQuiet(master);  // the main screen
  std::printf("zentavo on an 80 x 25 pseudo-terminal, TERM=xterm-256color\n");
  MeasureTool(master, pid, "calendar (F2)", "\x1bOQ", seconds);
  MeasureTool(master, pid, "calculator (F3)", "\x1bOR", seconds);

  int status = 0;
  const bool ended = EndProgram(pid, master, status);
  if (ended && WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? 0 : 1;
  std::printf("  Ctrl+Q did not end it (killed)\n");
  return 1;
}
