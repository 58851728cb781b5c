// How PC cells are shown on a terminal: colours in the terminal's numbering, the
// monochrome display's attributes, and stand-ins for characters a terminal
// without UTF-8 cannot show.
#pragma once

#include <cstdint>

// The terminal colour number (ncurses and ANSI order) of a PC colour 0-15: the dark
// eight keep 0-7, the bright eight are 8-15.
int TerminalColor(int pcColor);

// The look of an attribute on the monochrome display. A background brighter than
// the foreground is reverse video (a bright foreground counts as its dark colour);
// text in its own background colour shows nothing; blue on black is underlined, a
// bright foreground is bold, bit 7 blinks. As the highlight swaps foreground and
// background, an attribute and its highlight never look the same: one of the two
// is reversed, or, where light gray is both colours, the normal text is hidden or bold.
struct MonoLook {
  bool hidden = false;
  bool reverse = false;
  bool underline = false;
  bool bold = false;
  bool blink = false;
  bool operator==(const MonoLook&) const = default;
};
MonoLook MonoLookOf(std::uint8_t attr);

// The VT100 line-drawing letter ('q', 'x', 'l', ...) for a line, block or symbol
// character of code page 437, or 0 when the line-drawing set has none.
char LineDrawingLetter(std::uint8_t code);
// The nearest ASCII character to a code page 437 character (the character itself
// from 32 to 126).
char NearestAscii(std::uint8_t code);
// A code page 437 character above ASCII as the one byte that stands for it in the
// character set of the locale (LC_CTYPE), where that set has it: "²" is 0xB2 in
// Latin-1. 0 where the set has no such byte (always in a UTF-8 or ASCII locale).
unsigned char LocaleByteOf(std::uint8_t code);
