#include "platform/printer.h"

#include <string>

#include "platform/backend.h"

std::uint8_t PrinterStatus() {
  return BackendPrinterStatus();
}

std::uint8_t PrinterPrintChar(std::uint8_t ch) {
  if (!BackendPrinterWrite(std::string(1, static_cast<char>(ch)))) return PrinterBits::IoError;
  return PrinterStatus();
}

bool PrinterFinishJob() {
  return BackendPrinterClose();
}
