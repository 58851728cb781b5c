/*
 * Drives the calculator window through the program with scripted keys and reads the results off
 * the screen. Most tests hand a table to ExpectTapes, which opens the calculator with F3, types a
 * case's keys, takes a snapshot and closes the window. TapeTail then reads the bottom lines of the
 * tape from that snapshot. The last two tests script their own runs, because they look at what
 * outlasts the window and at the screen around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"

namespace {

// The main menu's place for the calculator: the tape is screen columns 18-33, rows
// 5-15, its bottom line the number field; the lower frame is row 16.
constexpr int kTapeLeft = 18;
constexpr int kTapeTop = 5;
constexpr int kTapeRows = 11;
constexpr int kClockRow = 16;

std::string TrimRight(std::string text) {
  // For a text of blanks only, find_last_not_of returns npos, and adding 1 wraps it to 0, so the
  // whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The last n lines of the tape, the field's line last.
std::vector<std::string> TapeTail(const ScreenImage& s, int n) {
  std::vector<std::string> lines;
  // The tape ends in row 15, so n = 3 reads rows 13 to 15. More than 11 lines would start above
  // the tape.
  for (int row = kTapeTop + kTapeRows - n; row < kTapeTop + kTapeRows; ++row) {
    // Leading blanks are kept, so the expected lines check the alignment too.
    lines.push_back(TrimRight(ScreenTextAt(s, row, kTapeLeft, 16)));
  }
  return lines;
}

struct TapeCase {
  const char* keys;  // typed after F3 in the main menu
  std::vector<std::string> tail;
};

// A new run for each case keeps memory, decimals and the last result from reaching the next one.
// The length of the expected tail decides how many lines are read. The bell must stay silent even
// in cases that end in Error.
void ExpectTapes(const std::vector<TapeCase>& cases) {
  for (const TapeCase& c : cases) {
    ProgramRun run;
    run.Run(std::string("{F3}") + c.keys + "{Snap}{Esc}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.keys;
    EXPECT_EQ(TapeTail(run.Snap(0), static_cast<int>(c.tail.size())), c.tail) << c.keys;
    EXPECT_EQ(run.Bells(), 0) << c.keys;
  }
}

TEST(CalculatorTest, Arithmetic) {
  // '5*=' uses 5 as the second operand as well: 25.00. After '1/0+' the 1 is still held, so '5='
  // gives 6.00. In the 16 columns, 999,999,999.99 with its operator just fits; 1,000,000,000.00
  // would need 18, so it is written without commas.
  ExpectTapes({
      {"5+3=", {"           5 +", "           3 =", "        8.00"}},
      {"5+3=2", {"           3 =", "           2"}},
      {"5+3+2=",
       {"           5 +", "           3 =", "        8.00 +", "           2 =", "       10.00"}},
      {"5*=", {"           5 *", "             =", "       25.00"}},
      {"7=", {"           7 =", "        7.00"}},
      {"7{Enter}", {"           7", "        7.00"}},
      {"9-12{Enter}", {"           9 -", "          12 =", "       -3.00"}},
      {"1/0=", {"           1 /", "           0 =", "        1.00"}},
      {"1/0+", {"           1 /", "           0 =", "       Error", ""}},
      {"1/0+5=", {"       Error", "           5 =", "        6.00"}},
      {"0/5=", {"           0 /", "           5 =", ""}},
      {"600000000+600000000=",
       {" 600,000,000 +", " 600,000,000 =", "       Error", "600,000,000."}},
      {"5..x3=", {"         5.3 =", "        5.30"}},
      // Intermediate results as wide as the tape, and wider: their commas go.
      {"999999999+.99+", {" 999,999,999 +", "        0.99 =", "999,999,999.99 +", ""}},
      {"600000000+400000000+", {" 400,000,000 =", "1000000000.00 +", ""}},
      {"1{F1}-999999999-", {" 999,999,999 =", "-1000000000.00 -", ""}},
      {"12C", {"          12 C", "", ""}},
      {"5+3C4=", {"           5 +", "           3", "           4 =", "        4.00"}},
      // A result goes on as shown: the square root of 2 with two decimals is 1.41.
      {"2{F3}*2=", {"        1.41 *", "           2 =", "        2.82"}},
  });
}

// The field is 12 characters wide and cuts off the rest: 1,000,000,000.00 is left as
// '1,000,000,00'.
TEST(CalculatorTest, AResultTooWideForTheFieldKeepsItsValue) {
  // 123,456,789.12 shows as 123,456,789. and is passed on whole; the tape keeps the
  // text the field showed.
  ExpectTapes({{"123456789+.12=", {"123,456,789."}},
               {"123456789+.12=-123456789=", {"123,456,789. -", " 123,456,789 =", "        0.12"}},
               {"999999999+1=+", {"1,000,000,00 +", ""}}});
}

TEST(CalculatorTest, ACursorKeyLeavesTheNumberAlone) {
  ExpectTapes({
      {"5+3={Up}*2=", {"        8.00 *", "           2 =", "       16.00"}},
      {"4{F2}{Down}{PgUp}*2=", {"        0.25 *", "           2 =", "        0.50"}},
      {"5+3={Left}{Bksp}1=", {"        8.01 =", "        8.01"}},
  });
}

// Behind + or - the key prints the amount and then the result: 20.00 and 220.00. Behind * it gives
// 200 * 0.10 = 20.00, and behind / it gives 200 / 0.10 = 2,000.00.
TEST(CalculatorTest, Percent) {
  ExpectTapes({
      {"200+10%", {"         200 +", "          10% =", "       20.00", "      220.00"}},
      {"200-10%", {"         200 -", "          10% =", "       20.00", "      180.00"}},
      {"200*10%", {"         200 *", "          10% =", "       20.00"}},
      {"200/10%", {"         200 /", "          10% =", "    2,000.00"}},
      {"0+10%", {"           0 +", "          10% =", "        0.00", ""}},
  });
}

// An empty field counts as 0, which is why F3 alone fails while F2 and F7 do nothing. After an
// error the old number returns to the field, and C clears the number but not the memory.
TEST(CalculatorTest, FunctionKeys) {
  ExpectTapes({
      {"{F3}", {"", "Error", ""}},
      {"1{F1}{F3}", {"       -1.00", "Error", "       -1.00"}},
      {"16{F3}", {"", "        4.00"}},
      {"4{F2}", {"        0.25"}},
      {"3{F7}", {"        9.00"}},
      {"3{F1}{F1}", {"        3.00"}},
      {"{F2}{F7}{F8}{Up}", {""}},
      {"25{F4}C{F6}", {"       25.00 C", "", "       25.00"}},
      {"25{F4}{F5}{F6}", {"       50.00"}},
      {"2+3{F1}=", {"           2 +", "       -3.00 =", "       -1.00"}},
      {"3{F4}C2+{F6}=", {"           2 +", "        3.00 =", "        5.00"}},
  });
}

// With ten decimals, trailing zeros go but the point stays: 5 shows as '5.'. F9 shows the result
// again in the other form, so 2/3 is rounded to 0.67.
TEST(CalculatorTest, F9SwitchesBetweenTwoAndTenDecimals) {
  ExpectTapes({
      {"{F9}1/3=", {"0.3333333333"}},
      {"{F9}1/3={F9}", {"        0.33"}},
      {"{F9}1/4=", {"        0.25"}},
      {"{F9}1/8=", {"       0.125"}},
      {"{F9}2/3={F9}", {"        0.67"}},
      {"{F9}5=", {"          5."}},
      {"{F9}200+10%", {"          20.", "        220."}},
  });
}

TEST(CalculatorTest, StateIsKeptBetweenOpeningsAndResetAtStart) {
  ProgramRun run;
  // The F9 of the second opening goes back to two decimals only if ten were kept; had they been
  // reset, the recalled 25 would end in a bare point.
  run.Run("{F3}25{F4}C{F9}1/8={Esc}{F3}{Snap}{F9}{F6}{Snap}{Esc}");
  ASSERT_EQ(run.SnapCount(), 2u);
  EXPECT_EQ(TapeTail(run.Snap(0), 1), std::vector<std::string>{"       0.125"});
  EXPECT_EQ(TapeTail(run.Snap(1), 1), std::vector<std::string>{"       25.00"});

  ProgramRun fresh;
  fresh.Run("{F3}{Snap}{F6}{Snap}{Esc}");
  ASSERT_EQ(fresh.SnapCount(), 2u);
  EXPECT_EQ(TapeTail(fresh.Snap(0), 1), std::vector<std::string>{""});
  EXPECT_EQ(TapeTail(fresh.Snap(1), 1), std::vector<std::string>{""});
}

TEST(CalculatorTest, WindowClockAndTheScreenRestored) {
  ProgramRun run;
  // The snapshots show the menu, the window, the window a second later, the menu after Esc and the
  // window opened again. '{Down}' moves the menu off its starting state, so that a menu drawn
  // afresh would not pass for the restored one.
  run.Run("{Down}{Snap}{F3}{Wait 20}{Snap}{Wait 1000}{Snap}5+3={Esc}{Snap}={Snap}{Esc}");
  ASSERT_EQ(run.SnapCount(), 5u);
  const ScreenImage& open = run.Snap(1);
  EXPECT_TRUE(MatchesGolden(open, "desktools/golden/calculator.txt"));
  EXPECT_EQ(ScreenTextAt(open, kClockRow, 33, 13), " 10:30:00 AM ");
  EXPECT_EQ(ScreenTextAt(run.Snap(2), kClockRow, 33, 13), " 10:30:01 AM ");
  EXPECT_TRUE(OutsideUnchanged(open, run.Snap(2), {kClockRow, 33, kClockRow, 45}));
  EXPECT_TRUE(open.cursorShown);
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(3)));
  EXPECT_FALSE(run.Snap(3).cursorShown);
  // "=" has the code of F3 in the main menu; the last result is in the field.
  EXPECT_EQ(TapeTail(run.Snap(4), 1), std::vector<std::string>{"        8.00"});
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Screen()));
}

}  // namespace
