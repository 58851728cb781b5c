/*
 * Checks the calendar's date rules as plain functions and then its window, opened by ShowCalendar
 * directly or with F2 from the main menu. Once open, the calendar keeps control until Esc, so the
 * direct tests call StartScreen, queue the keys, and only then call ShowCalendar. What they
 * examine afterwards are the snapshots the script took while the window was open. MonthTitle and
 * Grid read these at the fixed place given by the constants below.
 */
#include "desktools/calendar.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "desktools/desk_tools.h"
#include "harness/harness.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "screen/video.h"
#include "screen/windows.h"

namespace {

// The main menu's place for the calendar: the month area is screen columns 24-53,
// rows 5-13; the lower frame is row 18.
constexpr int kLeft = 23;
constexpr int kTop = 4;
constexpr int kAreaLeft = kLeft + 1;
constexpr int kAreaTop = kTop + 1;
constexpr int kClockRow = kTop + 14;

std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The calendar opened on its own over a blank screen in the program's colours.
void StartScreen(const HeadlessOptions& options = {}) {
  // The reset comes first: tests that call this in a loop count on finding only their own case's
  // snapshots. The cursor ends up hidden, so a test about the cursor has to set it after this
  // call.
  HeadlessReset(options);
  DetectVideo();
  SetTextAttr(0x17);
  CaptureTextColors();
  InitWindows(0x17, true);
  SetCursorVisible(false);
}

std::string MonthTitle(const ScreenImage& s) {
  return TrimRight(ScreenTextAt(s, kAreaTop, kAreaLeft + 2, 14));
}

// The day rows of the month area.
std::vector<std::string> Grid(const ScreenImage& s) {
  std::vector<std::string> rows;
  // Six rows are as many as a month can need: 31 days starting on a Saturday take 1 + 4 * 7 + 2.
  for (int row = kAreaTop + 3; row <= kAreaTop + 8; ++row) {
    rows.push_back(TrimRight(ScreenTextAt(s, row, kAreaLeft, 30)));
  }
  return rows;
}

// 1900 can be divided by 100 but not by 400, so it has no 29 February, unlike 2000. Weekdays count
// from Sunday as 0, which makes 6 a Saturday.
TEST(CalendarTest, DateRules) {
  EXPECT_EQ(IsLeapYear(2000), 1);
  EXPECT_EQ(IsLeapYear(1900), 0);
  EXPECT_EQ(IsLeapYear(2024), 1);
  EXPECT_EQ(IsLeapYear(2023), 0);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2024), 29);
  EXPECT_EQ(FirstWeekdayOfYear(2000), 6);
  EXPECT_EQ(FirstWeekdayOfMonth(1, 2000), 6);
}

// timegm works in UTC, where no clock change falls between two dates, so the seconds from one
// first to the next give the month's length: 2,678,400 / 86,400 = 31 for January. The far years
// need a time_t of 64 bits.
TEST(CalendarTest, EveryMonthAgreesWithTheCLibrary) {
  for (int year = kFirstCalendarYear; year <= kLastCalendarYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      std::tm first{};
      first.tm_year = year - 1900;
      first.tm_mon = month - 1;
      first.tm_mday = 1;
      first.tm_hour = 12;
      std::tm next = first;
      ++next.tm_mon;  // timegm carries December into January
      const std::time_t start = timegm(&first);
      const std::time_t end = timegm(&next);
      std::tm shown{};
      gmtime_r(&start, &shown);
      ASSERT_EQ(FirstWeekdayOfMonth(month, year), shown.tm_wday) << month << "/" << year;
      ASSERT_EQ(DaysInMonth(month, year), (end - start) / 86400) << month << "/" << year;
    }
    ASSERT_EQ(FirstWeekdayOfYear(year), FirstWeekdayOfMonth(1, year)) << year;
  }
}

// The text has 13 characters whether the hour has one digit or two, so a new time covers the old
// one completely. Hours 0 and 12 both read 12, and 21 becomes 21 - 12 = 9 PM.
TEST(CalendarTest, ClockText) {
  struct Case {
    int hour, minute, second;
    const char* text;
  };
  const Case cases[] = {{21, 5, 7, "  9:05:07 PM "},  {0, 0, 0, " 12:00:00 AM "},
                        {12, 0, 0, " 12:00:00 PM "},  {11, 59, 59, " 11:59:59 AM "},
                        {13, 30, 0, "  1:30:00 PM "}, {9, 0, 5, "  9:00:05 AM "}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClockText(DosTime{c.hour, c.minute, c.second, 0}), c.text) << c.hour;
  }
}

