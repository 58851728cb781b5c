// Starts the real zentavo on a pseudo-terminal of 80 x 25 and times input that is not
// keys or not wanted: runs of 1, 2, 4 and 8 MB of escape sequence parameter digits
// sent to the main menu, each followed by Cursor Down (the time from the first byte of
// the run to the menu's answer: linear in the run's length); then 200 letters pasted
// into the loan form's first field and Esc (the time until the main menu is back, and
// the bells rung).
//
// Usage: input_bench <path to zentavo>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "pty_program.h"

namespace {

using namespace pty_program;

// Writes all of bytes, however the terminal takes them.
void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

struct Answer {
  double ms = -1;  // from the start to the output's last byte; -1 when none came
  long bells = 0;  // BEL bytes in the output
};

// The output that comes until it has been quiet for kQuiet, timed from start.
Answer ReadAnswer(int fd, Clock::time_point start) {
  Answer answer;
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  Clock::time_point last{};
  bool any = false;
  while (Clock::now() < deadline) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, static_cast<int>(kQuiet.count())) <= 0) {
      if (any) break;
      continue;
    }
    std::array<char, 8192> buffer{};
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    answer.bells += std::count(buffer.begin(), buffer.begin() + n, '\a');
    last = Clock::now();
    any = true;
  }
  if (any) answer.ms = std::chrono::duration<double, std::milli>(last - start).count();
  return answer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: input_bench <path to zentavo>\n");
    return 2;
  }
  const std::filesystem::path binary = std::filesystem::absolute(argv[1]);
  const auto run = MakeRunDirectory("zentavo-bench");
  if (!run) return 1;

  int master = -1;
  const pid_t pid = StartProgram(binary, run->Path(), "xterm-256color", master);
  if (pid < 0) return 1;
  ReadUntilQuiet(master);

  std::printf("escape sequence parameters sent to the main menu, then Cursor Down\n");
  for (const int megabytes : {1, 2, 4, 8}) {
    const std::string digits =
        "\x1b[" + std::string(static_cast<std::size_t>(megabytes) << 20, '1');
    const auto start = Clock::now();
    SendAll(master, digits);
    SendAll(master, "\x1b[B");
    const Answer answer = ReadAnswer(master, start);
    std::printf("  %d MB: %8.1f ms to the answer, %6.1f ms a megabyte\n", megabytes, answer.ms,
                answer.ms / megabytes);
  }

  // The bar back on the loan item, and the form opened.
  SendAll(master, "\x1b[A");
  ReadUntilQuiet(master);
  SendAll(master, "\r");
  ReadUntilQuiet(master);
  const auto start = Clock::now();
  SendAll(master, std::string(200, 'q'));
  SendAll(master, "\x1b");
  const Answer paste = ReadAnswer(master, start);
  std::printf("200 letters pasted into a loan field, then Esc\n");
  std::printf("  %.1f ms to the main menu, %ld bell(s)\n", paste.ms, paste.bells);

  int status = 0;
  EndProgram(pid, master, status);
  return 0;
}
