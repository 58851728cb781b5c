// The pop-up calendar's date rules (Gregorian, for every year shown) and the clock
// text that the calendar and the calculator show in their lower frames.
#pragma once

#include <cstdint>

#include "input/text_line.h"
#include "platform/dos.h"

// The years the calendar pages through; a year outside them shows as the nearer end.
inline constexpr std::int32_t kFirstCalendarYear = 1584;
inline constexpr std::int32_t kLastCalendarYear = 9999;

// 1 for a leap year, else 0.
int IsLeapYear(std::int32_t Year);
// The weekday of 1 January, 0 (Sunday) to 6 (Saturday).
int FirstWeekdayOfYear(std::int32_t Year);
// The weekday of the first day of Month (1-12), 0 to 6.
int FirstWeekdayOfMonth(std::int32_t Month, std::int32_t Year);
// 28 to 31 for Month 1-12.
int DaysInMonth(std::int32_t Month, std::int32_t Year);

// A time of day as 13 characters, on the twelve-hour clock: " 9:05:07 PM ".
TextLine ClockText(const DosTime& Time);
// ClockText of the system clock now.
TextLine TimeText();