TEST(CalendarTest, JanuaryOf2000StartsUnderSaturdayOnSixRows) {
  StartScreen();
  HeadlessQueueKeys("{Snap}{Esc}");
  ShowCalendar(kLeft, kTop, 1, 2000);
  ASSERT_EQ(HeadlessSnapshots().size(), 1u);
  const ScreenImage& s = HeadlessSnapshots()[0];
  EXPECT_EQ(MonthTitle(s), "January 2000");
  EXPECT_EQ(ScreenTextAt(s, kAreaTop + 2, kAreaLeft, 30), "  Sun Mon Tue Wed Thu Fri Sat ");
  const std::vector<std::string> expected = {
      "                            1", "    2   3   4   5   6   7   8",
      "    9  10  11  12  13  14  15", "   16  17  18  19  20  21  22",
      "   23  24  25  26  27  28  29", "   30  31"};
  EXPECT_EQ(Grid(s), expected);
  EXPECT_FALSE(s.cursorShown);
  EXPECT_TRUE(MatchesGolden(s, "desktools/golden/calendar_january_2000.txt"));
}

TEST(CalendarTest, KeysPageThroughMonthsYearsAndCenturies) {
  struct Case {
    int month, year;
    const char* keys;
    const char* title;
  };
  // The year stops at 1584 and 9999: PgUp from 1683 would reach 1583 and shows 1584. The month
  // still wraps there, so Left from January 1584 gives December of the same year. A year passed in
  // is brought into range before the keys act: -30000 becomes 1584, and Down then gives 1585.
  const Case cases[] = {
      {1, 1990, "{Left}", "December 1989"},
      {12, 1990, "{Right}", "January 1991"},
      {3, 2000, "{Up}", "March 1999"},
      {3, 2000, "{Down}", "March 2001"},
      {3, 2000, "{PgUp}", "March 1900"},
      {3, 2000, "{PgDn}", "March 2100"},
      {6, 1683, "{PgUp}", "June 1584"},
      {6, 1584, "{Up}", "June 1584"},
      {1, 1584, "{Left}", "December 1584"},
      {5, 9950, "{PgDn}", "May 9999"},
      {12, 9999, "{Right}", "January 9999"},
      {7, 2024, "{F5}{Home}", "July 2024"},
      {7, 2024, "{Enter}x{Right*3}", "October 2024"},
      // A year passed in beyond the range shows as its nearer end.
      {2, 0, "", "February 1584"},
      {2, -30000, "{Down}", "February 1585"},
      {2, 1583, "", "February 1584"},
      {8, 40000, "", "August 9999"},
  };
  for (const Case& c : cases) {
    StartScreen();
    HeadlessQueueKeys(std::string(c.keys) + "{Snap}{Esc}");
    ShowCalendar(kLeft, kTop, c.month, c.year);
    ASSERT_EQ(HeadlessSnapshots().size(), 1u) << c.keys;
    EXPECT_EQ(MonthTitle(HeadlessSnapshots()[0]), c.title) << c.month << "/" << c.year << c.keys;
    // Nothing left in the script means that the keys were read up to the closing Esc.
    EXPECT_TRUE(HeadlessScriptDone());
  }
}

TEST(CalendarTest, OtherKeysThanEscLeaveItAsItIs) {
  StartScreen();
  HeadlessQueueKeys("{Snap}{Enter}xC{Tab}{Snap}{Esc}");
  ShowCalendar(kLeft, kTop, 5, 2026);
  ASSERT_EQ(HeadlessSnapshots().size(), 2u);
  EXPECT_TRUE(SameScreen(HeadlessSnapshots()[0], HeadlessSnapshots()[1]));
  EXPECT_EQ(HeadlessBellCount(), 0);
}

