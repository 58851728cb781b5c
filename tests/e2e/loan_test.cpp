// The loan calculator in the real program, tried as a new user would: a 30-year loan
// from January 2030 solved for its payment, the amortization table paged through, and
// back to the menu (the start is typed, so the pages are the same on any day); the
// solved payment steady when asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"

namespace {

using e2e::AtMainScreen;
using e2e::BarItem;
using e2e::Screen;
using e2e::Shows;
using e2e::ShowsMainScreen;
using e2e::TmuxSession;

// The first payment line of the schedule page on screen starts with this month.
auto PageStartsWith(const std::string& month) {
  return [month](const Screen& s) {
    const std::string plain = s.Plain();
    return plain.find("\u2551" + month) != std::string::npos;
  };
}

TEST(LoanE2e, ThirtyYearLoanAndItsSchedule) {
  TmuxSession session;
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));

  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return Shows(s, "Present Value of the Loan"); },
                              &screen))
      << screen.Plain();
  session.SendKeys("100000", true);
  session.SendKeys("Enter");
  session.SendKeys("10", true);
  session.SendKeys("Enter");
  session.SendKeys("Right");
  session.SendKeys("Enter");
  session.SendKeys("30", true);
  session.SendKeys("Enter");
  session.SendKeys("Down");  // from the payment to the starting month
  session.SendKeys("1", true);
  session.SendKeys("Enter");
  session.SendKeys("2030", true);
  session.SendKeys("Enter");
  for (int i = 0; i < 3; ++i) {
    session.SendKeys("Up");  // back to the payment
  }
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return Shows(s, ": 2030"); }, &screen))
      << screen.Plain();
  session.SendKeys("F1");
  ASSERT_TRUE(session.WaitFor([](const Screen& s) { return Shows(s, ": 215,928.75"); }, &screen))
      << screen.Plain();
  EXPECT_NE(screen.Plain().find(": 877.57"), std::string::npos);
  EXPECT_TRUE(screen.LookAt(6, 49).blink);  // the payment blinks

  session.SendKeys("Right");
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor(PageStartsWith("Jan 2030"), &screen)) << screen.Plain();
  const std::string first = screen.Plain();
  EXPECT_NE(first.find("YTD Interest   =  9,974.98"), std::string::npos) << first;
  session.SendKeys("Space");
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return Shows(s, "YTD Interest   =  9,916.78"); }, &screen))
      << screen.Plain();
  EXPECT_TRUE(PageStartsWith("Jan 2031")(screen)) << screen.Plain();
  session.SendKeys("Up");
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return Shows(s, "YTD Interest   =  9,974.98"); }, &screen))
      << screen.Plain();

  session.SendKeys("Escape");
  ASSERT_TRUE(session.WaitFor(
      [](const Screen& s) { return Shows(s, "Total Interest") && !Shows(s, "ESC to Exit"); },
      &screen))
      << screen.Plain();
  session.SendKeys("Escape");
  ASSERT_TRUE(session.WaitFor(ShowsMainScreen, &screen)) << screen.Plain();
  EXPECT_EQ(BarItem(screen), 1);

  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// --no-blink and ZENTAVO_NO_BLINK: the solved payment stands steady and in bold, in
// colour and on the monochrome display, and still stands out from the text around it.
// Without them it blinks.
TEST(LoanE2e, SteadyTextOnRequestShowsTheSolvedPaymentWithoutBlinking) {
  struct Case {
    std::vector<std::string> environment;
    const char* script;
    bool steady;
  };
  const Case cases[] = {
      {{}, "\"$0\" --no-blink; echo $? > exitcode", true},
      {{"ZENTAVO_NO_BLINK=1"}, TmuxSession::kPlainRun, true},
      {{"ZENTAVO_NO_BLINK=1", "NO_COLOR=1"}, TmuxSession::kPlainRun, true},
      {{}, TmuxSession::kPlainRun, false},
      {{"NO_COLOR=1"}, TmuxSession::kPlainRun, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    SCOPED_TRACE(c.environment.size());
    TmuxSession session(c.environment, c.script);
    Screen screen;
    ASSERT_TRUE(AtMainScreen(session, &screen));
    session.SendKeys("Enter");
    ASSERT_TRUE(session.WaitFor(
        [](const Screen& s) { return Shows(s, "Present Value of the Loan"); }, &screen))
        << screen.Plain();
    for (const char* key : {"100000", "Enter", "10", "Enter", "Enter", "360", "Enter", "F1"}) {
      session.SendKeys(key);
    }
    ASSERT_TRUE(session.WaitFor([](const Screen& s) { return Shows(s, ": 877.57"); }, &screen))
        << screen.Plain();
    const e2e::CellLook label = screen.LookAt(6, 2);  // "Payment Amount"
    for (int col = 49; col <= 54; ++col) {
      const e2e::CellLook payment = screen.LookAt(6, col);
      EXPECT_EQ(payment.blink, !c.steady) << col;
      if (c.steady) {
        EXPECT_TRUE(payment.bold) << col;
      }
      EXPECT_NE(payment, label) << col;
    }
    session.SendKeys("C-q");
  }
}

}  // namespace
