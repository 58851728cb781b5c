/*
 * Sends single characters and PRN writes through one path to the backend's job, and remembers a
 * failed write until that job ends. While PRN is open, PrinterFinishJob only reports and leaves
 * the job running.
 */
#include "platform/printer.h"

#include <string>

#include "platform/backend.h"

namespace {

bool outputOpen = false;  // the PRN output holds the print job
bool jobFailed = false;   // a write to the job failed

bool SendToJob(std::string_view bytes) {
  // After one failure, later writes are dropped until the flag is cleared.
  if (jobFailed) return false;
  if (!BackendPrinterWrite(bytes)) jobFailed = true;
  return !jobFailed;
}

bool EndJob() {
  // The close comes first: with the operands swapped, && would skip it after a failed write.
  const bool ok = BackendPrinterClose() && !jobFailed;
  jobFailed = false;
  return ok;
}

}  // namespace

std::uint8_t PrinterStatus() {
  const std::uint8_t status = BackendPrinterStatus();
  return jobFailed ? static_cast<std::uint8_t>(status | PrinterBits::IoError) : status;
}

std::uint8_t PrinterPrintChar(std::uint8_t ch) {
  if (!SendToJob(std::string(1, static_cast<char>(ch)))) return PrinterBits::IoError;
  return PrinterStatus();
}

bool PrinterFinishJob() {
  if (outputOpen) return !jobFailed;
  return EndJob();
}

void PrinterOpenOutput() {
  if (outputOpen) EndJob();
  outputOpen = true;
  jobFailed = false;
}

bool PrinterWriteOutput(std::string_view bytes) {
  return SendToJob(bytes);
}

bool PrinterCloseOutput() {
  if (!outputOpen) return !jobFailed;
  outputOpen = false;
  return EndJob();
}

bool PrinterOutputOpen() {
  return outputOpen;
}

void ResetPrinter() {
  if (outputOpen) BackendPrinterClose();
  outputOpen = false;
  jobFailed = false;
}
