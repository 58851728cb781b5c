// The printer: the system print queue through the lp command.
#include <fcntl.h>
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
#include "platform/terminal/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kReady = PrinterBits::NotBusy | PrinterBits::Selected;
// No print queue to send to: an I/O error on a printer that is not selected, so
// a report to PRN shows the printer error box and a form feed sends nothing.
constexpr std::uint8_t kNoQueue = PrinterBits::IoError;
// lpstat is asked at most this often; the answer is kept in between.
constexpr auto kQueueCheckInterval = std::chrono::seconds(1);
constexpr int kLpstatTimeoutMs = 2000;

struct PrintJob {
  pid_t pid = -1;
  int fd = -1;          // the pipe into lp's standard input
  bool failed = false;  // a write failed; reported until the job is closed
};
PrintJob job;

struct QueueCheck {
  bool done = false;
  Clock::time_point at;
  std::uint8_t status = kNoQueue;
};
QueueCheck queueCheck;

bool EnvironmentNamesPrinter() {
  for (const char* name : {"PRINTER", "LPDEST"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

bool QueueHasDefault() {
  std::string output;
  return CaptureProgramOutput({"lpstat", "-d"}, kLpstatTimeoutMs, output) &&
         output.find("system default destination:") != std::string::npos;
}

std::uint8_t QueueStatus() {
  const auto now = Clock::now();
  if (!queueCheck.done || now - queueCheck.at >= kQueueCheckInterval) {
    const bool ready = ProgramOnPath("lp") && (EnvironmentNamesPrinter() || QueueHasDefault());
    queueCheck = QueueCheck{true, now, ready ? kReady : kNoQueue};
  }
  return queueCheck.status;
}

bool StartJob() {
  if (!ProgramOnPath("lp")) return false;
  std::array<int, 2> fds{-1, -1};
  if (pipe2(fds.data(), O_CLOEXEC) != 0) return false;
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // lp names its request on standard output; that must not reach the screen.
  job.pid = StartProgram({"lp"}, fds[0], devNull, devNull);
  close(fds[0]);
  if (devNull >= 0) close(devNull);
  if (job.pid < 0) {
    close(fds[1]);
    return false;
  }
  job.fd = fds[1];
  return true;
}

// Ends the job: lp sees the end of its input and is waited for.
bool FinishJob() {
  if (job.fd >= 0) close(job.fd);
  const bool ok = job.pid < 0 || WaitForProgram(job.pid) == 0;
  job.fd = -1;
  job.pid = -1;
  return ok;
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

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::uint8_t BackendPrinterStatus() {
  if (job.failed) return kNoQueue;
  if (job.fd >= 0) return kReady;
  return QueueStatus();
}

bool BackendPrinterWrite(std::string_view bytes) {
  if (job.failed) return false;
  if (job.fd < 0 && !StartJob()) {
    job.failed = true;
    return false;
  }
  if (!WriteAll(job.fd, PrinterText(bytes))) {
    FinishJob();
    job.failed = true;
    return false;
  }
  return true;
}

bool BackendPrinterClose() {
  const bool wasFailed = job.failed;
  const bool finished = job.fd < 0 && job.pid < 0 ? true : FinishJob();
  job = PrintJob{};
  queueCheck.done = false;
  return finished && !wasFailed;
}
