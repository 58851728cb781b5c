#include "terminal/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <thread>

#include "terminal/terminal_session.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a bounded wait looks whether the child has ended.
constexpr std::chrono::milliseconds kWaitStep{5};
// How long a killed child may take to be gone before it is left to the reaper.
constexpr int kKillWaitMs = 200;

int MsUntil(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// A child left to finish on its own; pid 0 marks a free node. Nodes are only
// added, at the head, and reused, never freed: the SIGCHLD handler walks them by
// their links (lock-free atomics) and reads nothing else, so any number of
// children can be left.
struct LeftChild {
  volatile std::sig_atomic_t pid = 0;
  std::atomic<LeftChild*> next{nullptr};
};
static_assert(std::atomic<LeftChild*>::is_always_lock_free);
static_assert(sizeof(pid_t) <= sizeof(std::sig_atomic_t));
std::deque<LeftChild> leftNodes;  // owns the nodes; the handler never touches it
std::atomic<LeftChild*> leftHead{nullptr};
bool reaperInstalled = false;

void OnChildEnded(int) {
  const int saved = errno;
  for (LeftChild* node = leftHead.load(); node != nullptr; node = node->next.load()) {
    const pid_t pid = node->pid;
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid) node->pid = 0;
  }
  errno = saved;
}

void InstallReaper() {
  if (reaperInstalled) return;
  struct sigaction action {};
  action.sa_handler = OnChildEnded;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigaction(SIGCHLD, &action, nullptr);
  reaperInstalled = true;
}

// SIGCHLD held while the list of left children is changed or waited on.
sigset_t HoldChildSignal() {
  sigset_t child, old;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child, &old);
  return old;
}

void RestoreSignalMask(const sigset_t& old) {
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

LeftChild& FreeLeftNode() {
  for (LeftChild* node = leftHead.load(); node != nullptr; node = node->next.load()) {
    if (node->pid == 0) return *node;
  }
  LeftChild& node = leftNodes.emplace_back();
  node.next.store(leftHead.load());
  leftHead.store(&node);
  return node;
}

// The child's process group, and the child itself whatever group it is in.
void SignalProgram(pid_t pid, int sig) {
  kill(-pid, sig);
  kill(pid, sig);
}

void SignalLeftPrograms(int sig) {
  for (LeftChild* node = leftHead.load(); node != nullptr; node = node->next.load()) {
    const pid_t pid = node->pid;
    if (pid > 0) SignalProgram(pid, sig);
  }
}

// Reaps the left children that have ended, waiting at most waitMs for all of
// them; true when none is left running.
bool WaitForLeftPrograms(int waitMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  while (true) {
    bool running = false;
    for (LeftChild* node = leftHead.load(); node != nullptr; node = node->next.load()) {
      const pid_t pid = node->pid;
      if (pid <= 0) continue;
      const pid_t done = waitpid(pid, nullptr, WNOHANG);
      if (done == pid || (done < 0 && errno == ECHILD)) {
        node->pid = 0;
      } else {
        running = true;
      }
    }
    if (!running) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kWaitStep);
  }
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// The exit code, or 128 + the signal that ended the child.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Reaps the child if it has ended, without waiting: true when there is nothing left to
// wait for, with exitCode as ExitCodeOf gives it, or -1 when it is no child of ours.
bool Reaped(pid_t pid, int& exitCode) {
  int status = 0;
  const pid_t done = waitpid(pid, &status, WNOHANG);
  if (done == pid) {
    exitCode = ExitCodeOf(status);
    return true;
  }
  if (done < 0 && errno != EINTR) {
    exitCode = -1;
    return true;
  }
  return false;
}

}  // namespace

pid_t StartProgram(const std::vector<std::string>& args, int inFd, int outFd, int errFd,
                   bool ownSession) {
  if (args.empty()) return -1;
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::array<int, 3> given = {inFd, outFd, errFd};
  for (int target = STDIN_FILENO; target <= STDERR_FILENO; ++target) {
    const int fd = given[static_cast<std::size_t>(target)];
    if (fd >= 0) {
      posix_spawn_file_actions_adddup2(&actions, fd, target);
    } else if (ownSession) {
      posix_spawn_file_actions_addopen(&actions, target, "/dev/null",
                                       target == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    }
  }
  // Every signal at its default and none blocked, whatever the program does with
  // them; the session is made before the program runs, so it is there as soon as
  // its id is known.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  if (ownSession) flags |= POSIX_SPAWN_SETSID;
  posix_spawnattr_setflags(&attributes, flags);

  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

// The child's end and a request to end the program are both waited for in one poll:
// the child's pidfd becomes readable when it ends, and a signal that came at any time
// since the wake pipe was drained has left a byte in it. Without a pidfd (too many
// descriptors open) the child is looked at every few milliseconds.
int WaitForProgram(pid_t pid) {
  // By its system call: this C library's header for it is not ready for C++.
  const auto pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  int exitCode = -1;
  while (true) {
    ClearTerminalWake();
    if (TerminalQuitPending() || Reaped(pid, exitCode)) break;
    std::array<pollfd, 2> fds = {pollfd{TerminalWakeFd(), POLLIN, 0}, pollfd{pidFd, POLLIN, 0}};
    poll(fds.data(), fds.size(), pidFd >= 0 ? -1 : static_cast<int>(kWaitStep.count()));
  }
  if (pidFd >= 0) close(pidFd);
  return exitCode;
}

bool WaitForProgramFor(pid_t pid, int timeoutMs, int& exitCode) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!Reaped(pid, exitCode)) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kWaitStep);
  }
  return true;
}

// SIGCHLD is held meanwhile, and a child that ended just before is reaped here, so
// none is missed.
void LeaveProgramToFinish(pid_t pid) {
  if (pid <= 0) return;
  InstallReaper();
  const sigset_t old = HoldChildSignal();
  LeftChild& node = FreeLeftNode();
  node.pid = pid;
  if (waitpid(pid, nullptr, WNOHANG) == pid) node.pid = 0;
  RestoreSignalMask(old);
}

// All are asked at once and waited for together, so that many cost no more time
// than one.
void EndLeftPrograms(int waitMs) {
  const sigset_t old = HoldChildSignal();
  SignalLeftPrograms(SIGTERM);
  if (!WaitForLeftPrograms(waitMs)) {
    SignalLeftPrograms(SIGKILL);
    WaitForLeftPrograms(waitMs);
  }
  RestoreSignalMask(old);
}

bool CaptureProgramOutput(const std::vector<std::string>& args, int timeoutMs,
                          std::string& output) {
  output.clear();
  std::array<int, 2> fds{-1, -1};
  if (pipe2(fds.data(), O_CLOEXEC) != 0) return false;
  const pid_t pid = StartProgram(args, -1, fds[1], -1, true);
  CloseFd(fds[1]);
  if (pid < 0) {
    CloseFd(fds[0]);
    return false;
  }
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  bool timedOut = false;
  while (true) {
    const int left = MsUntil(deadline);
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd pfd{fds[0], POLLIN, 0};
    const int ready = poll(&pfd, 1, left);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    std::array<char, 1024> buffer{};
    const ssize_t n = read(fds[0], buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // end of its output
    if (output.size() < 16384) output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  CloseFd(fds[0]);
  // A child that closed its output may go on running: it has the time left.
  int exitCode = -1;
  if (!timedOut) timedOut = !WaitForProgramFor(pid, MsUntil(deadline), exitCode);
  if (timedOut) {
    // Whatever it started goes with it: a child left holding the pipe would
    // otherwise run on.
    SignalProgram(pid, SIGKILL);
    if (!WaitForProgramFor(pid, kKillWaitMs, exitCode)) LeaveProgramToFinish(pid);
  }
  return !timedOut && exitCode == 0;
}

bool ProgramOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  const std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string_view::npos) end = dirs.size();
    std::string dir(dirs.substr(start, end - start));
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + std::string(name);
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}
