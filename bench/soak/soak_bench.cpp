// A soak run: random keys over every screen of the real zentavo on an 80 x 25
// pseudo-terminal for a set time, with the program's memory, open file descriptors
// and child processes sampled as it goes, and the time from each key to the screen.
//
// Usage: soak_bench <path to zentavo> [seconds (default 180)] [random seed]
//
// The keys are what a user can type on every screen (digits, letters, Enter, Esc,
// Tab, Backspace, the cursor keys, F1 to F10), never the keys that end the program,
// with now and then a whole errand (a loan with its schedule and report, a savings
// solve, the cash flows, the desk tools) so that every screen is reached.
// F6 in the main menu starts $SHELL, here /bin/true, so child processes come and go;
// the printer is not ready (no lp on the PATH). Report files land in a temporary
// directory. Exit status 1 when the program ended or stopped answering.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "../pty_program.h"

namespace {

using pty_program::Clock;
using pty_program::MakeRunDirectory;
using pty_program::Send;
using pty_program::StartProgram;
using std::chrono::milliseconds;

// Output has settled when nothing comes for this long (longer than one step of a
// window growing out of its centre).
constexpr milliseconds kQuiet{40};
constexpr milliseconds kNoAnswer{5000};
constexpr int kSamples = 6;  // figures printed over the run

struct WeightedKey {
  std::string_view bytes;
  int weight;
};

// xterm's sequences; weights favour what moves deeper into the screens.
constexpr WeightedKey kKeys[] = {
    {"0", 4},        {"1", 4},        {"2", 3},        {"3", 3},        {"4", 2},
    {"5", 3},        {"6", 2},        {"7", 2},        {"8", 2},        {"9", 3},
    {".", 2},        {",", 1},        {"-", 1},        {"+", 1},        {"*", 1},
    {"%", 1},        {"=", 2},        {"C", 1},        {"P", 3},        {"p", 1},
    {"y", 1},        {"n", 1},        {"x", 1},        {"A", 1},        {" ", 1},
    {"\r", 14},      {"\x1b", 4},     {"\t", 1},       {"\x7f", 2},     {"\x18", 1},
    {"\x1b[A", 7},   {"\x1b[B", 9},   {"\x1b[C", 4},   {"\x1b[D", 3},   {"\x1b[5~", 1},
    {"\x1b[6~", 1},  {"\x1b[H", 1},   {"\x1b[F", 1},   {"\x1b[2~", 1},  {"\x1b[3~", 1},
    {"\x1bOP", 5},   {"\x1bOQ", 1},   {"\x1bOR", 1},   {"\x1bOS", 1},   {"\x1b[15~", 1},
    {"\x1b[17~", 1}, {"\x1b[18~", 1}, {"\x1b[19~", 1}, {"\x1b[20~", 1}, {"\x1b[21~", 1},
};

// Whole errands, sent now and then among the random keys so that the deeper screens
// (the schedule, the report dialogs and file, the results) are reached: back to the
// menu with Esc, a few items down, and the keys of a worked example. The bar may stand
// anywhere, so an errand meant for one calculator often lands in another.
constexpr std::string_view kBack[] = {"\x1b", "\x1b", "\x1b", "\x1b"};
const std::vector<std::vector<std::string_view>> kErrands = {
    // A loan, its schedule and two pages of the report to a file, overwritten if there.
    {"\r", "1",  "0",      "0",      "0",  "0",  "\r",     "1",  "0",  "\r", "\r",  "4",
     "8",  "\r", "\x1bOP", "\x1b[C", "\r", "P",  "\r",     "x",  "\r", "S",  "O",   "A",
     "K",  ".",  "T",      "X",      "T",  "\r", "\x1b[C", "\r", "P",  "P",  "\x1b"},
    // A loan report to the printer, which is not ready.
    {"\r", "5", "0",      "0",  "0", "\r", "8", "\r", "\r", "2",  "4",  "\r", "\x1bOP", "\x1b[C",
     "\r", "P", "\x1b[C", "\r", "B", "\r", "M", "\r", "C",  "\r", "\r", "P",  "\x1b"},
    // A savings calculator: four values and a solve on each line.
    {"\x1b[B", "\r",     "1",      "0",      "0",      "0",      "\r",
     "5",      "\r",     "\r",     "1",      "0",      "\r",     "\x1b[A",
     "\x1bOP", "\x1b[A", "\x1bOP", "\x1b[A", "\x1bOP", "\x1b[A", "\x1bOP"},
    // The cash flows: three flows, then the result.
    {"\x1b[B", "\x1b[B", "\x1b[B", "\x1b[B", "\r", "3", "\r", "1",     "0",  "\r",
     "1",      "0",      "0",      "0",      "\r", "4", "0",  "0",     "\r", "4",
     "0",      "0",      "\r",     "4",      "0",  "0", "\r", "\x1bOP"},
    // The desk tools from the menu, and the shell.
    {"\x1bOQ", "\x1b[D", "\x1b[6~", "\x1b", "\x1bOR", "1", "/", "3", "=", "\x1bOP", "\x1b",
     "\x1b[17~"},
};
constexpr int kErrandPercent = 3;  // of the keys, how many start an errand

// Reads until the output has been quiet for kQuiet. The milliseconds to the first
// and to the last byte, -1 when nothing came within `limit`.
struct Answer {
  double firstMs = -1;
  double lastMs = -1;
  long bytes = 0;
};
Answer ReadAnswer(int fd, Clock::time_point sent, milliseconds limit) {
  Answer answer;
  const auto deadline = sent + limit;
  while (Clock::now() < deadline) {
    pollfd pfd{fd, POLLIN, 0};
    const int wait = answer.bytes > 0 ? static_cast<int>(kQuiet.count()) : 50;
    if (poll(&pfd, 1, wait) <= 0) {
      if (answer.bytes > 0) break;
      continue;
    }
    std::array<char, 8192> buffer{};
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    pty_program::AnswerQueries(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    if (answer.bytes == 0) answer.firstMs = ms;
    answer.lastMs = ms;
    answer.bytes += n;
  }
  return answer;
}

struct Sample {
  double seconds = 0;
  long keys = 0;
  long rssKb = 0, peakKb = 0;
  int fds = 0, children = 0;
};

Sample Take(pid_t pid, double seconds, long keys) {
  return Sample{seconds,
                keys,
                test_kit::ProcessStatusValue(pid, "VmRSS:"),
                test_kit::ProcessStatusValue(pid, "VmHWM:"),
                test_kit::OpenDescriptors(pid),
                static_cast<int>(test_kit::ChildProcesses(pid).size())};
}

void Print(const Sample& s) {
  std::printf("  %7.0f s %8ld keys   rss %6ld KB  peak %6ld KB  fds %3d  children %d\n", s.seconds,
              s.keys, s.rssKb, s.peakKb, s.fds, s.children);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soak_bench <path to zentavo> [seconds] [seed]\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // figures show as they come, also in a file
  const std::filesystem::path binary = std::filesystem::absolute(argv[1]);
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 180;
  const unsigned seed =
      argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : std::random_device{}();

  const auto run = MakeRunDirectory("zentavo-soak");
  if (!run) return 1;
  const std::filesystem::path& dir = run->Path();
  int master = -1;
  // F6 starts a shell that ends at once; with no lp on the PATH the printer is not ready.
  const pid_t pid = StartProgram(
      binary, dir, "xterm-256color", master,
      {{"SHELL", "/bin/true"}, {"PATH", "/nonexistent"}, {"PRINTER", ""}, {"LPDEST", ""}});
  if (pid < 0) return 1;

  std::printf("zentavo soak: %d s of random keys, seed %u, TERM=xterm-256color, 80 x 25\n", seconds,
              seed);
  ReadAnswer(master, Clock::now(), kNoAnswer);  // the first frame
  const auto start = Clock::now();
  std::vector<Sample> samples{Take(pid, 0, 0)};
  Print(samples.back());

  std::mt19937 random(seed);
  std::vector<int> weights;
  for (const WeightedKey& k : kKeys)
    weights.push_back(k.weight);
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());

  long keys = 0, answered = 0;
  double slowestFirst = 0, slowestLast = 0, totalFirst = 0;
  std::string slowestKey;
  int status = 0;
  bool ended = false;
  std::string endedHow;
  const auto total = std::chrono::seconds(seconds);
  int nextSample = 1;
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<std::size_t> errandOf(0, kErrands.size() - 1);
  std::vector<std::string_view> queued;  // the rest of the errand under way
  while (Clock::now() - start < total) {
    if (queued.empty() && percent(random) < kErrandPercent) {
      queued.assign(std::begin(kBack), std::end(kBack));
      const auto& errand = kErrands[errandOf(random)];
      queued.insert(queued.end(), errand.begin(), errand.end());
    }
    std::string_view bytes;
    if (!queued.empty()) {
      bytes = queued.front();
      queued.erase(queued.begin());
    } else {
      bytes = kKeys[pick(random)].bytes;
    }
    const WeightedKey key{bytes, 0};
    const auto sent = Clock::now();
    Send(master, key.bytes);
    ++keys;
    const Answer answer = ReadAnswer(master, sent, milliseconds(150));
    if (answer.bytes > 0) {
      ++answered;
      totalFirst += answer.firstMs;
      if (answer.firstMs > slowestFirst) {
        slowestFirst = answer.firstMs;
        slowestKey.clear();
        for (const char c : key.bytes)
          slowestKey += c == '\x1b' ? std::string("ESC")
                        : c < ' '   ? "^" + std::string(1, c + 64)
                                    : std::string(1, c);
      }
      slowestLast = std::max(slowestLast, answer.lastMs);
    }
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended = true;
      endedHow = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                   : "signal " + std::to_string(WTERMSIG(status));
      break;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (elapsed >= static_cast<double>(seconds) * nextSample / kSamples) {
      samples.push_back(Take(pid, elapsed, keys));
      Print(samples.back());
      ++nextSample;
    }
  }

  // Still answering: Cursor Down changes the screen wherever the program is.
  bool answers = ended;
  if (!ended) {
    for (int i = 0; i < 5 && !answers; ++i) {
      const auto sent = Clock::now();
      Send(master, "\x1b[B");
      answers = ReadAnswer(master, sent, milliseconds(1000)).bytes > 0;
    }
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  close(master);
  std::error_code ec;
  const auto files = std::distance(std::filesystem::directory_iterator(dir, ec),
                                   std::filesystem::directory_iterator());

  const Sample& first = samples.front();
  const Sample& last = samples.back();
  std::printf("keys sent %ld, %ld changed the screen; files left %ld\n", keys, answered,
              static_cast<long>(files));
  std::printf("peak memory     %ld KB at the start, %ld KB at the end\n", first.peakKb,
              last.peakKb);
  std::printf("open fds        %d at the start, %d at the end\n", first.fds, last.fds);
  std::printf("child processes %d at the start, %d at the end\n", first.children, last.children);
  std::printf(
      "key to screen   %.1f ms on average to the first byte, %.1f ms at most (key %s);\n"
      "                %.1f ms at most until the screen settled\n",
      answered > 0 ? totalFirst / static_cast<double>(answered) : 0.0, slowestFirst,
      slowestKey.c_str(), slowestLast);
  if (ended) {
    std::printf("FAILED: the program ended (%s) after %ld keys\n", endedHow.c_str(), keys);
    return 1;
  }
  if (!answers) {
    std::printf("FAILED: the program stopped answering\n");
    return 1;
  }
  return 0;
}
