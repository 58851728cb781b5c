// The real program in tmux, waiting for a key: a screen that nothing changes with the
// time never wakes it; the calendar's clock wakes it once a second.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"
#include "kit/proc_reader.h"

namespace {

using e2e::AtMainScreen;
using e2e::Screen;
using e2e::Shows;
using e2e::ShowsMainScreen;
using e2e::TmuxSession;
using std::chrono::milliseconds;

// How often the process has gone to sleep and been woken: its voluntary context
// switches.
long WakeUps(pid_t pid) {
  return test_kit::ProcessStatusValue(pid, "voluntary_ctxt_switches:");
}

// The wake-ups over a time, once the program has come to its wait: none for 300 ms
// (the first check after a change waits 20 ms).
long WakeUpsOver(pid_t pid, milliseconds time) {
  const auto deadline = e2e::Clock::now() + e2e::kDeadline;
  for (long last = WakeUps(pid); e2e::Clock::now() < deadline;) {
    std::this_thread::sleep_for(milliseconds(300));
    const long now = WakeUps(pid);
    if (now == last) break;
    last = now;
  }
  const long before = WakeUps(pid);
  std::this_thread::sleep_for(time);
  return WakeUps(pid) - before;
}

// The time on the clock of the calendar opened from the main menu: row 18, from
// column 26.
std::u32string CalendarClock(const Screen& s) {
  const std::u32string line = s.Row(18);
  return line.size() >= 36 ? line.substr(25, 11) : std::u32string{};
}

TEST(Waiting, OnlyAClockWakesTheProgram) {
  TmuxSession session;
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  const pid_t program = session.ProgramPid();
  ASSERT_GT(program, 0);
  // Each span holds at least one whole second of the wall clock.
  EXPECT_EQ(WakeUpsOver(program, milliseconds(1200)), 0) << "the main menu";

  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return Shows(s, "Present Value of the Loan"); },
                              &screen))
      << screen.Plain();
  EXPECT_EQ(WakeUpsOver(program, milliseconds(1200)), 0) << "the loan form";

  session.SendKeys("Escape");
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  session.SendKeys("F2");
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) {
        const std::u32string clock = CalendarClock(s);
        return clock.size() == 11 && clock[2] == U':' && clock[5] == U':';
      },
      &screen))
      << screen.Plain();
  // From just after one change of the clock to just after the second change after it,
  // the program wakes for the change between them, and perhaps for the two seen (its
  // wait may come just before or just after it is seen): once a second, on a loaded
  // machine too.
  std::u32string shown = CalendarClock(screen);
  const auto nextChange = [&] {
    const bool changed =
        session.WaitFor([&](const Screen& s) { return CalendarClock(s) != shown; }, &screen);
    shown = CalendarClock(screen);
    return changed;
  };
  ASSERT_TRUE(nextChange()) << screen.Plain();
  const long before = WakeUps(program);
  ASSERT_TRUE(nextChange()) << screen.Plain();
  ASSERT_TRUE(nextChange()) << screen.Plain();
  const long clockWakeUps = WakeUps(program) - before;
  EXPECT_GE(clockWakeUps, 1) << "the calendar";
  EXPECT_LE(clockWakeUps, 3) << "the calendar";

  session.SendKeys("Escape");
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

}  // namespace
