// Random key streams through both editors: whatever is typed, each editor returns on
// its ending key and touches no cell outside its field.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "harness/harness.h"
#include "headless/headless.h"
#include "input/amount_text.h"
#include "input/field_screen.h"
#include "input/number_field.h"
#include "input/text_editor.h"
#include "platform/console.h"

namespace {

constexpr int kStreams = 300;
// More than the widest field below (30), so a stream can fill a field and go on typing.
constexpr int kMaxKeys = 40;

// Both bounds of the distribution are inclusive, hence N - 1. An entry listed twice in a pool,
// such as "{Bksp}", is drawn twice as often.
template <std::size_t N>
std::string_view Pick(std::mt19937& random, const std::array<std::string_view, N>& pool) {
  return pool[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// Gives 0 to kMaxKeys body keys and then exactly one ending. The body pool must hold no key that
// ends the editor, or the editor would return with keys still queued.
std::string RandomStream(std::mt19937& random, const auto& body, const auto& endings) {
  std::string script;
  const int keys = std::uniform_int_distribution<int>(0, kMaxKeys)(random);
  for (int i = 0; i < keys; ++i)
    script += Pick(random, body);
  return script + std::string(Pick(random, endings));
}

// Every cell outside columns [firstCol, lastCol] of the field's screen row is as it was.
::testing::AssertionResult OnlyFieldChanged(const ScreenImage& before, const ScreenImage& after,
                                            int row, int firstCol, int lastCol) {
  return OutsideUnchanged(before, after, ScreenRect{row, firstCol, row, lastCol});
}

void StartPatternScreen() {
  // The window comes first so that the pattern covers its cells too, and a stray write inside the
  // window shows as a difference.
  StartTestWindow();
  FillScreenWithPattern();
}

TEST(EditorStreamTest, NumberField) {
  constexpr std::array<std::string_view, 19> body = {
      "0", "1", "5", "9",      "7",      ".",          ".",     "-",        "x", " ",
      "~", "+", ",", "{Bksp}", "{Bksp}", "{CtrlBksp}", "{Tab}", "{Ctrl+X}", "3"};
  constexpr std::array<std::string_view, 11> endings = {"{Enter}", "{Esc}",  "=",      "{F1}",
                                                        "{F3}",    "{Up}",   "{Down}", "{Left}",
                                                        "{Del}",   "{PgDn}", "{F10}"};
  constexpr std::array<int, 6> widths = {2, 4, 5, 11, 12, 15};
  constexpr std::array<double, 6> values = {0, 1500, 8.126, 1234567.89, 99999999999.99, 0.5};
  constexpr int col = 5;
  constexpr int row = 3;
  // The fixed seed repeats the same streams on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(20261222);
  for (int stream = 0; stream < kStreams; ++stream) {
    const bool isReal = random() % 2 == 0;
    const bool commas = random() % 2 == 0;
    // Whole-number fields stay within the digits of a 32-bit number.
    const int width = widths[random() % widths.size()];
    // Nine digits reach at most 999,999,999, below the 32-bit limit of 2,147,483,647; ten could
    // pass it.
    const int maxLen = isReal ? width : std::min(width, 9);
    double real = values[random() % values.size()];
    std::int32_t whole = static_cast<std::int32_t>(random() % 200000) - 1000;
    // Worked out before the edit changes the numbers. A starting value too long for its field,
    // such as 1234567.89 in width 4, cannot be shown whole, so the stored value is not compared
    // with the screen then.
    const bool cut = FormFieldText(real, whole, isReal, commas).size() > std::size_t(maxLen);
    const std::string script = RandomStream(random, body, endings);
    SCOPED_TRACE(script + (isReal ? " real" : " whole") + (commas ? " commas" : "") + " width " +
                 std::to_string(maxLen));

    StartPatternScreen();
    // EditNumberField is given no position, so the cursor marks where the field starts.
    GotoXY(col, row);
    const ScreenImage before = HeadlessScreen();
    HeadlessQueueKeys(script);
    bool extended = false;
    bool escaped = false;
    std::uint8_t key = 0;
    try {
      EditNumberField(real, whole, extended, escaped, key, isReal, commas, maxLen);
    } catch (const ScriptExhausted&) {
      FAIL() << "the editor did not end on its ending key";
    }
    // The ending key is the last one in the script, so keys left over mean the editor returned too
    // early.
    EXPECT_TRUE(HeadlessScriptDone());
    const ScreenImage after = HeadlessScreen();
    const int first = kWindowLeft + col - 1;
    // The field takes maxLen + 1 cells: with width 4 it covers window columns 5 to 9.
    ASSERT_TRUE(OnlyFieldChanged(before, after, kWindowTop + row - 1, first, first + maxLen));
    for (int c = col; c <= col + maxLen; ++c)
      EXPECT_EQ(WindowAttr(after, c, row), kNormalAttr);

    // The number stored is the one the field shows.
    std::string shown = RemoveCommas(WindowCells(after, col, row, maxLen + 1));
    // Commas and blanks have to go before parsing, since strtod would read "1,500" as 1.
    StripSpaces(shown);
    if (!cut) {
      if (isReal) {
        EXPECT_DOUBLE_EQ(real, shown.empty() ? 0 : std::strtod(shown.c_str(), nullptr));
        // The starting reals are all zero or more, so this checks that typing "-" cannot make one
        // negative.
        EXPECT_GE(real, 0);
      } else {
        EXPECT_EQ(whole, shown.empty() ? 0 : std::strtol(shown.c_str(), nullptr, 10));
      }
    }
  }
}

TEST(EditorStreamTest, TextField) {
  constexpr std::array<std::string_view, 20> body = {
      "a",        "Z",        "0",    ".",      " ",       "~",     "}",
      "{{",       "\xC3\xA4", "q",    "{Bksp}", "{Left}",  "{Del}", "{CtrlBksp}",
      "{Ctrl+X}", "{Up}",     "{F1}", "{Tab}",  "{Right}", "m"};
  // Only these two end a text field; arrows, {Del} and {F1}, which end a number field, are
  // ordinary body keys here.
  constexpr std::array<std::string_view, 2> endings = {"{Enter}", "{Esc}"};
  constexpr std::array<std::int16_t, 5> widths = {1, 2, 5, 15, 30};
  // The 40 letters exceed every width, so that text is always cut on entry.
  const std::array<std::string, 3> texts = {"", "OLD.TXT", std::string(40, 'L')};
  constexpr std::uint8_t col = 4;
  constexpr std::uint8_t row = 2;
  std::mt19937 random(19870314);
  for (int stream = 0; stream < kStreams; ++stream) {
    const std::int16_t maxLen = widths[random() % widths.size()];
    const bool upperCase = random() % 2 == 0;
    const std::string textIn = texts[random() % texts.size()];
    const std::string script = RandomStream(random, body, endings);
    SCOPED_TRACE(script + " width " + std::to_string(maxLen));

    StartPatternScreen();
    const ScreenImage before = HeadlessScreen();
    HeadlessQueueKeys(script);
    TextLine text = textIn;
    bool escaped = false;
    try {
      EditTextField(col, row, text, maxLen, upperCase, escaped);
    } catch (const ScriptExhausted&) {
      FAIL() << "the editor did not end on Enter or Esc";
    }
    EXPECT_TRUE(HeadlessScriptDone());
    const ScreenImage after = HeadlessScreen();
    const int first = kWindowLeft + col - 1;
    ASSERT_TRUE(OnlyFieldChanged(before, after, kWindowTop + row - 1, first, first + maxLen));
    // Esc gives back the starting text cut to the width, not the whole of it: "OLD.TXT" in width 5
    // returns as "OLD.T".
    const std::string kept = textIn.substr(0, static_cast<std::size_t>(maxLen));
    if (escaped) {
      EXPECT_EQ(text, kept);
    } else {
      // Typing stops at maxLen - 1 characters, but a starting text may fill all maxLen: in width 5
      // "OLD.T" may stay, while typing from empty reaches 4.
      EXPECT_LE(text.size(), std::max<std::size_t>(kept.size(), std::size_t(maxLen - 1)));
      // The text begins one column right of the field's first cell, and the cells after it must be
      // blank, so erased characters leave no trace.
      EXPECT_EQ(WindowCells(after, col + 1, row, maxLen),
                text + std::string(std::size_t(maxLen) - text.size(), ' '));
    }
  }
}

}  // namespace
