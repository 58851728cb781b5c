// What the end-to-end tests know of the main screen: its items, the lighted bar,
// a whole main screen on the terminal, and a session that has come to it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.h"

namespace e2e {

inline const char32_t* const kItems[] = {
    U"Loan Amortization Calculations", U"Investment Calculations", U"Annuity Calculations",
    U"Investments with Withdrawals",   U"Net Present Value",       U"Internal Rate of Return"};

// Items 1-6 are on rows 5, 7, ..., 15.
inline int ItemRow(int item) {
  return 5 + 2 * (item - 1);
}

// The item the bar is on: the one whose look differs from all the others.
inline int BarItem(const Screen& s) {
  for (int item = 1; item <= 6; ++item) {
    const CellLook look = s.LookAt(ItemRow(item), 26);
    int same = 0;
    for (int other = 1; other <= 6; ++other) {
      same += s.LookAt(ItemRow(other), 26) == look ? 1 : 0;
    }
    if (same == 1) return item;
  }
  return 0;
}

// The whole main screen is there: a frame is sent top to bottom, so a capture taken
// while it is still arriving lacks the bottom-right corner.
inline bool ShowsMainScreen(const Screen& s) {
  const std::u32string bottom = s.Row(25);
  if (bottom.size() < 80 || bottom[79] != U'╝' || BarItem(s) == 0) return false;
  const std::u32string top = s.Row(1);
  if (top.size() < 80 || top.substr(34, 12) != U" Zentavo II ") return false;
  for (int item = 1; item <= 6; ++item) {
    const std::u32string row = s.Row(ItemRow(item));
    const std::u32string text = kItems[item - 1];
    if (row.size() < 25 + text.size() || row.substr(25, text.size()) != text) return false;
  }
  return true;
}

// The session has started and shows the whole main screen (kept in *shown when
// given); else a failure that shows the screen last seen.
inline ::testing::AssertionResult AtMainScreen(const TmuxSession& session,
                                               Screen* shown = nullptr) {
  if (!session.Started()) return ::testing::AssertionFailure() << "tmux did not start";
  Screen screen;
  const bool there = session.WaitFor(ShowsMainScreen, &screen);
  if (shown != nullptr) *shown = screen;
  if (there) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no main screen:\n" << screen.Plain();
}

}  // namespace e2e
