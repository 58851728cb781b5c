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

TEST(SavingsStreamTest, RandomKeysNeverBreakTheScreens) {
  // Investment, annuity, withdrawals, twice over: the keys that move the bar there
  // from the item chosen before, and the row of the item.
  const std::array<const char*, 6> moves = {"{Down}", "{Down}", "{Down}",
                                            "{Up*2}", "{Down}", "{Down}"};
  const std::array<int, 6> barRows = {7, 9, 11, 7, 9, 11};
  for (const unsigned seed : {11u, 12u, 13u, 14u}) {
    std::mt19937 random(seed);
    MenuVisits visits;
    constexpr int kKeysPerVisit = 150;
    for (std::size_t visit = 0; visit < moves.size(); ++visit) {
      // The random keys are drawn before the values typed ahead of them: the streams
      // these seeds have always given.
      const std::string randomKeys = RandomKeySnaps(random, kKeys, kKeysPerVisit);
      visits.Visit(moves[visit], RandomValues(random) + randomKeys, barRows[visit]);
    }
    ProgramRun run;
    run.Run(visits.Script());
    EXPECT_TRUE(visits.Check(run)) << "seed " << seed;
  }
}

}  // namespace
