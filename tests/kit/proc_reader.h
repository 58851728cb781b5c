// What /proc tells of a process: its state, parent and CPU time, a field of its
// status, its open descriptors and its children, and waits for it to end or to go.
// Used by the end-to-end tests, the terminal backend's tests and the benchmarks.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace test_kit {

// The fields of /proc/<pid>/stat the tests read.
struct ProcessStat {
  char state = 0;  // 'R', 'S', ..., 'Z' for a zombie
  pid_t parent = 0;
  long userTicks = 0, systemTicks = 0;  // CPU time in clock ticks
};

// The process's stat; nullopt when there is no such process (a zombie still has one).
inline std::optional<ProcessStat> ReadProcessStat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(in, text)) return std::nullopt;
  // The command name, in parentheses, may hold blanks and parentheses of its own.
  const auto close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 1));
  ProcessStat stat;
  long parent = 0;
  if (!(fields >> stat.state >> parent)) return std::nullopt;
  stat.parent = static_cast<pid_t>(parent);
  // Fields 5 to 13, then utime (14) and stime (15).
  std::string skipped;
  for (int field = 5; field <= 13; ++field)
    fields >> skipped;
  fields >> stat.userTicks >> stat.systemTicks;
  return stat;
}

// The state letter of the process ('Z' for a zombie), 0 when there is none.
inline char ProcessState(pid_t pid) {
  const auto stat = ReadProcessStat(pid);
  return stat ? stat->state : 0;
}

// No trace of the process is left, not even a zombie: its parent has waited for it.
inline bool IsGone(pid_t pid) {
  return ProcessState(pid) == 0;
}

// The process no longer runs: it is gone, or a zombie left to a parent other than
// this process. An orphan's zombie waits for its new parent (PID 1 or a subreaper),
// which may take a second or more to reap it; a zombie of this process's own has
// not been waited for, and has not ended here.
inline bool HasEnded(pid_t pid) {
  const auto stat = ReadProcessStat(pid);
  return !stat || (stat->state == 'Z' && stat->parent != getpid());
}

// Polls check(pid) every 20 ms until it holds or the time is up; whether it held.
inline bool WithinTime(bool (*check)(pid_t), pid_t pid, std::chrono::milliseconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (!check(pid)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

struct ChildProcess {
  pid_t pid = 0;
  ProcessStat stat;
};

// The processes whose parent is pid, in the order /proc lists them.
inline std::vector<ChildProcess> ChildProcesses(pid_t parent) {
  std::vector<ChildProcess> children;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto pid = static_cast<pid_t>(std::stol(name));
    if (const auto stat = ReadProcessStat(pid); stat && stat->parent == parent)
      children.push_back({pid, *stat});
  }
  return children;
}

// The number after a field of /proc/<pid>/status ("VmRSS:" in kilobytes,
// "voluntary_ctxt_switches:"), -1 when there is no such field.
inline long ProcessStatusValue(pid_t pid, std::string_view field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with(field)) return std::atol(line.c_str() + field.size());
  }
  return -1;
}

// How many descriptors the process holds open.
inline int OpenDescriptors(pid_t pid) {
  int count = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec);
       it != std::filesystem::directory_iterator(); it.increment(ec))
    ++count;
  return count;
}

}  // namespace test_kit
