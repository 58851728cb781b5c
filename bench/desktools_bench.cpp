// Starts the real zentavo on a pseudo-terminal of 80 x 25, opens the pop-up
// calendar (F2) and the pop-up calculator (F3) from the main menu and reports, for
// each, the bytes of its first frame and, while it waits with its clock running,
// the bytes per second, the largest single update (a repaint would be the size of
// the frame) and the CPU time; then the bytes of closing it with Esc.
//
// Usage: desktools_bench <path to zentavo> [seconds of waiting]
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kQuiet{300};  // output has ended when nothing comes for this long
constexpr milliseconds kFrameLimit{10000};

struct Output {
  long bytes = 0;
  long largest = 0;  // the largest read: one update of the screen
};

// Reads until the output has been quiet for kQuiet.
Output ReadUntilQuiet(int fd) {
  Output out;
  const auto deadline = Clock::now() + kFrameLimit;
  while (Clock::now() < deadline) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(kQuiet.count())) <= 0) break;
    std::array<char, 8192> buffer{};
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    out.bytes += n;
    out.largest = std::max(out.largest, static_cast<long>(n));
  }
  return out;
}

// Reads whatever comes for a fixed time.
Output ReadFor(int fd, milliseconds time) {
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
    out.bytes += n;
    out.largest = std::max(out.largest, static_cast<long>(n));
  }
  return out;
}

// User and system CPU time of a process in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

void Send(int fd, std::string_view bytes) {
  (void)!write(fd, bytes.data(), bytes.size());
}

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

  std::string dirTemplate =
      (std::filesystem::temp_directory_path() / "zentavo-bench-XXXXXX").string();
  if (mkdtemp(dirTemplate.data()) == nullptr) {
    std::perror("desktools_bench: mkdtemp");
    return 1;
  }
  const std::filesystem::path dir = dirTemplate;
  {
    // Colour settings, so the program starts at its main menu.
    std::ofstream settings(dir / "Zentavo2.DAT", std::ios::binary);
    settings.write("\x17\x01\x4f\x01", 4);
  }

  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    std::perror("desktools_bench: forkpty");
    return 1;
  }
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  ReadUntilQuiet(master);  // the main screen
  std::printf("zentavo on an 80 x 25 pseudo-terminal, TERM=xterm-256color\n");
  MeasureTool(master, pid, "calendar (F2)", "\x1bOQ", seconds);
  MeasureTool(master, pid, "calculator (F3)", "\x1bOR", seconds);

  Send(master, "\x11");  // Ctrl+Q: Shift+Esc, the end of the program
  int status = 0;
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
  std::filesystem::remove_all(dir);
  if (ended && WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? 0 : 1;
  std::printf("  Ctrl+Q did not end it (killed)\n");
  return 1;
}
