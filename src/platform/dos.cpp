/*
 * Passes each service on to the backend and keeps nothing between calls.
 */
#include "platform/dos.h"

#include "platform/backend.h"

DosDate GetDate() {
  const LocalDateTime now = BackendNow();
  return DosDate{now.year, now.month, now.day, now.dayOfWeek};
}

DosTime GetTime() {
  const LocalDateTime now = BackendNow();
  return DosTime{now.hour, now.minute, now.second, now.hundredths};
}

std::uint64_t LargestFreeParagraphs() {
  const long kb = BackendAvailableMemoryKb();
  // A negative size must not reach the unsigned cast, where it would turn huge.
  return kb > 0 ? static_cast<std::uint64_t>(kb) * 64U : 0U;  // 64 paragraphs to the kilobyte
}

void RunCommandInterpreter() {
  BackendRunShell();
}
