/*
 * Shows one month at a time in a pop-up window and computes its layout from pure date rules.
 * ShowCalendar opens the window, writes the help lines once, then narrows the text window to the
 * month area, so that each redraw clears and fills that part alone. Its loop refreshes the clock
 * while no key is there, turns arrow and page keys into a new month and year, and ends on Esc.
 * What it changes on the console, such as the cursor and the clock, is put back on the way out.
 */
#include "desktools/calendar.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "input/console_services.h"
#include "platform/console.h"
#include "platform/focus.h"
#include "platform/keyboard.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

constexpr std::array<std::string_view, 12> CalendarMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> WeekdayNames = {"Sun", "Mon", "Tue", "Wed",
                                                          "Thu", "Fri", "Sat"};
// Days from 1 January to the first of each month in a common year, mod 7.
constexpr std::array<int, 12> kMonthOffsets = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};

constexpr std::array<std::string_view, 4> kHelpLines = {
    "Up Arrow    - Previous Year", "Left Arrow  - Previous Month", "Down Arrow  - Next Year",
    "Right Arrow - Next Month"};

// The window: 15 rows of 34 columns; the month area is the interior's first 9 rows
// of 30 columns, the help lines stand on interior rows 10 to 13.
constexpr std::uint8_t kRows = 15;
constexpr std::uint8_t kCols = 34;
constexpr int kAreaCols = 30;
// A title row, a blank, the weekday names and up to six weeks: a 31-day month that starts on
// Saturday puts 30 and 31 on row 9.
constexpr int kAreaRows = 9;
constexpr int kHelpRow = 10;
constexpr int kLastLeft = 48;
constexpr int kLastTop = 15;

// The remainder in C++ takes the sign of x, so 7 is added before the second one: -1 gives 6, not
// -1.
int Mod7(int x) {
  return (x % 7 + 7) % 7;
}

std::string RightAligned(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width - static_cast<int>(text.size())), ' ');
  }
  return text;
}

void WriteClock() {
  WriteWindowTitle(kBottomLine, kAlignLeft, TimeText());
}

// Month (1-12) of Year in the month area: its name and year, the weekday names, and
// the days right-aligned under them, one week a row.
void DrawMonth(std::int32_t Month, std::int32_t Year) {
  GotoXY(2, 1);
  WriteText(std::string(13, ' '));
  GotoXY(3, 1);
  // The month shown is the calendar's choice: the attention is on its name.
  SetFocusPoint({WindowTop(), WindowLeft() + 2});
  WriteText(std::string(CalendarMonthNames[static_cast<std::size_t>(Month - 1)]) + " " +
            RightAligned(Year, 4));
  for (int i = 1; i <= 7; ++i) {
    GotoXY((i - 1) * 4 + 3, 3);
    WriteText(WeekdayNames[static_cast<std::size_t>(i - 1)]);
  }
  // The weekday doubles as the column, 0 to 6, each four characters wide; Saturday's
  // three-character number starts at 6 * 4 + 3 = 27 and ends at 29, within the area's 30.
  int column = FirstWeekdayOfMonth(Month, Year);
  int week = 0;
  for (int day = 1; day <= DaysInMonth(Month, Year); ++day) {
    GotoXY(column * 4 + 3, week + 4);
    WriteText(RightAligned(day, 3));
    if (++column == 7) {
      column = 0;
      ++week;
    }
  }
}

std::int32_t ClampYear(std::int32_t Year) {
  return std::clamp(Year, kFirstCalendarYear, kLastCalendarYear);
}

}  // namespace

int IsLeapYear(std::int32_t Year) {
  return (Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0)) ? 1 : 0;
}

// A common year moves the weekday on by one and a leap year by two, so the full years before this
// one are added to their leap days. For 2024: 2023 + 505 - 20 + 5 + 1 = 2514, which is 1 mod 7, a
// Monday.
int FirstWeekdayOfYear(std::int32_t Year) {
  const std::int32_t y = Year - 1;
  return Mod7(y + y / 4 - y / 100 + y / 400 + 1);
}

