// Steps of the end-to-end tests that wait for what the screen shows: keys and then a
// text, and the way from the main screen to a loan's amortization schedule.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.h"

namespace e2e {

// Sends the keys (tmux names, or text when literal; none when empty) and waits for
// text to show; else a failure that shows the screen last seen.
inline ::testing::AssertionResult Step(const TmuxSession& session, const std::string& keys,
                                       const std::string& text, bool literal = false) {
  if (!keys.empty()) session.SendKeys(keys, literal);
  Screen screen;
  if (session.WaitFor([&text](const Screen& s) { return Shows(s, text); }, &screen)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "\"" << text << "\" did not show after " << keys << ":\n"
                                       << screen.Plain();
}

// From the main screen to the schedule of 10,000 at 10 % over 36 months from March
// 1990, the payment solved: three pages, the first from March.
inline ::testing::AssertionResult OpenSchedule(const TmuxSession& session) {
  if (auto step = Step(session, "Enter", "Loan Amortization Calculations "); !step) return step;
  for (const char* value : {"10000", "10"}) {
    session.SendKeys(value, true);
    session.SendKeys("Enter");
  }
  session.SendKeys("Enter");  // the term in months
  if (auto step = Step(session, "36", ": 36", true); !step) return step;
  session.SendKeys("Enter");
  session.SendKeys("Down");
  if (auto step = Step(session, "3", ": 3 ", true); !step) return step;
  session.SendKeys("Enter");
  if (auto step = Step(session, "1990", ": 1990", true); !step) return step;
  session.SendKeys("Enter");
  for (int i = 0; i < 3; ++i) {
    session.SendKeys("Up");
  }
  if (auto step = Step(session, "F1", "322.67"); !step) return step;
  if (auto step = Step(session, "Right", "Yes"); !step) return step;
  return Step(session, "Enter", "Mar 1990");
}

}  // namespace e2e
