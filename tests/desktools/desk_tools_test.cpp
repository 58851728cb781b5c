#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

// The backend is told that a clock is on the screen while the calendar or the
// calculator waits for a key, and only then: the terminal wakes on the second for it,
// and sleeps until something comes on every other screen.
TEST(DeskToolsTest, AClockIsShownOnlyWhileTheCalendarOrCalculatorWaits) {
  struct Case {
    const char* keys;  // the run stops waiting for the next key
    bool clockShown;
  };
  const Case cases[] = {
      {"", false},                         // the main menu
      {"{F2}", true},                      // the calendar
      {"{F2}{Right}{Up}", true},           // ... after its keys
      {"{F2}{Esc}", false},                // the main menu again
      {"{F3}", true},                      // the calculator's first number
      {"{F3}5+", true},                    // ... and its second
      {"{F3}5+3={F9}{Esc}", false},        // closed
      {"{Enter}", false},                  // the loan form
      {"{Enter}{F2}", true},               // its calendar
      {"{Enter}{F3}{Esc}", false},         // back on the form
      {"{Enter}{F5}", false},              // a help box
      {"{Down}{Enter}{F3}1{Esc}", false},  // a savings form
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(c.keys);
    EXPECT_FALSE(run.Ended()) << c.keys;
    EXPECT_EQ(HeadlessClockShown(), c.clockShown) << c.keys;
  }
}

}  // namespace