// Month indexes the offset table unchecked, so it must be 1 to 12. The leap day counts from March
// on: March 2024 is 1 + 3 + 1 = 5, a Friday.
int FirstWeekdayOfMonth(std::int32_t Month, std::int32_t Year) {
  const int leapDay = Month >= 3 ? IsLeapYear(Year) : 0;
  return Mod7(FirstWeekdayOfYear(Year) + kMonthOffsets[static_cast<std::size_t>(Month - 1)] +
              leapDay);
}

int DaysInMonth(std::int32_t Month, std::int32_t Year) {
  switch (Month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return 28 + IsLeapYear(Year);
    default:
      return 31;
  }
}

TextLine ClockText(const DosTime& Time) {
  const bool pm = Time.hour >= 12;
  int hour = Time.hour % 12;
  // Hours 0 and 12 both leave remainder 0 and read as 12, with AM or PM telling them apart.
  if (hour == 0) hour = 12;
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), " %2d:%02d:%02d %s ", hour, Time.minute % 60,
                Time.second % 60, pm ? "PM" : "AM");
  return TextLine(text.data());
}

TextLine TimeText() {
  return ClockText(GetTime());
}

void ShowCalendar(std::uint8_t Left, std::uint8_t Top, std::int32_t Month, std::int32_t Year) {
  if (Month < 1 || Month > 12 || Left < 1 || Left > kLastLeft || Top < 1 || Top > kLastTop) {
    return;
  }
  // The calendar's own copies; a year passed in beyond the range shows as its end.
  Year = ClampYear(Year);
  const bool cursorWasVisible = CursorIsVisible();
  SetCursorVisible(false);
  SetNextWindowModes(ModeShadowRight);
  const bool opened =
      OpenWindow(Top, Left, kRows, kCols, TextAttr(), ColorSettings().WindowBorderAttribute,
                 kDoubleLineStyle, WindowId::Calendar);
  if (opened) WriteWindowTitle(kTopLine, kAlignRight, "Esc to Exit");
  // Reset before the result is tested, so that a failed opening does not leave the shadow mode set
  // for the next window.
  SetNextWindowModes(0);
  if (!opened) {
    SetCursorVisible(cursorWasVisible);
    return;
  }

  GotoXY(1, kHelpRow);
  for (std::size_t i = 0; i < kHelpLines.size(); ++i) {
    // The last help line stands on the interior's bottom row, so it is written without a line end.
    if (i + 1 < kHelpLines.size()) {
      WriteLine(kHelpLines[i]);
    } else {
      WriteText(kHelpLines[i]);
    }
  }
  SetTextWindow(Left + 1, Top + 1, Left + kAreaCols, Top + kAreaRows);
  DrawMonth(Month, Year);

  std::uint8_t key = 0;
  bool extended = false;
  SetClockShown(true);
  while (true) {
    while (!ReadKeyPress(key, extended)) {
      WriteClock();
    }
    if (extended) {
      switch (key) {
        case Scan::Up:
          --Year;
          break;
        case Scan::PgUp:
          Year -= 100;
          break;
        case Scan::Down:
          ++Year;
          break;
        case Scan::PgDn:
          Year += 100;
          break;
        case Scan::Left:
          --Month;
          break;
        case Scan::Right:
          ++Month;
          break;
        default:
          break;
      }
      // The month wraps before the year is clamped. At the ends this stays within the range: Right
      // from December 9999 gives January 9999, and Left from January 1584 gives December 1584.
      if (Month == 0) {
        Month = 12;
        --Year;
      } else if (Month == 13) {
        Month = 1;
        ++Year;
      }
      Year = ClampYear(Year);
      ClearWindow();
      WriteClock();
      DrawMonth(Month, Year);
    } else if (key == Char::Esc) {
      break;
    }
  }
  SetClockShown(false);
  CloseWindow();
  SetCursorVisible(cursorWasVisible);
}
