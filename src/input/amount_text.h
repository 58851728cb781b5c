// The text form of amounts: fixed-point numbers with thousands commas, the removal of
// commas and blanks before a text is read back, and upper-casing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/text_line.h"

// Value in fixed point with Decimals decimals (at most 24) after Out, without blanks:
// the exact binary value rounded to the nearest decimal, halves to even; a value that
// shows as zero carries no minus sign.
void AppendFixedPoint(std::string& Out, double Value, std::uint8_t Decimals);

// Value in fixed point with Decimals decimals (at most 24), right-aligned with blanks
// in Width characters and never cut; a value that shows as zero carries no minus sign.
TextLine FixedPointText(double Value, std::uint8_t Width, std::uint8_t Decimals);

// FixedPointText with thousands commas; the commas take the place of leading blanks
// while there are any, and widen the text after that.
TextLine FormatAmount(double Value, std::uint8_t Width, std::uint8_t Decimals);

// The number in Text with its thousands commas placed anew and a minus sign, typed
// anywhere, moved to the front. Leading blanks stop the grouping and stay.
TextLine InsertCommas(std::string_view Text);

// The commas InsertCommas places among Digits digits before the point.
std::size_t ThousandsCommaCount(std::size_t Digits);

TextLine RemoveCommas(std::string_view Text);
void StripSpaces(TextLine& Text);
// Only the letters "a" to "z" change.
TextLine UpperCaseText(std::string_view Text);
