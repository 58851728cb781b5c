#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "headless/headless.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "platform/video_memory.h"

namespace {

TEST(ConsoleServicesTest, TheWaitsReturnTheNextKeyAfterAPause) {
  struct Case {
    const char* script;
    std::uint8_t key;
    bool extended;      // WaitKeyPress
    std::uint8_t code;  // WaitPolledKey: an extended key's scan code
  };
  // '=' is character 61 and F3 has scan code 61, so only the extended flag tells them apart;
  // WaitPolledKey returns 61 for both.
  const Case cases[] = {
      {"{Wait 500}a", 'a', false, 'a'},
      {"{Wait 500}=", '=', false, '='},
      {"{Wait 500}{F3}", 61, true, 61},
      {"{Wait 500}{Down}", 80, true, 80},
  };
  for (const Case& c : cases) {
    HeadlessReset();
    HeadlessQueueKeys(c.script);
    std::uint8_t key = 0;
    // Starts as the opposite of the expected flag, so a wait that does not set it fails.
    bool extended = !c.extended;
    WaitKeyPress(key, extended);
    EXPECT_EQ(key, c.key) << c.script;
    EXPECT_EQ(extended, c.extended) << c.script;
    HeadlessReset();
    HeadlessQueueKeys(c.script);
    EXPECT_EQ(WaitPolledKey(), c.code) << c.script;
  }
}

TEST(ConsoleServicesTest, HighlightSwapsTheCapturedColoursAndKeepsItsTextVisible) {
  struct Case {
    const char* name;
    std::uint8_t normal, highlight;
  };
  const Case cases[] = {
      // A bright foreground loses its bright bit: yellow on blue as blue on brown.
      {"yellow on blue", 0x1E, 0x61},
      {"light gray on blue", 0x17, 0x71},
      {"blinking white on blue", 0x9F, 0x71},
      {"black on light gray", 0x70, 0x07},
      // A highlight that would hide its text gets a visible background.
      {"dark gray on black", 0x08, 0x70},
      {"light blue on blue", 0x19, 0x71},
      {"blinking white on light gray", 0xFF, 0x07},
      {"black on black", 0x00, 0x70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessReset();
    SetTextAttr(c.normal);
    CaptureTextColors();
    SetHighlight(true);
    EXPECT_EQ(TextAttr(), c.highlight);
    SetHighlight(false);
    EXPECT_EQ(TextAttr(), c.normal & 0x7F) << "the blink bit is cleared";
  }
}

TEST(ConsoleServicesTest, CursorShapeFollowsTheDisplay) {
  struct Case {
    bool monochrome, on;
    std::uint16_t shape;
  };
  // Lines 11-12 on a monochrome display, 6-7 on a colour one; bit 5 of the start line hides.
  const Case cases[] = {
      {false, true, 0x0607}, {false, false, 0x2000}, {true, true, 0x0B0C}, {true, false, 0x2000}};
  for (const Case& c : cases) {
    HeadlessOptions options;
    options.monochrome = c.monochrome;
    HeadlessReset(options);
    EXPECT_EQ(IsMonochrome(), c.monochrome);
    SetCursorVisible(c.on);
    EXPECT_EQ(BiosCursorShape(), c.shape) << c.monochrome << c.on;
    EXPECT_EQ(CursorIsVisible(), c.on) << c.monochrome << c.on;
  }
  // Only bit 5 of the start line counts.
  SetBiosCursorShape(0x2607);
  EXPECT_FALSE(CursorIsVisible());
  SetBiosCursorShape(0x1F1F);
  EXPECT_TRUE(CursorIsVisible());
}

TEST(ConsoleServicesTest, PrinterStatusAndFormFeed) {
  struct Case {
    std::uint8_t status;
    bool ready;
    std::int16_t error;
  };
  // Ready needs 0x80 and 0x10 together; either alone is not ready but gives no error. 0x28 also
  // contains 0x08, so 159 takes precedence over 160.
  const Case cases[] = {
      {0x90, true, 0}, {0x10, false, 0}, {0x80, false, 0}, {0x28, false, 159}, {0x08, false, 160}};
  for (const Case& c : cases) {
    HeadlessOptions options;
    options.printerStatus = c.status;
    HeadlessReset(options);
    EXPECT_EQ(PrinterReady(), c.ready) << int(c.status);
    EXPECT_EQ(PrinterErrorCode(), c.error) << int(c.status);
    PrinterFormFeed();
    EXPECT_EQ(HeadlessPrinterOutput(), c.ready ? "\f" : "") << int(c.status);
    EXPECT_EQ(HeadlessPrintJobs(), c.ready ? 1 : 0);
  }
}

TEST(ConsoleServicesTest, WarningBeepRingsOnceAndTakesItsTime) {
  HeadlessReset();
  WarningBeep();
  EXPECT_EQ(HeadlessBellCount(), 1);
  EXPECT_EQ(HeadlessElapsedMs(), 220);
}

TEST(ConsoleServicesTest, LettersPastedIntoALoanFieldComeBackAtOnce) {
  // The counted time of opening and leaving the loan form, then the same with 200
  // letters pasted into its first field: one beep, and one tone's wait, not 200.
  ProgramRun plain;
  plain.Run("{Enter}{Esc}");
  const long formMs = HeadlessElapsedMs();
  std::string paste;
  for (int i = 0; i < 200; ++i) {
    paste += "{Ahead}q";
  }
  ProgramRun pasted;
  pasted.Run("{Enter}" + paste + "{Esc}");
  EXPECT_TRUE(OnMainMenu(pasted.Screen(), 5));
  EXPECT_TRUE(pasted.ScriptUsed());
  EXPECT_EQ(pasted.Bells(), 1);
  EXPECT_EQ(HeadlessElapsedMs() - formMs, 220);
}

}  // namespace
