/*
 * Drives the No/Yes prompt with scripted keys on a fresh test window and checks the answer, the
 * quit flag, the last key and the word left highlighted. The quit flag goes in as well as out, so
 * each case starts it at false and a separate test sets it beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/form_services.h"
#include "input/field_screen.h"

namespace {

TEST(AskNoYesTest, Answers) {
  struct Case {
    const char* name;
    bool preset;
    std::string script;
    bool answer;
    bool quit;
    std::uint8_t lastKey;
    bool yesShown;  // the word left highlighted
  };
  // The last key is a bare code without an extended mark: F1 gives 59, and a typed P, code 80,
  // equals cursor down's scan code.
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
    std::uint8_t lastKey = 0;
    bool quit = false;
    GotoXY(3, 2);
    HeadlessQueueKeys(c.script);
    EXPECT_EQ(AskNoYes(c.preset, lastKey, quit), c.answer);
    EXPECT_EQ(quit, c.quit);
    EXPECT_EQ(lastKey, c.lastKey);
    const ScreenImage screen = HeadlessScreen();
    EXPECT_EQ(WindowCells(screen, 3, 2, 7), "No  Yes");
    // The word last chosen stays highlighted (Esc answers No whatever it shows).
    EXPECT_EQ(WindowAttr(screen, c.yesShown ? 7 : 3, 2), kHighlightAttr);
    EXPECT_EQ(WindowAttr(screen, c.yesShown ? 3 : 7, 2), kNormalAttr);
  }
}

TEST(AskNoYesTest, QuitAlreadySetAnswersNo) {
  StartTestWindow();
  std::uint8_t lastKey = 0;
  bool quit = true;
  // These keys answer Yes in the table above, so No here comes from the flag.
  HeadlessQueueKeys("{Right}{Enter}");
  EXPECT_FALSE(AskNoYes(false, lastKey, quit));
}

}  // namespace
