// The pop-up calendar, its date rules (Gregorian, for every year shown) and the clock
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

// The calendar with its frame's top-left corner at (Left, Top) on Month of Year, until
// Esc; Month outside 1-12, Left outside 1-48 or Top outside 1-15 shows nothing.
void ShowCalendar(std::uint8_t Left, std::uint8_t Top, std::int32_t Month, std::int32_t Year);
