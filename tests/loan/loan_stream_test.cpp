// Random key streams over the loan form and its schedule: the program keeps running,
// never shows a value that is not a number, and Esc always gets back to the main menu.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "harness/harness.h"

namespace {

constexpr int kSeeds = 16;
constexpr int kKeys = 300;

// Esc is always followed by Enter: when it leaves the form, Enter on the menu (whose
// bar stays on the loan item) comes back, so every key goes to the loan screens.
constexpr std::array<std::string_view, 30> kPool = {"0",
                                                    "1",
                                                    "2",
                                                    "5",
                                                    "9",
                                                    ".",
                                                    "00",
                                                    "{Enter}",
                                                    "{Enter}",
                                                    "{Up}",
                                                    "{Down}",
                                                    "{Down}",
                                                    "{Left}",
                                                    "{Right}",
                                                    "{F1}",
                                                    "{F1}",
                                                    "=",
                                                    "{F5}",
                                                    "{F10}",
                                                    "{Bksp}",
                                                    "H",
                                                    "P",
                                                    "p",
                                                    "K",
                                                    "M",
                                                    "x",
                                                    " ",
                                                    "{PgDn}",
                                                    "{Esc}{Enter}",
                                                    "{Right}{Enter}"};

TEST(LoanStreamTest, RandomKeysNeverBreakTheLoanScreens) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    std::string script = "{Snap}{Enter}";
    // Half the streams start from a loan that solves, so that they reach the schedule.
    if (seed % 2 == 0) script += "100000{Enter}10{Enter}{Enter}120{Enter}";
    for (int i = 0; i < kKeys; ++i) {
      script += kPool[std::uniform_int_distribution<std::size_t>(0, kPool.size() - 1)(random)];
      script += "{Snap}";
    }
    script += "{Esc*8}{Snap}";
    ProgramRun run;
    run.Run(script);
    // A snap before the keys, one after each, one at the end.
    ASSERT_TRUE(StreamRanCleanly(run, StreamStop::ScriptUsed, kKeys + 2)) << "seed " << seed;
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(run.SnapCount() - 1))) << "seed " << seed;
  }
}

}  // namespace
