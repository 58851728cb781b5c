#include "shell/dos_shell.h"

#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

TEST(DosShellTest, MainScreenComesBackAsItWas) {
  for (const char* key : {"{F6}", "@"}) {
    ProgramRun run;
    run.Run(std::string("{Down}{Snap}") + key + "{Snap}{Down}{Snap}");
    ASSERT_EQ(run.SnapCount(), 3u) << key;
    EXPECT_EQ(HeadlessShellRuns(), 1) << key;
    // While the shell runs: the main window hidden, the report on a cleared screen.
    const ScreenImage& during = HeadlessShellScreen();
    EXPECT_EQ(ScreenRowText(during, 1), "598 K Bytes Free" + std::string(64, ' ')) << key;
    EXPECT_EQ(ScreenRowText(during, 2), "Type EXIT to return to Zentavo II" + std::string(47, ' '));
    EXPECT_EQ(ScreenRowText(during, 3), std::string(80, ' '));
    EXPECT_TRUE(during.cursorShown);
    EXPECT_EQ(during.cursorRow, 3);
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1))) << key;
    EXPECT_FALSE(run.Snap(1).cursorShown) << key;
    // The bar is still on the second item and moves on from there.
    EXPECT_EQ(ScreenAttrAt(run.Snap(2), 9, 26), 0x71) << key;
  }
}

TEST(DosShellTest, FreeMemoryIsWholeKilobytesLessTwo) {
  struct Case {
    long availableKb;
    const char* text;
  };
  const Case cases[] = {
      {600, "598 K Bytes Free"},
      {3, "1 K Bytes Free"},
      {2, "0 K Bytes Free"},
      {1, "0 K Bytes Free"},
      {0, "0 K Bytes Free"},
      {16 * 1024 * 1024, "16777214 K Bytes Free"},
      {128L * 1024 * 1024, "134217726 K Bytes Free"},  // more than 32 bits of paragraphs
  };
  for (const Case& c : cases) {
    HeadlessOptions options;
    options.availableMemoryKb = c.availableKb;
    HeadlessReset(options);
    EXPECT_EQ(FreeMemoryText(), c.text) << c.availableKb;
  }
}

}  // namespace
