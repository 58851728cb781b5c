#include "terminal/display_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <string>

#include "input/console_services.h"
#include "kit/latin1_locale.h"
#include "kit/run_directory.h"
#include "platform/console.h"

namespace {

TEST(DisplayTables, PcColoursInTerminalNumbering) {
  // PC: black, blue, green, cyan, red, magenta, brown, light gray, then bright.
  // Terminal: black, red, green, yellow, blue, magenta, cyan, white.
  constexpr std::array<int, 16> expected = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(TerminalColor(pc), expected[pc]) << pc;
  }
}

TEST(DisplayTables, MonochromeLookOfAttributes) {
  struct Case {
    std::uint8_t attr;
    bool hidden, reverse, underline, bold, blink;
  };
  const Case cases[] = {
      {0x07, false, false, false, false, false},  // normal
      {0x0F, false, false, false, true, false},   // bright
      {0x70, false, true, false, false, false},   // reverse
      {0x01, false, false, true, false, false},   // underline
      {0x09, false, false, true, true, false},    // bright underline
      {0x00, true, false, false, false, false},   // nothing shows
      {0x87, false, false, false, false, true},   // blinking
      {0xF0, false, true, false, false, true},
      {0x30, false, true, false, false, false},   // black on cyan: the lighter background
      {0x03, false, false, false, false, false},  // cyan on black
      {0x61, false, true, false, false, false},   // blue on brown
      {0x1E, false, false, false, true, false},   // yellow on blue
      {0x08, false, false, false, true, false},   // dark gray on black shows
      {0x77, true, false, false, false, false},   // text in its own background
  };
  for (const Case& c : cases) {
    const MonoLook look = MonoLookOf(c.attr);
    EXPECT_EQ(look.hidden, c.hidden) << int{c.attr};
    EXPECT_EQ(look.reverse, c.reverse) << int{c.attr};
    EXPECT_EQ(look.underline, c.underline) << int{c.attr};
    EXPECT_EQ(look.bold, c.bold) << int{c.attr};
    EXPECT_EQ(look.blink, c.blink) << int{c.attr};
  }
}

// Every text attribute and its highlight, as the console services make it, look
// different on the monochrome display, and not by blinking alone (many terminals
// do not blink): the lighted bar and every highlighted choice stand out whatever
// the colours.
TEST(DisplayTables, MonochromeHighlightDiffersForEveryAttribute) {
  const auto steady = [](std::uint8_t attr) {
    MonoLook look = MonoLookOf(attr);
    look.blink = false;
    return look;
  };
  for (int attr = 0; attr < 256; ++attr) {
    const auto normal = static_cast<std::uint8_t>(attr);
    SetTextAttr(normal);
    CaptureTextColors();
    SetHighlight(true);
    const std::uint8_t lighted = TextAttr();
    EXPECT_NE(steady(normal), steady(lighted)) << attr << " lighted " << int{lighted};
  }
}

TEST(DisplayTables, FallbacksWithoutUtf8) {
  struct Case {
    std::uint8_t code;
    char letter;  // line-drawing set, 0 for none
    char ascii;
  };
  const Case cases[] = {
      {201, 'l', '+'},  // ╔
      {187, 'k', '+'},  // ╗
      {200, 'm', '+'},  // ╚
      {188, 'j', '+'},  // ╝
      {205, 'q', '='},  // ═
      {196, 'q', '-'},  // ─
      {186, 'x', '|'},  // ║
      {179, 'x', '|'},  // │
      {197, 'n', '+'},  // ┼
      {178, 'a', '#'},  // ▓
      {219, '0', '#'},  // █
      {175, 0, '>'},    // »
      {130, 0, 'e'},    // é
      {'A', 0, 'A'},   {0, 0, ' '}, {255, 0, ' '},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineDrawingLetter(c.code), c.letter) << int{c.code};
    EXPECT_EQ(NearestAscii(c.code), c.ascii) << int{c.code};
  }
  for (int code = 0; code < 256; ++code) {
    const char ascii = NearestAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << code;
  }
}

// In a Latin-1 locale the characters the set has show as themselves ("F3 \u00B2\u221A"
// in the calculator gives "F3 \u00B2v"); in ASCII none does.
TEST(DisplayTables, ALocaleShowsTheCharactersItsSetHas) {
  test_kit::RunDirectory dir("zentavo-locale", test_kit::SettingsFile::None);
  if (!test_kit::MakeLatin1Locale(dir.Path())) {
    GTEST_SKIP() << "localedef cannot make " << test_kit::kLatin1Locale
                 << " (Debian's locales package)";
  }
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  setenv("LOCPATH", dir.Path().c_str(), 1);
  ASSERT_NE(std::setlocale(LC_CTYPE, test_kit::kLatin1Locale), nullptr);
  struct Case {
    std::uint8_t code;
    unsigned char latin1;  // 0: not in Latin-1
  };
  const Case cases[] = {
      {253, 0xB2},  // ²
      {175, 0xBB},  // »
      {130, 0xE9},  // é
      {156, 0xA3},  // £
      {241, 0xB1},  // ±
      {225, 0xDF},  // ß
      {251, 0},     // √
      {201, 0},     // ╔
      {1, 0},       // ☺
      {'A', 0},     // ASCII stands for itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocaleByteOf(c.code), c.latin1) << int{c.code};
  }
  std::setlocale(LC_CTYPE, "C");
  unsetenv("LOCPATH");
  EXPECT_EQ(LocaleByteOf(253), 0);
  std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace
