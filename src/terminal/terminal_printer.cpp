// The printer: the system print queue through the lp command.
//
// Nothing here waits on the print system without bound. The default destination
// is asked of lpstat with a short time limit and the answer is kept for a while;
// a job's text goes into lp's pipe without blocking (a pipe that stays full fails
// the job after a time); ending a job waits a short, fixed time for lp and then
// leaves it to finish on its own, to be reaped when it ends. lp and lpstat run in
// a session of their own, without the terminal: a signal that ends the program
// ends lp and what it started.
#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/printer.h"
#include "terminal/child_process.h"
#include "terminal/terminal_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kReady = PrinterBits::NotBusy | PrinterBits::Selected;
// No print queue to send to: an I/O error on a printer that is not selected, so
// a report to PRN shows the printer error box and a form feed sends nothing.
constexpr std::uint8_t kNoQueue = PrinterBits::IoError;
// A job that failed (lp ended with an error, or a write failed): an I/O error on a
// printer that is ready, so the next P of its report tries the page and shows
// the printer error box; a printer that is not ready would only show the page
// again, without a word.
constexpr std::uint8_t kJobFailed = kReady | PrinterBits::IoError;
// lpstat's answer about the default destination is kept this long.
constexpr auto kDefaultAnswerKept = std::chrono::seconds(60);
constexpr int kLpstatTimeoutMs = 250;
// How long ending a job waits for lp before leaving it to finish on its own.
constexpr int kJobEndWaitMs = 300;
// How long a write waits for room in the pipe of an lp that does not read.
constexpr int kWriteWaitMs = 2000;
// How long lp may take to go after the program, ended by a signal, asks it to.
constexpr int kJobKillWaitMs = 200;

struct PrintJob {
  pid_t pid = -1;       // lp, leader of its own session and process group
  int fd = -1;          // the pipe into lp's standard input
  bool failed = false;  // a write failed, or lp ended with an error
  bool ended = false;   // lp has ended and is reaped
  int exitCode = 0;
};
PrintJob job;

struct DefaultCheck {
  bool done = false;
  Clock::time_point at;
  bool hasDefault = false;
};
DefaultCheck defaultCheck;

bool EnvironmentNamesPrinter() {
  for (const char* name : {"PRINTER", "LPDEST"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

bool QueueHasDefault() {
  const auto now = Clock::now();
  if (!defaultCheck.done || now - defaultCheck.at >= kDefaultAnswerKept) {
    std::string output;
    // In the C locale, so that the answer is not translated.
    const bool answered =
        CaptureProgramOutput({"env", "LC_ALL=C", "lpstat", "-d"}, kLpstatTimeoutMs, output);
    defaultCheck = DefaultCheck{
        true, now, answered && output.find("system default destination:") != std::string::npos};
  }
  return defaultCheck.hasDefault;
}

std::uint8_t QueueStatus() {
  const bool ready = ProgramOnPath("lp") && (EnvironmentNamesPrinter() || QueueHasDefault());
  return ready ? kReady : kNoQueue;
}

// Notes an lp that has ended while its job is still open.
void CheckJobProcess() {
  if (job.pid < 0 || job.ended) return;
  if (!WaitForProgramFor(job.pid, 0, job.exitCode)) return;
  job.ended = true;
  if (job.exitCode != 0) job.failed = true;
}

bool StartJob() {
  if (!ProgramOnPath("lp")) return false;
  std::array<int, 2> fds{-1, -1};
  if (pipe2(fds.data(), O_CLOEXEC) != 0) return false;
  // Only the program's end of the pipe is non-blocking; lp reads as usual.
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  // lp names its request on standard output, and may ask for a password on
  // the terminal: in a session of its own its output and errors go to /dev/null
  // and it has no terminal to ask on.
  job.pid = StartProgram({"lp"}, fds[0], -1, -1, true);
  close(fds[0]);
  if (job.pid < 0) {
    close(fds[1]);
    return false;
  }
  job.fd = fds[1];
  return true;
}

// The print queue reads UTF-8 text; characters above 127 are converted, control
// codes (line ends, form feeds) pass unchanged.
std::string PrinterText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) < 128) {
      text += c;
    } else {
      text += Cp437ToUtf8(std::string_view(&c, 1));
    }
  }
  return text;
}

// All of data into the pipe; false when lp has gone or leaves the pipe full.
bool WriteAll(int fd, std::string_view data) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(kWriteWaitMs);
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n > 0) {
      data.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd pfd{fd, POLLOUT, 0};
      poll(&pfd, 1, static_cast<int>(left));
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

std::uint8_t BackendPrinterStatus() {
  CheckJobProcess();
  if (job.failed) return kJobFailed;
  if (job.fd >= 0) return kReady;
  return QueueStatus();
}

bool BackendPrinterWrite(std::string_view bytes) {
  CheckJobProcess();
  if (job.failed) return false;
  if (job.fd < 0 && !StartJob()) {
    job.failed = true;
    return false;
  }
  if (!WriteAll(job.fd, PrinterText(bytes))) {
    job.failed = true;
    return false;
  }
  return true;
}

bool BackendPrinterClose() {
  if (job.fd >= 0) close(job.fd);  // lp sees the end of its input
  bool ok = !job.failed;
  const bool quitting = TerminalQuitPending();
  if (job.pid >= 0 && !job.ended) {
    int exitCode = 0;
    if (WaitForProgramFor(job.pid, kJobEndWaitMs, exitCode)) {
      ok = ok && exitCode == 0;
    } else {
      LeaveProgramToFinish(job.pid);  // it has its text; a slow lp is not an error
    }
  } else if (job.ended) {
    ok = ok && job.exitCode == 0;
  }
  job = PrintJob{};
  if (quitting) EndLeftPrograms(kJobKillWaitMs);
  return ok;
}
