/*
 * Checks how scripted keys reach the program through ReadKeyPress and PollKey, and the notation of
 * the scripts themselves. A key is a code with an extended flag, and the same code can stand for a
 * character or a special key. Each test clears the headless state first, then queues its own keys.
 */
#include <gtest/gtest.h>

#include "headless/headless.h"
#include "input/console_services.h"
#include "platform/console.h"

namespace {

TEST(KeyboardTest, ReadKeyPressWithNoKeyLeavesItsArgumentsAlone) {
  HeadlessReset();
  HeadlessQueueKeys("{Wait 100}");
  // Values that no key has put there, so a call that finds nothing can be seen to leave both
  // alone.
  std::uint8_t key = 42;
  bool extended = true;
  EXPECT_FALSE(ReadKeyPress(key, extended));
  EXPECT_EQ(key, 42);
  EXPECT_TRUE(extended);
}

TEST(KeyboardTest, ExtendedKeysAndTheirLookalikes) {
  HeadlessReset();
  HeadlessQueueKeys("{F1}={F3}");
  std::uint8_t key = 0;
  bool extended = false;
  ASSERT_TRUE(ReadKeyPress(key, extended));
  EXPECT_EQ(key, 59);
  EXPECT_TRUE(extended);
  ASSERT_TRUE(ReadKeyPress(key, extended));
  // F3 and "=" share code 61; only the flag tells them apart.
  EXPECT_EQ(key, 61);
  EXPECT_FALSE(extended);
  ASSERT_TRUE(ReadKeyPress(key, extended));
  EXPECT_EQ(key, 61);
  EXPECT_TRUE(extended);
}

TEST(KeyboardTest, PollKeyDeliversAnExtendedKeyInTwoCalls) {
  HeadlessReset();
  HeadlessQueueKeys("{F1};");
  std::uint8_t key = 0;
  // The first call for an extended key reports nothing and the second gives its code. F1 and ";"
  // both arrive as 59 here, as PollKey has no flag to pass on.
  EXPECT_FALSE(PollKey(key));
  ASSERT_TRUE(PollKey(key));
  EXPECT_EQ(key, 59);
  ASSERT_TRUE(PollKey(key));
  EXPECT_EQ(key, ';');
}

TEST(KeyboardTest, WaitingWithTheScriptUsedUpStopsTheRun) {
  HeadlessReset();
  std::uint8_t key = 0;
  bool extended = false;
  EXPECT_THROW(ReadKeyPress(key, extended), ScriptExhausted);
}

TEST(KeyboardTest, FlushDropsOnlyKeysTypedAhead) {
  HeadlessReset();
  // The flush takes x and F2, marked as typed ahead, and leaves y to be read.
  HeadlessQueueKeys("{Ahead}x{Ahead}{F2}y");
  FlushKeyboard();
  std::uint8_t key = 0;
  bool extended = false;
  ASSERT_TRUE(ReadKeyPress(key, extended));
  EXPECT_EQ(key, 'y');
}

TEST(KeyboardTest, ScriptNotation) {
  HeadlessReset();
  HeadlessQueueKeys("a{{{Down*2}{Ctrl+X}{ShiftEsc}{Scan 48}");
  // A doubled brace stands for one "{", and {Down*2} for two presses.
  const KeyPress want[] = {{'a', false}, {'{', false}, {80, true}, {80, true},
                           {24, false},  {27, false},  {48, true}};
  for (const KeyPress& w : want) {
    std::uint8_t key = 0;
    bool extended = false;
    ASSERT_TRUE(ReadKeyPress(key, extended));
    EXPECT_EQ(key, w.Key);
    EXPECT_EQ(extended, w.Extended);
  }
  EXPECT_THROW(HeadlessQueueKeys("{Nonsense}"), std::invalid_argument);
  EXPECT_THROW(HeadlessQueueKeys("{F1"), std::invalid_argument);
  EXPECT_THROW(HeadlessQueueKeys("{Scan 300}"), std::invalid_argument);
}

TEST(KeyboardTest, IdleChecksCountTime) {
  HeadlessReset();
  HeadlessQueueKeys("{Wait 1000}x");
  std::uint8_t key = 0;
  bool extended = false;
  int checks = 0;
  // 1000 ms at 20 ms a check makes 50 empty checks before x arrives.
  while (!ReadKeyPress(key, extended))
    ++checks;
  EXPECT_EQ(key, 'x');
  EXPECT_EQ(HeadlessElapsedMs(), 1000);
  EXPECT_EQ(checks, 50);  // each check that finds nothing waits 20 ms
}

}  // namespace
