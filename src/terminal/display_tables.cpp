#include "terminal/display_tables.h"

#include <array>
#include <climits>
#include <cwchar>
#include <initializer_list>
#include <string_view>

#include "platform/cp437.h"

namespace {

// PC order: black, blue, green, cyan, red, magenta, brown, light gray.
constexpr std::array<int, 8> kTerminalColors = {0, 4, 2, 6, 1, 5, 3, 7};

// The brightness rank of each dark PC colour, by the luma of the colour display's
// colours: black, blue, red, magenta, green, brown, cyan, light gray.
constexpr std::array<int, 8> kBrightness = {0, 1, 4, 6, 2, 3, 5, 7};

// Nearest ASCII of codes 0-31 and 127-255 (32-126 stand for themselves).
constexpr std::string_view kLowAscii = " oo****o#o#oodd*><|!PS_|^v><L-^v";
constexpr std::string_view kHighAscii =
    "^"                                  // 127
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"   // 128-159
    "aiounNao?--//!<>###|++++++|+++++"   // 160-191
    "++++-++++++++=+++++++++++++#####"   // 192-223
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";  // 224-255

static_assert(kLowAscii.size() == 32 && kHighAscii.size() == 129);

// The VT100 line-drawing letter of each code; double lines become single ones.
constexpr std::array<char, 256> kLineDrawing = [] {
  std::array<char, 256> table{};
  const auto set = [&table](std::initializer_list<int> codes, char letter) {
    for (int code : codes) {
      table[static_cast<std::size_t>(code)] = letter;
    }
  };
  set({179, 186}, 'x');                      // vertical lines
  set({196, 205}, 'q');                      // horizontal lines
  set({218, 201, 213, 214}, 'l');            // upper left corners
  set({191, 187, 184, 183}, 'k');            // upper right
  set({192, 200, 212, 211}, 'm');            // lower left
  set({217, 188, 190, 189}, 'j');            // lower right
  set({195, 204, 198, 199}, 't');            // tees pointing right
  set({180, 185, 181, 182}, 'u');            // tees pointing left
  set({194, 203, 209, 210}, 'w');            // tees pointing down
  set({193, 202, 207, 208}, 'v');            // tees pointing up
  set({197, 206, 216, 215}, 'n');            // crossings
  set({176, 177, 178}, 'a');                 // shades
  set({219, 220, 221, 222, 223, 254}, '0');  // blocks
  set({4}, '`');                             // diamond
  set({7}, '~');                             // bullet
  set({248}, 'f');                           // degree
  set({241}, 'g');                           // plus-minus
  set({243}, 'y');                           // less or equal
  set({242}, 'z');                           // greater or equal
  set({227}, '{');                           // pi
  set({156}, '}');                           // pound sign
  set({24, 30}, '-');                        // arrows up
  set({25, 31}, '.');                        // down
  set({26, 16}, '+');                        // right
  set({27, 17}, ',');                        // left
  return table;
}();

}  // namespace

int TerminalColor(int pcColor) {
  const int base = kTerminalColors[static_cast<std::size_t>(pcColor & 7)];
  return (pcColor & 8) != 0 ? base + 8 : base;
}

MonoLook MonoLookOf(std::uint8_t attr) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  MonoLook look;
  look.blink = (attr & 0x80) != 0;
  look.bold = (fg & 8) != 0;
  look.hidden = fg == bg;
  look.reverse =
      kBrightness[static_cast<std::size_t>(bg)] > kBrightness[static_cast<std::size_t>(fg & 7)];
  look.underline = bg == 0 && (fg & 7) == 1;
  return look;
}

char LineDrawingLetter(std::uint8_t code) {
  return kLineDrawing[code];
}

char NearestAscii(std::uint8_t code) {
  if (code < 32) return kLowAscii[code];
  if (code < 127) return static_cast<char>(code);
  return kHighAscii[code - 127];
}

unsigned char LocaleByteOf(std::uint8_t code) {
  const auto u = static_cast<wchar_t>(Cp437ToUnicode(code));
  if (u < 0xA0 || wcwidth(u) != 1) return 0;
  std::array<char, MB_LEN_MAX> bytes{};
  std::mbstate_t state{};
  if (std::wcrtomb(bytes.data(), u, &state) != 1) return 0;
  // Bytes 0x80 to 0x9F are never sent: many terminals take them for control codes.
  const auto byte = static_cast<unsigned char>(bytes[0]);
  return byte >= 0xA0 ? byte : 0;
}
