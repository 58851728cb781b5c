// A value echoed in a message: printable text as typed, everything a terminal would
// act on escaped, and a long value cut.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cli/shown_value.h"

namespace {

TEST(ShownValueTest, ControlsAndForeignBytesAreEscaped) {
  struct Case {
    std::string_view typed;
    std::string shown;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"10,000", "10,000"},
      {"", ""},
      {"\x1b]0;x\a", "\\e]0;x\\x07"},  // a title change, harmless when echoed
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"back\\slash", "back\\\\slash"},
      {"\xff\xfe", "\\xff\\xfe"},
      {"nul\0byte"sv, "nul\\x00byte"},
      {"del\x7f", "del\\x7f"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},  // the C1 form of CSI
      {"Gr\xc3\xbc\xc3\x9f"
       "e \xe2\x82\xac",
       "Gr\xc3\xbc\xc3\x9f"
       "e \xe2\x82\xac"},                   // UTF-8 stays
      {"\xc3", "\\xc3"},                    // a sequence cut short
      {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownValue(c.typed), c.shown) << c.shown;
  }
}

TEST(ShownValueTest, ALongValueIsCutAfterFortyCharacters) {
  const std::string forty(kShownValueMax, '9');
  EXPECT_EQ(ShownValue(forty), forty);
  EXPECT_EQ(ShownValue(forty + "1"), forty + "...");
  // Characters are counted, not bytes, and an escape is one character.
  std::string euros;
  for (std::size_t i = 0; i < 45; ++i)
    euros += "\xe2\x82\xac";
  EXPECT_EQ(ShownValue(euros), euros.substr(0, 3 * kShownValueMax) + "...");
  const std::string escapes(50, '\x1b');
  std::string shownEscapes;
  for (std::size_t i = 0; i < kShownValueMax; ++i)
    shownEscapes += "\\e";
  EXPECT_EQ(ShownValue(escapes), shownEscapes + "...");
  EXPECT_EQ(QuotedValue("a\x07"), "'a\\x07'");
}

}  // namespace
