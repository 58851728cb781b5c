// Random keys over the three savings screens: the program never stops or hangs, shows
// no value that is not a number, and Esc always leads back to the main menu.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "harness/harness.h"

namespace {

// Keys a user might press on the form, digits most often: points, movement, the
// selectors' keys, F1, "=", help, form feed, Backspace, characters that share a code
// with a function or cursor key, and keys the form does not know. The calendar and
// the calculator have loops of their own and are left out.
constexpr std::array<const char*, 34> kKeys = {
    "0",      "1",       "2",    "5",       "9",       "0",      "3",         "7",    "0",
    ".",      "=",       "=",    "{Enter}", "{Enter}", "{Up}",   "{Down}",    "{Up}", "{Down}",
    "{Left}", "{Right}", "{F1}", "{F5}",    "{F10}",   "{Bksp}", "x",         "H",    "P",
    "K",      "M",       ";",    "?",       "D",       "{F4}",   "{Scan 48}",
};

// Numbers typed into four lines in turn, so that the random keys meet forms with
// values in them: one to six digits, sometimes with a point.
std::string RandomValues(std::mt19937& random) {
  std::uniform_int_distribution<int> digits(1, 6);
  std::uniform_int_distribution<int> digit(0, 9);
  std::string keys;
  for (int line = 0; line < 4; ++line) {
    const int count = digits(random);
    for (int d = 0; d < count; ++d) {
      keys += static_cast<char>('0' + digit(random));
      if (d == 0 && count > 3 && digit(random) < 3) keys += '.';
    }
    keys += "{Enter}{Snap}";
  }
  return keys;
}

bool OnMainMenu(const ScreenImage& s, int barRow) {
  return ScreenTextAt(s, 1, 35, 12) == " Zentavo II " && ScreenAttrAt(s, barRow, 26) == 0x71;
}

TEST(SavingsStreamTest, RandomKeysNeverBreakTheScreens) {
  // Investment, annuity, withdrawals, twice over: the keys that move the bar there
  // from the item chosen before, and the row of the item.
  const std::array<const char*, 6> moves = {"{Down}", "{Down}", "{Down}",
                                            "{Up*2}", "{Down}", "{Down}"};
  const std::array<int, 6> barRows = {7, 9, 11, 7, 9, 11};
  for (const unsigned seed : {11u, 12u, 13u, 14u}) {
    std::mt19937 random(seed);
    std::string script;
    std::vector<std::pair<std::size_t, int>> menuSnaps;
    std::size_t snaps = 0;
    constexpr int kKeysPerVisit = 150;
    for (std::size_t visit = 0; visit < moves.size(); ++visit) {
      script += std::string(moves[visit]) + "{Enter}" + RandomValues(random) +
                RandomKeySnaps(random, kKeys, kKeysPerVisit);
      snaps += 4 + kKeysPerVisit;
      // Right closes a box still waiting for a key, or ends the field; Esc then
      // leaves the form.
      script += "{Right}{Esc}{Snap}";
      menuSnaps.emplace_back(snaps++, barRows[visit]);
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
    for (const auto& [i, row] : menuSnaps) {
      EXPECT_TRUE(OnMainMenu(run.Snap(i), row)) << "seed " << seed << ", snap " << i << "\n"
                                                << ScreenText(run.Snap(i));
    }
  }
}

}  // namespace
