/*
 * Puts the No/Yes question on a headless test window and checks the schedule's month and gap
 * helpers. Keys are queued before AskNoYes runs, and the outcome is read from its result, the
 * screen and LoanFormState(). That state outlasts a call, so the quit flag is set before each
 * question.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/field_screen.h"
#include "loan/loan_form.h"
#include "loan/loan_state.h"
#include "loan/schedule_pages.h"

namespace {

TEST(LoanAskNoYesTest, Answers) {
  struct Case {
    const char* name;
    bool preset;
    std::string script;
    bool answer;
    bool quit;
    std::uint8_t lastKey;
    bool yesShown;  // the word left highlighted
  };
  const Case cases[] = {
      {"enter keeps no", false, "{Enter}", false, false, 13, false},
      {"right then enter gives yes", false, "{Right}{Enter}", true, false, 13, true},
      {"two flips keep no", false, "xy{Enter}", false, false, 13, false},
      {"preset yes, enter", true, "{Enter}", true, false, 13, true},
      {"esc answers no", true, "{Esc}", false, true, 27, true},
      {"a typed P ends it like cursor down", false, "{Left}P", true, false, 'P', true},
      {"F1 ends it", false, "{F1}", false, false, 59, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartTestWindow();
    // The Esc case leaves this flag set, and a set flag alone makes the answer No.
    LoanFormState().QuitRequested = false;
    GotoXY(3, 2);
    HeadlessQueueKeys(c.script);
    EXPECT_EQ(AskNoYes(c.preset), c.answer);
    EXPECT_EQ(LoanFormState().QuitRequested, c.quit);
    EXPECT_EQ(LoanFormState().LastKey, c.lastKey);
    const ScreenImage screen = HeadlessScreen();
    // "No" starts at column 3, where GotoXY put the cursor; two letters and two blanks later "Yes"
    // starts at 7.
    EXPECT_EQ(WindowCells(screen, 3, 2, 7), "No  Yes");
    // The word last chosen stays highlighted (Esc answers No whatever it shows).
    EXPECT_EQ(WindowAttr(screen, c.yesShown ? 7 : 3, 2), kHighlightAttr);
    EXPECT_EQ(WindowAttr(screen, c.yesShown ? 3 : 7, 2), kNormalAttr);
  }
}

TEST(LoanAskNoYesTest, QuitAlreadySetAnswersNo) {
  StartTestWindow();
  LoanFormState().QuitRequested = true;
  HeadlessQueueKeys("{Right}{Enter}");
  EXPECT_FALSE(AskNoYes(false));
  // Cleared so that the flag does not reach a later question.
  LoanFormState().QuitRequested = false;
}

TEST(LoanScheduleTextTest, NextMonthAndGap) {
  std::int32_t month = 12;
  std::int32_t year = 1990;
  NextMonth(month, year);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(year, 1991);
  NextMonth(month, year);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(year, 1991);
  EXPECT_EQ(ScheduleGapLength(0), 2);
  EXPECT_EQ(ScheduleGapLength(99999999.99), 2);
  // The gap widens exactly where the amount gains a ninth digit before the point.
  EXPECT_EQ(ScheduleGapLength(100000000), 3);
  // The table counts from 0, months from 1: March is month 3, entry 2.
  EXPECT_EQ(MonthNames[2], "Mar");
}

}  // namespace
