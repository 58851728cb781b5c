// The real program in tmux: the pop-up calendar and calculator from the main menu,
// their running clocks, and the main screen as it was after Esc; the calculator's
// square in a Latin-1 locale.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"
#include "kit/latin1_locale.h"
#include "kit/run_directory.h"

namespace {

using e2e::AtMainScreen;
using e2e::Screen;
using e2e::TmuxSession;

const char32_t* const kMonths[] = {U"January",   U"February", U"March",    U"April",
                                   U"May",       U"June",     U"July",     U"August",
                                   U"September", U"October",  U"November", U"December"};

bool SameScreen(const Screen& a, const Screen& b) {
  return a.text == b.text && a.looks == b.looks;
}

// "January 2027": the month after the day at that time, where the calendar opens from
// the main menu.
std::u32string MonthAfter(std::time_t when) {
  std::tm day{};
  localtime_r(&when, &day);
  const int month = day.tm_mon == 11 ? 0 : day.tm_mon + 1;
  const int year = day.tm_year + 1900 + (day.tm_mon == 11 ? 1 : 0);
  std::u32string text = kMonths[month];
  text += U' ';
  for (char c : std::to_string(year)) {
    text += static_cast<char32_t>(c);
  }
  return text;
}

// The program reads the date as it starts: after this test began and before its
// calendar shows. A clock that starts afresh with each process, as a faked one may,
// puts that reading up to this test's own running time earlier, a few seconds at most.
constexpr std::time_t kStartSlackSeconds = 5;

// The 11 characters of the clock's time in a lower frame ("10:30:00 AM").
std::u32string ClockAt(const Screen& s, int row, int col) {
  const std::u32string line = s.Row(row);
  return line.size() >= static_cast<std::size_t>(col + 11) ? line.substr(col, 11)
                                                           : std::u32string{};
}

bool IsClock(const std::u32string& text) {
  return text.size() == 11 && text[2] == U':' && text[5] == U':' && text[10] == U'M';
}

TEST(DeskTools, CalendarShowsTheMonthAfterTodayWithARunningClock) {
  const std::u32string earliest = MonthAfter(std::time(nullptr) - kStartSlackSeconds);
  TmuxSession session;
  Screen before;
  ASSERT_TRUE(AtMainScreen(session, &before));

  session.SendKeys("F2");
  Screen screen;
  // The frame's top-left corner is at column 23, row 4; the clock on row 18. Around
  // the end of a month the title is either month: the one after the day the test
  // began or the one after the day the calendar is seen.
  ASSERT_TRUE(session.WaitFor(
      [&](const Screen& s) {
        const std::u32string row = s.Row(5);
        const std::u32string title = row.size() > 25 ? row.substr(25) : std::u32string{};
        const bool month =
            title.starts_with(earliest) || title.starts_with(MonthAfter(std::time(nullptr)));
        return month && IsClock(ClockAt(s, 18, 25));
      },
      &screen))
      << screen.Plain();
  const std::u32string first = ClockAt(screen, 18, 25);
  ASSERT_TRUE(session.WaitFor(
      [&](const Screen& s) {
        const std::u32string now = ClockAt(s, 18, 25);
        return IsClock(now) && now != first;
      },
      &screen))
      << screen.Plain();

  session.SendKeys("Escape");
  ASSERT_TRUE(session.WaitFor([&](const Screen& s) { return SameScreen(s, before); }, &screen))
      << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

TEST(DeskTools, CalculatorAddsTenPercent) {
  TmuxSession session;
  Screen before;
  ASSERT_TRUE(AtMainScreen(session, &before));

  session.SendKeys("F3");
  Screen screen;
  // The tape is columns 18-33 of rows 5-15, the field its bottom line; the clock on row 16.
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return IsClock(ClockAt(s, 16, 33)); }, &screen))
      << screen.Plain();
  session.SendKeys("200+10%", true);
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return s.Row(15).substr(17, 12) == U"      220.00"; }, &screen))
      << screen.Plain();
  EXPECT_EQ(screen.Row(14).substr(17, 12), U"       20.00");

  session.SendKeys("Escape");
  ASSERT_TRUE(session.WaitFor([&](const Screen& s) { return SameScreen(s, before); }, &screen))
      << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// Without UTF-8 the calculator's "F7 x\u00B2" is written with the locale's own "\u00B2"
// where its character set has one, as Latin-1 has (byte 0xB2), not as "x2".
TEST(DeskTools, ALatin1LocaleShowsItsOwnSquareSign) {
  test_kit::RunDirectory locales("zentavo-locale", test_kit::SettingsFile::None);
  if (!test_kit::MakeLatin1Locale(locales.Path())) {
    GTEST_SKIP() << "localedef cannot make " << test_kit::kLatin1Locale
                 << " (Debian's locales package)";
  }
  TmuxSession session(
      {"LOCPATH=" + locales.Path().string(), std::string("LC_ALL=") + test_kit::kLatin1Locale});
  ASSERT_TRUE(session.Started());
  Screen screen;
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return e2e::Shows(s, "Loan Amortization Calculations"); }, &screen))
      << screen.Plain();
  // What the program writes from now on, byte for byte.
  session.LogOutput();
  session.SendKeys("F3");
  std::string bytes;
  e2e::Eventually([&] {
    bytes = session.OutputLog();
    return bytes.find("F9 Fixed") != std::string::npos;
  });
  EXPECT_NE(bytes.find("F7 x\xB2 F9 Fixed"), std::string::npos) << bytes;
  session.SendKeys("Escape");
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

}  // namespace
