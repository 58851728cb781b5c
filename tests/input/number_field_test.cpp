/*
 * Feeds scripted keys to the number field editor on the headless console and checks the number
 * stored, the key that ended the field, the beeps, the counted time and the screen cells. The
 * table-driven tests go through EditField, which starts a new window, queues the script, runs the
 * editor to its ending key and gathers the results. Other tests open a NumberField themselves to
 * set its rules or pass it single keys. The console state is global: StartTestWindow resets it, so
 * keys are queued after that call and the counters are read before the next one. The last test
 * checks the reader that works without a screen against the editor, key by key.
 */
#include "input/number_field.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "headless/headless.h"
#include "input/field_screen.h"
#include "platform/console.h"

namespace {

// Positions in the test window, counted from 1: column 5, row 3 is screen column 15 (11 + 5 - 1),
// row 8 (6 + 3 - 1).
constexpr int kFieldCol = 5;
constexpr int kFieldRow = 3;
// Marker for the variable that a field of the other kind must leave alone: a whole-number field
// may not change the 99.5, a real field may not change the 77 below.
constexpr double kUntouchedReal = 99.5;
constexpr std::int32_t kUntouchedLong = 77;

// What one edit left behind, with the screen as it stands after the field is closed.
struct FieldRun {
  double real = 0;
  std::int32_t whole = 0;
  bool extended = false;
  bool escaped = false;
  std::uint8_t key = 0;
  int beeps = 0;
  ScreenImage screen;
};

// Edits one field from opening to ending key. The script needs a key that ends the field, as the
// editor reads keys until it gets one. The reset in StartTestWindow makes the bell count and the
// elapsed time those of this run alone.
FieldRun EditField(bool isReal, bool commas, int maxLen, double real, std::int32_t whole,
                   const std::string& script) {
  StartTestWindow();
  // The window has to be set first, because GotoXY counts from its corner; the field opens at the
  // cursor.
  GotoXY(kFieldCol, kFieldRow);
  HeadlessQueueKeys(script);
  FieldRun run;
  // The editor gets both variables by reference, so the one that does not belong to this kind of
  // field starts with its marker.
  run.real = isReal ? real : kUntouchedReal;
  run.whole = isReal ? kUntouchedLong : whole;
  EditNumberField(run.real, run.whole, run.extended, run.escaped, run.key, isReal, commas, maxLen);
  run.beeps = HeadlessBellCount();
  run.screen = HeadlessScreen();
  return run;
}

// One row for each rule of the editor: how it opens a value, what the first key does, what is
// refused and what ends the field.
TEST(NumberFieldTest, KeyScripts) {
  struct Case {
    const char* name;
    bool isReal;
    bool commas;
    int maxLen;
    double realIn;
    std::int32_t longIn;
    std::string script;
    double real;  // stored value (the whole number for a whole-number field)
    std::uint8_t key;
    bool extended;
    bool escaped;
    int beeps;
    std::string shown;  // the field's text after leaving it
  };
  // Two limits interact here. Commas count towards maxLen, but a digit is refused only when the
  // text is already full: 123,456,789 has 11 characters, so a tenth digit is refused at maxLen 11
  // and taken at 12, where the new comma makes 13. A value too long for the field is shown cut but
  // kept whole until it is edited: 1234567.89 at maxLen 11 shows 1,234,567.8, Enter keeps the .89,
  // and one backspace leaves 1234567.
  const Case cases[] = {
      {"real zero opens empty", true, true, 15, 0, 0, "{Enter}", 0, 13, false, false, 0, ""},
      {"whole number below 1 opens empty", false, false, 4, 0, -3, "{Enter}", 0, 13, false, false,
       0, ""},
      {"value passed through is rounded", true, false, 5, 8.126, 0, "{Enter}", 8.13, 13, false,
       false, 0, "8.13"},
      {"value shown with commas", true, true, 15, 1500, 0, "{Enter}", 1500, 13, false, false, 0,
       "1,500.00"},
      {"first digit replaces the value", true, true, 15, 1500, 0, "7{Enter}", 7, 13, false, false,
       0, "7"},
      {"backspace first edits the value", true, true, 15, 1500, 0, "{Bksp*3}5{Enter}", 15005, 13,
       false, false, 0, "15,005"},
      {"backspace re-forms the commas", false, true, 5, 0, 1234, "{Bksp}{Enter}", 123, 13, false,
       false, 0, "123"},
      {"refused first key empties the field", true, true, 15, 1500, 0, "x{Enter}", 0, 13, false,
       false, 1, ""},
      {"cut value kept when untouched", true, true, 11, 1234567.89, 0, "{Enter}", 1234567.89, 13,
       false, false, 0, "1,234,567.8"},
      {"cut text shown as on entry", true, true, 12, 1e9, 0, "{Enter}", 1e9, 13, false, false, 0,
       "1,000,000,00"},
      {"cut value edited from its end", true, true, 11, 1234567.89, 0, "{Bksp}{Enter}", 1234567, 13,
       false, false, 0, "1,234,567"},
      {"cut whole number kept", false, false, 4, 0, 123456, "{Down}", 123456, 80, true, false, 0,
       "1234"},
      {"length limit counts commas", true, true, 11, 0, 0, "1234567890{Enter}", 123456789, 13,
       false, false, 1, "123,456,789"},
      {"length limit with decimals", true, true, 11, 0, 0, "1234567.89{Enter}", 1234567.8, 13,
       false, false, 1, "1,234,567.8"},
      {"a comma can take the text past its width", true, true, 12, 0, 0, "1234567890{Enter}",
       1234567890, 13, false, false, 0, "1,234,567,890"},
      {"nothing typed past the overflow", true, true, 12, 0, 0, "12345678901{Enter}", 1234567890,
       13, false, false, 1, "1,234,567,890"},
      {"point first", true, false, 5, 0, 0, ".5{Enter}", 0.5, 13, false, false, 0, "0.5"},
      {"point last", true, false, 5, 0, 0, "5.{Enter}", 5, 13, false, false, 0, "5"},
      {"lone point", true, false, 5, 0, 0, ".{Enter}", 0, 13, false, false, 0, "0"},
      {"second point refused", true, false, 5, 0, 0, "1.2.3{Enter}", 1.23, 13, false, false, 1,
       "1.23"},
      {"minus refused", true, true, 15, 0, 0, "-5{Enter}", 5, 13, false, false, 1, "5"},
      {"point refused in a whole-number field", false, false, 4, 0, 0, "1.5{Enter}", 15, 13, false,
       false, 1, "15"},
      {"backspace on an empty field beeps", true, false, 5, 0, 0, "{Bksp}{Enter}", 0, 13, false,
       false, 1, ""},
      {"control keys refused", true, false, 5, 0, 0, "1{CtrlBksp}{Tab}{Ctrl+X}{Enter}", 1, 13,
       false, false, 3, "1"},
      {"equals sign ends", true, false, 5, 0, 0, "12=", 12, 61, false, false, 0, "12"},
      {"F3 ends with the same code as the equals sign", true, false, 5, 0, 0, "12{F3}", 12, 61,
       true, false, 0, "12"},
      {"F1 ends", true, true, 15, 3, 0, "4{F1}", 4, 59, true, false, 0, "4"},
      {"cursor key ends", true, true, 15, 3, 0, "4{Left}", 4, 75, true, false, 0, "4"},
      {"extended key with a digit's code ends", true, false, 5, 0, 0, "12{Scan 48}", 12, 48, true,
       false, 0, "12"},
      {"extended key with the point's code ends", true, false, 5, 0, 0, "12{Scan 46}", 12, 46, true,
       false, 0, "12"},
      {"extended key first keeps the value", true, true, 15, 1500, 0, "{Up}", 1500, 72, true, false,
       0, "1,500.00"},
      {"Esc stores the edited text", true, true, 15, 1500, 0, "25{Esc}", 25, 27, false, true, 0,
       "25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FieldRun run = EditField(c.isReal, c.commas, c.maxLen, c.realIn, c.longIn, c.script);
    if (c.isReal) {
      // Compared with a small tolerance, since rounding 8.126 to 8.13 need not give the same bits
      // as the literal. The marker below is compared exactly.
      EXPECT_DOUBLE_EQ(run.real, c.real);
      EXPECT_EQ(run.whole, kUntouchedLong);
    } else {
      // The table keeps both kinds of result in one double column, which holds a 32-bit whole
      // number exactly.
      EXPECT_EQ(run.whole, static_cast<std::int32_t>(c.real));
      EXPECT_EQ(run.real, kUntouchedReal);
    }
    EXPECT_EQ(run.key, c.key);
    EXPECT_EQ(run.extended, c.extended);
    EXPECT_EQ(run.escaped, c.escaped);
    EXPECT_EQ(run.beeps, c.beeps);
    // The field owns maxLen + 1 cells and those after the text must be blank. A shown text may
    // fill them, as 1,234,567,890 does at maxLen 12, but not exceed them: the count is unsigned
    // and would wrap.
    const std::string field = c.shown + std::string(c.maxLen + 1 - c.shown.size(), ' ');
    EXPECT_EQ(WindowCells(run.screen, kFieldCol, kFieldRow, c.maxLen + 1), field);
    // The cursor stays just behind the text: screen column 15 for an empty field, 19 after "8.13".
    EXPECT_EQ(run.screen.cursorCol, kWindowLeft + kFieldCol - 1 + static_cast<int>(c.shown.size()));
    EXPECT_EQ(run.screen.cursorRow, kWindowTop + kFieldRow - 1);
    EXPECT_TRUE(run.screen.cursorShown);
    // Fails if the field ended on an earlier key than the script intends, leaving keys unread.
    EXPECT_TRUE(HeadlessScriptDone());
  }
}

TEST(NumberFieldTest, FieldIsHighlightedWhileEditing) {
  // {Snap} records the screen between two keys, so the highlighted field can be compared with
  // run.screen, taken after Enter.
  const FieldRun run = EditField(true, false, 5, 0, 0, "12{Snap}{Enter}");
  // A fatal check, because the next line indexes the list.
  ASSERT_EQ(HeadlessSnapshots().size(), 1U);
  const ScreenImage& editing = HeadlessSnapshots()[0];
  EXPECT_EQ(WindowCells(editing, kFieldCol, kFieldRow, 7), "12     ");
  // With maxLen 5 the highlight covers six cells, columns 5 to 10; columns 4 and 11 are checked
  // below as its neighbours.
  for (int col = kFieldCol; col <= kFieldCol + 5; ++col) {
    EXPECT_EQ(WindowAttr(editing, col, kFieldRow), kHighlightAttr) << col;
    EXPECT_EQ(WindowAttr(run.screen, col, kFieldRow), kNormalAttr) << col;
  }
  EXPECT_EQ(WindowAttr(editing, kFieldCol + 6, kFieldRow), kNormalAttr);
  EXPECT_EQ(WindowAttr(editing, kFieldCol - 1, kFieldRow), kNormalAttr);
}

TEST(NumberFieldTest, ScreenFollowsTheText) {
  // The old value is gone from the screen as soon as a refused first key empties it;
  // the overflowing text fills all MaxLen + 1 cells.
  EditField(true, true, 12, 1500, 0, "x{Snap}123456789{Snap}0{Snap}{Bksp}{Snap}{Enter}");
  const auto& snaps = HeadlessSnapshots();
  ASSERT_EQ(snaps.size(), 4U);
  EXPECT_EQ(WindowCells(snaps[0], kFieldCol, kFieldRow, 13), std::string(13, ' '));
  // Nine digits make 11 characters; the next digit overflows to 13 and the backspace after it
  // returns to this text.
  EXPECT_EQ(WindowCells(snaps[1], kFieldCol, kFieldRow, 14), "123,456,789   ");
  EXPECT_EQ(WindowCells(snaps[2], kFieldCol, kFieldRow, 14), "1,234,567,890 ");
  // Offset 12 is the thirteenth and last cell of the field, offset 13 the first one outside it.
  EXPECT_EQ(WindowAttr(snaps[2], kFieldCol + 12, kFieldRow), kHighlightAttr);
  EXPECT_EQ(WindowAttr(snaps[2], kFieldCol + 13, kFieldRow), kNormalAttr);
  // One backspace removes a digit and a comma, so two cells have to be blanked.
  EXPECT_EQ(WindowCells(snaps[3], kFieldCol, kFieldRow, 14), "123,456,789   ");
}

TEST(NumberFieldTest, ExtendedKeysAreNeverTyped) {
  // Scan codes equal to the codes of digits and of "." still end the field.
  for (const std::uint8_t scan : {std::uint8_t{'0'}, std::uint8_t{'5'}, std::uint8_t{'.'}}) {
    StartTestWindow();
    NumberField field = OpenNumberField(FormFieldRules(true, true, 15), "12");
    // The key goes straight to the field, with no script; the last argument marks it as extended,
    // and true means that the field has ended.
    EXPECT_TRUE(NumberFieldKey(field, scan, true));
    EXPECT_EQ(field.text, "12");
    EXPECT_TRUE(field.extended);
    EXPECT_FALSE(field.escaped);
  }
}

TEST(NumberFieldTest, RightAlignedVariantWithMinusSign) {
  StartTestWindow();
  GotoXY(kFieldCol, kFieldRow);
  // Starts from the forms' rules and changes two of them, so the other rules stay as in the tests
  // above.
  NumberFieldRules rules = FormFieldRules(true, true, 15);
  rules.allowMinus = true;
  rules.align = FieldAlign::Right;
  // The minus sign is typed after the digits and still makes the number negative; a second one is
  // refused.
  HeadlessQueueKeys("1500--{Snap}{Enter}");
  double real = 0;
  std::int32_t whole = 0;
  bool extended = false;
  bool escaped = false;
  std::uint8_t key = 0;
  EditNumberFieldWith(rules, real, whole, extended, escaped, key, true, true);
  EXPECT_DOUBLE_EQ(real, -1500);
  EXPECT_EQ(HeadlessBellCount(), 1);  // the second minus sign
  // "-1,500" has 6 characters, so right alignment in 15 cells puts 9 blanks before it; the
  // sixteenth cell stays blank.
  const std::string field = std::string(9, ' ') + "-1,500 ";
  EXPECT_EQ(WindowCells(HeadlessSnapshots().at(0), kFieldCol, kFieldRow, 16), field);
  EXPECT_EQ(WindowCells(HeadlessScreen(), kFieldCol, kFieldRow, 16), field);
}

// Keys typed ahead: a paste, or keys typed faster than the program takes them.
std::string Pasted(const std::string& keys) {
  // Marks each key separately: "xy" becomes "{Ahead}x{Ahead}y". The keys must not contain a brace,
  // which opens a command in a script.
  std::string script;
  for (char c : keys) {
    script += "{Ahead}";
    script += c;
  }
  return script;
}

TEST(NumberFieldTest, RefusedKeysPastedInARowRingOnceAndTakeOneTone) {
  constexpr long kToneMs = 220;
  struct Case {
    const char* name;
    std::string script;
    int beeps;
    long elapsedMs;
  };
  // A run of refused keys typed ahead counts as one refusal. A pause starts a new one: 220 + 1000
  // + 220 = 1440 ms. In the last row the pasted run rings but adds no time of its own, so two
  // beeps take 300 + 220 = 520 ms.
  const Case cases[] = {
      {"typed, each refusal rings and takes its tone", "xyz{Esc}", 3, 3 * kToneMs},
      {"200 pasted", Pasted(std::string(200, 'x')) + "{Esc}", 1, kToneMs},
      {"pasted, then typed after a pause", Pasted(std::string(200, 'x')) + "{Wait 1000}y{Esc}", 2,
       kToneMs + 1000 + kToneMs},
      {"a paste that ends in a digit, then typed", Pasted("xy5") + "{Wait 300}z{Esc}", 2,
       300 + kToneMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FieldRun run = EditField(true, true, 15, 0, 0, c.script);
    EXPECT_TRUE(run.escaped);
    EXPECT_EQ(run.beeps, c.beeps);
    EXPECT_EQ(HeadlessElapsedMs(), c.elapsedMs);
    EXPECT_TRUE(HeadlessScriptDone());
  }
}

TEST(NumberFieldTest, SilentVariantWithItsOwnEndingKeys) {
  // Refusals make no sound, only some extended keys end, the others are ignored, and
  // one character less can be typed.
  StartTestWindow();
  // The trace: {Up} is ignored and does not count as the first key, so 1 still replaces 8.00. The
  // second point and the x are refused, four backspaces empty "12.5", and + ends the field after
  // the digits.
  GotoXY(kFieldCol, kFieldRow);
  NumberFieldRules rules = FormFieldRules(true, true, 12);
  // The field keeps its width of 12, but typing stops at 11 characters: 123,456,789 fills that, so
  // the 0 is refused where a limit of 12 would take it.
  rules.typeLimit = 11;
  rules.align = FieldAlign::Right;
  rules.beepOnRefusal = false;
  rules.endChars = "\r\x1b=+-*/%Cc";
  rules.anyExtendedEnds = false;
  rules.endScans = "\x3b\x3c";  // F1 and F2
  NumberField field = OpenNumberField(rules, "8.00");
  HeadlessQueueKeys("{Up}12..5x{Down}{Bksp}{Bksp}{Bksp}{Bksp}1234567890+");
  RunNumberField(field);
  EXPECT_EQ(HeadlessBellCount(), 0);
  EXPECT_EQ(field.lastKey, '+');
  EXPECT_FALSE(field.extended);
  // The text is held without commas, although they count towards the limit.
  EXPECT_EQ(field.text, "123456789");

  NumberField next = OpenNumberField(rules, "");
  HeadlessQueueKeys("{F3}7{F2}");
  RunNumberField(next);
  EXPECT_EQ(next.text, "7");
  EXPECT_EQ(next.lastKey, 60);
  // The flag is what tells F2 from the character "<", which has the code 60 too.
  EXPECT_TRUE(next.extended);
}

// A value read without the screen is what the editor makes of the same keys typed into
// an empty field and the field left with Enter: the same refusal at the same key, or the
// same text in the field's cells and the same number stored. Every text of up to five
// digits, points, minus signs and letters, and long runs of digits with a point, under
// the forms' rules and variants with a minus sign, a shorter limit or none.
TEST(NumberFieldTest, ReadTypedNumberIsWhatTheEditorReads) {
  std::vector<NumberFieldRules> variants = {
      FormFieldRules(true, true, 11), FormFieldRules(true, true, 13),
      FormFieldRules(true, false, 5), FormFieldRules(false, false, 4),
      FormFieldRules(false, true, 6)};
  NumberFieldRules minusWithCommas = FormFieldRules(true, true, 12);
  minusWithCommas.allowMinus = true;
  minusWithCommas.align = FieldAlign::Right;
  NumberFieldRules minusPlain = FormFieldRules(false, false, 6);
  minusPlain.allowMinus = true;
  NumberFieldRules shorterLimit = FormFieldRules(true, true, 12);
  shorterLimit.typeLimit = 9;
  NumberFieldRules noRoom = FormFieldRules(true, true, 5);
  // With a limit of 0 even the first digit meets a full field.
  noRoom.typeLimit = 0;
  variants.insert(variants.end(), {minusWithCommas, minusPlain, shorterLimit, noRoom});

  std::vector<std::string> texts = {""};
  // The list grows while it is read, so it is walked by index: push_back may move the elements.
  // Texts come in order of length, so the loop stops at the first one with five characters, after
  // 1 + 5 + 25 + 125 + 625 + 3125 = 3906 texts.
  for (std::size_t from = 0; from < texts.size() && texts[from].size() < 5; ++from) {
    for (const char c : std::string("07.-a"))
      texts.push_back(texts[from] + c);
  }
  const std::string digits = "12345678901234567";
  // Up to 17 digits, to run past the length limits of the variants.
  for (std::size_t length = 6; length <= digits.size(); ++length) {
    texts.push_back(digits.substr(0, length));
    texts.push_back(digits.substr(0, length) + "-");
    for (std::size_t point = 0; point <= length; point += 3) {
      // The point is inserted and replaces no digit: length 6 with the point at 3 gives "123.456".
      texts.push_back(digits.substr(0, point) + "." + digits.substr(point, length - point));
    }
  }

  for (const NumberFieldRules& rules : variants) {
    const bool isReal = rules.allowPoint;
    StartTestWindow();
    for (const std::string& text : texts) {
      SCOPED_TRACE("'" + text + "' in a field of " + std::to_string(rules.maxLen));
      // Read before the editor sees the text, so neither result depends on the other.
      const TypedNumber read = ReadTypedNumber(rules, isReal, text);
      GotoXY(kFieldCol, kFieldRow);
      NumberField field = OpenNumberField(rules, "");
      bool refused = false;
      for (std::size_t i = 0; i < text.size() && !refused; ++i) {
        const auto key = static_cast<std::uint8_t>(text[i]);
        // The character is tried on a copy, which tells why it is refused; the field itself then
        // gets the same key below.
        TextLine typed = field.text;
        const CharacterTaken taken = TypeFieldCharacter(field.rules, typed, key);
        if (taken != CharacterTaken::Typed) {
          refused = true;
          EXPECT_EQ(read.Taken, taken);
          // The reader must stop at the same character, counted from 0: for "1.2.3" under rules
          // that take one point, that is 3.
          EXPECT_EQ(read.RefusedAt, i);
        }
        NumberFieldKey(field, key, false);
      }
      // A refused text has no value to compare; the next text opens a new field in the same place.
      if (refused) continue;
      NumberFieldKey(field, '\r', false);
      double real = 0;
      std::int32_t whole = 0;
      // Starts from zeros, so the variable of the other kind stays 0, which is also what the
      // reader must return for it.
      StoreFieldValue(field, isReal, real, whole);
      CloseNumberField(field);
      EXPECT_EQ(read.Taken, CharacterTaken::Typed);
      EXPECT_EQ(read.Text, FieldCellsText(field.rules, field.text));
      // Compared exactly: reader and editor have to turn the same text into the same bits.
      EXPECT_EQ(read.RealValue, isReal ? real : 0);
      EXPECT_EQ(read.LongValue, isReal ? 0 : whole);
    }
  }
}

}  // namespace
