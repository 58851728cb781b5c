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

// The menu rows of the two items.
constexpr int kNpvRow = 13;
constexpr int kIrrRow = 15;

TEST(CashFlowStreamTest, RandomKeysNeverBreakTheScreens) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 random(seed);
    MenuVisits visits;
    constexpr int kVisits = 6;
    constexpr int kKeysPerVisit = 120;
    for (int visit = 0; visit < kVisits; ++visit) {
      // NPV and IRR in turn: the bar stays on the item last chosen.
      const char* move = visit == 0 ? "{Down*4}" : visit % 2 == 1 ? "{Down}" : "{Up}";
      visits.Visit(move, RandomKeySnaps(random, kKeys, kKeysPerVisit),
                   visit % 2 == 0 ? kNpvRow : kIrrRow);
    }
    ProgramRun run;
    run.Run(visits.Script());
    EXPECT_TRUE(visits.Check(run)) << "seed " << seed;
  }
}

}  // namespace
