// Random keys over both cash-flow screens: the program never stops or hangs, shows
// no value that is not a number, and Esc always leads back to the main menu.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>

#include "harness/harness.h"

namespace {

// Keys a user might press on the form: digits, signs, points, movement, F1, "=",
// help, form feed, Backspace and keys the form does not know. The calendar and the
// calculator have loops of their own and are left out.
constexpr std::array<const char*, 26> kKeys = {
    "0",    "1",      "5",    "9",      "0",    "-",      ".",         "=",      "{Enter}",
    "{Up}", "{Down}", "{Up}", "{Down}", "{F1}", "{F5}",   "{F10}",     "{Bksp}", "x",
    "H",    "P",      ";",    "{Left}", "{F4}", "{Home}", "{Scan 48}", "2",
};

bool OnMainMenu(const ScreenImage& s) {
  return ScreenTextAt(s, 1, 35, 12) == " Zentavo II " &&
         ScreenTextAt(s, 15, 26, 23) == "Internal Rate of Return";
}

TEST(CashFlowStreamTest, RandomKeysNeverBreakTheScreens) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 random(seed);
    std::string script = "{Down*4}";
    std::vector<std::size_t> menuSnaps;
    std::size_t snaps = 0;
    constexpr int kVisits = 6;
    constexpr int kKeysPerVisit = 120;
    for (int visit = 0; visit < kVisits; ++visit) {
      // NPV and IRR in turn: the bar stays on the item last chosen.
      if (visit > 0) script += visit % 2 == 1 ? "{Down}" : "{Up}";
      script += "{Enter}" + RandomKeySnaps(random, kKeys, kKeysPerVisit);
      snaps += kKeysPerVisit;
      // Right closes a result or a box still waiting for a key, or ends the field;
      // Esc then leaves the form.
      script += "{Right}{Esc}{Snap}";
      menuSnaps.push_back(snaps++);
    }
    ProgramRun run;
    run.Run(script + "{ShiftEsc}");
    EXPECT_TRUE(ProgramEnded(run)) << "seed " << seed;
    ASSERT_EQ(run.SnapCount(), snaps) << "seed " << seed;
    for (std::size_t i = 0; i < snaps; ++i) {
      const std::string text = ScreenText(run.Snap(i));
      EXPECT_FALSE(ShowsNotANumber(run.Snap(i))) << "seed " << seed << ", key " << i << "\n"
                                                 << text;
    }
    for (const std::size_t i : menuSnaps) {
      EXPECT_TRUE(OnMainMenu(run.Snap(i))) << "seed " << seed << ", snap " << i << "\n"
                                           << ScreenText(run.Snap(i));
    }
  }
}

}  // namespace
