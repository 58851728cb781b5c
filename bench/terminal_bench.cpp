// Starts the real zentavo on a pseudo-terminal of 80 x 25 and reports what it
// costs: the bytes of the first frame, the bytes of one move of the menu bar,
// and the bytes and CPU time of five seconds of waiting in the menu.
//
// Usage: terminal_bench <path to zentavo> [number of moves]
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
constexpr int kIdleSeconds = 5;

// Reads until the output has been quiet for kQuiet; the byte count.
long ReadUntilQuiet(int fd, milliseconds limit = kFrameLimit) {
  long total = 0;
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(kQuiet.count())) <= 0) break;
    std::array<char, 4096> buffer{};
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    total += n;
  }
  return total;
}

// Reads whatever comes for a fixed time; the byte count.
long ReadFor(int fd, milliseconds time) {
  long total = 0;
  const auto deadline = Clock::now() + time;
  while (true) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(left)) <= 0) continue;
    std::array<char, 4096> buffer{};
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    total += n;
  }
  return total;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: terminal_bench <path to zentavo> [moves]\n");
    return 2;
  }
  const std::filesystem::path binary = std::filesystem::absolute(argv[1]);
  const int moves = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

  std::string dirTemplate =
      (std::filesystem::temp_directory_path() / "zentavo-bench-XXXXXX").string();
  if (mkdtemp(dirTemplate.data()) == nullptr) {
    std::perror("terminal_bench: mkdtemp");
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
    std::perror("terminal_bench: forkpty");
    return 1;
  }
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  const long firstFrame = ReadUntilQuiet(master);
  long moveBytes = 0;
  for (int i = 0; i < moves; ++i) {
    Send(master, "\x1b[B");  // cursor down
    moveBytes += ReadUntilQuiet(master);
  }
  const long ticksBefore = CpuTicks(pid);
  const long idleBytes = ReadFor(master, std::chrono::seconds(kIdleSeconds));
  const long ticksAfter = CpuTicks(pid);
  const double cpuSeconds =
      static_cast<double>(ticksAfter - ticksBefore) / static_cast<double>(sysconf(_SC_CLK_TCK));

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

  std::printf("zentavo on an 80 x 25 pseudo-terminal, TERM=xterm-256color\n");
  std::printf("  first frame:          %6ld bytes  (budget 6144)\n", firstFrame);
  std::printf("  menu move (Down):     %6.1f bytes  (average of %d; budget about 150)\n",
              static_cast<double>(moveBytes) / moves, moves);
  std::printf("  waiting %d s in menu:  %6ld bytes  (budget 0)\n", kIdleSeconds, idleBytes);
  std::printf("  CPU while waiting:    %6.2f %% of one core\n", cpuSeconds * 100.0 / kIdleSeconds);
  if (ended && WIFEXITED(status)) {
    std::printf("  Ctrl+Q ended it with exit code %d\n", WEXITSTATUS(status));
    return WEXITSTATUS(status) == 0 ? 0 : 1;
  }
  std::printf("  Ctrl+Q did not end it (killed)\n");
  return 1;
}