TEST(CalendarTest, OutOfRangeArgumentsShowNothing) {
  struct Case {
    int left, top, month;
  };
  // Unlike a year, a month or place out of range is refused and not corrected. 49 is one column
  // and 16 one row past the last place accepted, which the end of the test opens.
  const Case cases[] = {{23, 4, 13}, {23, 4, 0}, {49, 4, 1}, {0, 4, 1}, {23, 16, 1}, {23, 0, 1}};
  for (const Case& c : cases) {
    StartScreen();
    // Shown on purpose, so that a refused call that hides the cursor is noticed.
    SetCursorVisible(true);
    const ScreenImage before = HeadlessScreen();
    // If the calendar opened after all, this Esc would close it and the test could go on to fail.
    // When the call is refused the key stays unread, which is what HeadlessScriptDone tells below.
    HeadlessQueueKeys("{Esc}");
    ShowCalendar(static_cast<std::uint8_t>(c.left), static_cast<std::uint8_t>(c.top), c.month,
                 2000);
    EXPECT_FALSE(HeadlessScriptDone()) << c.left << "," << c.top << "," << c.month;
    EXPECT_TRUE(SameScreen(before, HeadlessScreen()));
    EXPECT_TRUE(HeadlessScreen().cursorShown);
  }
  // The last place that fits.
  StartScreen();
  HeadlessQueueKeys("{Snap}{Esc}");
  ShowCalendar(48, 15, 12, 2000);
  ASSERT_EQ(HeadlessSnapshots().size(), 1u);
  // MonthTitle reads at a fixed place, so the same offsets are applied here to 48 and 15: row 15 +
  // 1, column 48 + 1 + 2.
  EXPECT_EQ(TrimRight(ScreenTextAt(HeadlessSnapshots()[0], 16, 51, 14)), "December 2000");
}

TEST(CalendarTest, ClockRunsInTheLowerFrame) {
  struct Case {
    int hour, minute, second;
    const char* first;
    const char* second_;
  };
  const Case cases[] = {{21, 5, 7, "  9:05:07 PM ", "  9:05:08 PM "},
                        {23, 59, 59, " 11:59:59 PM ", " 12:00:00 AM "},
                        {11, 59, 59, " 11:59:59 AM ", " 12:00:00 PM "}};
  for (const Case& c : cases) {
    HeadlessOptions options;
    options.start.hour = c.hour;
    options.start.minute = c.minute;
    options.start.second = c.second;
    StartScreen(options);
    // The first 20 ms are too few to change the second; the further 1,000 carry the clock on by
    // exactly one, in two of the cases across midnight or noon.
    HeadlessQueueKeys("{Wait 20}{Snap}{Wait 1000}{Snap}{Esc}");
    ShowCalendar(kLeft, kTop, 1, 2000);
    ASSERT_EQ(HeadlessSnapshots().size(), 2u);
    EXPECT_EQ(ScreenTextAt(HeadlessSnapshots()[0], kClockRow, kLeft + 2, 13), c.first);
    EXPECT_EQ(ScreenTextAt(HeadlessSnapshots()[1], kClockRow, kLeft + 2, 13), c.second_);
    // Only the clock's cells changed.
    EXPECT_TRUE(OutsideUnchanged(HeadlessSnapshots()[0], HeadlessSnapshots()[1],
                                 {kClockRow, kLeft + 2, kClockRow, kLeft + 14}));
  }
}

TEST(CalendarTest, EscRestoresTheScreenAndTheCursor) {
  for (bool cursorShown : {false, true}) {
    StartScreen();
    // On a blank screen a cell that was not put back could go unnoticed; the pattern shows it. The
    // keys then page twice, so the window is redrawn before it closes.
    FillScreenWithPattern();
    SetCursorVisible(cursorShown);
    const ScreenImage before = HeadlessScreen();
    HeadlessQueueKeys("{Right}{PgDn}{Esc}");
    ShowCalendar(kLeft, kTop, 1, 2000);
    EXPECT_TRUE(HeadlessScriptDone());
    EXPECT_TRUE(SameScreen(before, HeadlessScreen()));
    EXPECT_EQ(HeadlessScreen().cursorShown, cursorShown);
  }
}

TEST(CalendarTest, F2OnTheMainMenuShowsTheMonthAfterToday) {
  ProgramRun run;  // today is 22 December 2026
  // Month 12 plus one has to carry into the next year: January 2027. The snapshots show the menu,
  // the window, the window a second later, the menu again and the window opened with '<'.
  run.Run("{Down}{Snap}{F2}{Wait 20}{Snap}{Wait 1000}{Snap}{Esc}{Snap}<{Snap}{Esc}");
  ASSERT_EQ(run.SnapCount(), 5u);
  EXPECT_EQ(MonthTitle(run.Snap(1)), "January 2027");
  EXPECT_EQ(ScreenTextAt(run.Snap(1), kClockRow, kLeft + 2, 13), " 10:30:00 AM ");
  EXPECT_EQ(ScreenTextAt(run.Snap(2), kClockRow, kLeft + 2, 13), " 10:30:01 AM ");
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(3)));
  EXPECT_EQ(MonthTitle(run.Snap(4)), "January 2027");  // "<" has the code of F2
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Screen()));
}

}  // namespace
