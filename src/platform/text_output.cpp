/*
 * Collects report text in one file-level record and sends it to the printer or a disk file.
 * OpenTextOutput chooses the kind, the write calls append to the pending text, and SendPending
 * empties that text when a line ends, on a flush or at close. A failure is kept in the record and
 * blocks further text until TextOutputResult collects it.
 */
#include "platform/text_output.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/printer.h"

namespace {

constexpr std::string_view kPrinterName = "PRN";
// The result codes of a write to no open output and of a failed print job.
constexpr int kFileNotOpen = 103;
constexpr int kDeviceWriteFault = 160;

enum class OutputKind { None, Printer, DiskFile };

struct TextOutput {
  OutputKind kind = OutputKind::None;
  int fd = -1;
  std::string name;
  std::string pending;  // the unfinished line
  int result = 0;       // the first failure since the last query
};
TextOutput output;

void Fail(int code) {
  if (output.result == 0) output.result = code;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so EIO is stored for SendPending to translate; an
      // errno of 0 would map to result 0 and hide the failure.
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SendPending() {
  if (output.pending.empty()) return;
  // The text leaves the record before it is sent, so a failed send is not repeated by the next
  // flush or close.
  const std::string bytes = std::move(output.pending);
  output.pending.clear();
  switch (output.kind) {
    case OutputKind::None:
      Fail(kFileNotOpen);
      break;
    case OutputKind::Printer:
      if (!PrinterWriteOutput(bytes)) Fail(kDeviceWriteFault);
      break;
    case OutputKind::DiskFile:
      if (!WriteAll(output.fd, bytes)) {
        Fail(DosErrorFromErrno(errno, IoOperation::Write, output.name));
      }
      break;
  }
}

// Closes whatever is open without asking about its result.
void DropOutput() {
  if (output.kind == OutputKind::DiskFile) ::close(output.fd);
  ResetPrinter();
  output = TextOutput{};
}

int OpenDiskFile(std::string_view name) {
  int fd = -1;
  const int code = OpenOutputFile(name, fd);
  if (code != 0) return code;
  output.kind = OutputKind::DiskFile;
  output.fd = fd;
  return 0;
}

}  // namespace

int OpenTextOutput(std::string_view name) {
  DropOutput();
  // Kept even if the open fails, in which case the kind stays None and the next line sent records
  // 103.
  output.name = name;
  if (name == kPrinterName) {
    PrinterOpenOutput();
    output.kind = OutputKind::Printer;
    return 0;
  }
  if (name.empty()) return DosError::FileNotFound;
  return OpenDiskFile(name);
}

bool TextOutputOpen() {
  return output.kind != OutputKind::None;
}

bool TextOutputIsPrinter() {
  return output.kind == OutputKind::Printer;
}

void WriteOutputText(std::string_view text) {
  if (output.result != 0) return;
  output.pending += text;
}

void WriteOutputLineEnd() {
  WriteOutputText(kOutputLineEnd);
  SendPending();
}

void WriteOutputLine(std::string_view text) {
  WriteOutputText(text);
  WriteOutputLineEnd();
}

void FlushTextOutput() {
  SendPending();
}

int TextOutputResult() {
  const int code = output.result;
  output.result = 0;
  return code;
}

int CloseTextOutput() {
  if (output.kind == OutputKind::None) return TextOutputResult();
  SendPending();
  // Reading the result also resets it. A failing close counts only if this code is 0: after a
  // flush that gave 101, 101 is returned.
  int code = TextOutputResult();
  if (output.kind == OutputKind::Printer) {
    if (!PrinterCloseOutput() && code == 0) code = kDeviceWriteFault;
  } else if (::close(output.fd) != 0 && code == 0) {
    code = DosErrorFromErrno(errno, IoOperation::Close, output.name);
  }
  output = TextOutput{};
  return code;
}

void InitTextOutput() {
  DropOutput();
  ForgetNameInUse();
}
