// Operating-system services: date and time, free memory, the command interpreter.
#pragma once

#include <cstdint>

struct DosDate {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;
  int dayOfWeek = 0;  // 0 = Sunday
};
struct DosTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

DosDate GetDate();
DosTime GetTime();

// Largest free block in 16-byte paragraphs, as DOS reports it when a request for
// 65535 paragraphs is refused (not capped at 16 bits, so a large memory shows as it is).
std::uint64_t LargestFreeParagraphs();

// Runs the user's command interpreter with the screen and keyboard until it ends.
// A failure to start it is not reported.
void RunCommandInterpreter();
