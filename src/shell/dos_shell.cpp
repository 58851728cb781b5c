/*
 * Hides the top window, prints the free memory and a return hint, runs the command interpreter,
 * then shows the main window again.
 */
#include "shell/dos_shell.h"

#include <cstdint>

#include "input/console_services.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

constexpr std::uint64_t kParagraphsPerKb = 64;
constexpr std::uint64_t kReservedKb = 2;

// Whole kilobytes free less two, never below zero.
std::uint64_t FreeKb() {
  const std::uint64_t kb = LargestFreeParagraphs() / kParagraphsPerKb;
  // Comparing before subtracting keeps the unsigned result from wrapping: 600 gives 598, while 1
  // gives 0.
  return kb > kReservedKb ? kb - kReservedKb : 0;
}

}  // namespace

std::string FreeMemoryText() {
  return std::to_string(FreeKb()) + " K Bytes Free";
}

void RunDosShell() {
  HideWindow();
  SetCursorVisible(true);
  ClearWindow();
  WriteLine(FreeMemoryText());
  WriteLine("Type EXIT to return to Zentavo II");
  RunCommandInterpreter();
  SetCursorVisible(false);
  ClearWindow();
  ShowWindow(WindowId::Main);
}
