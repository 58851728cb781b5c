// The free-text line editor and the test that a file is already there.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/text_line.h"

// The keys the editor types: the characters of codes 32 to 125.
bool IsTypeableText(std::uint8_t Key, bool Extended);
// Whether a text of Length characters takes one more in a field of MaxLen: the field
// holds at most MaxLen - 1, the last cell keeps the mark.
bool TextFieldHasRoom(std::size_t Length, std::int16_t MaxLen);

// Edits Text after the ":" at console column Col of Row: characters are added at the
// end (at most MaxLen - 1), Backspace, Ctrl+Backspace, Left and Delete erase the last
// one, Ctrl+X empties the line, Enter keeps the edit and Esc abandons it. An underscore
// marks where the next character goes. Text longer than MaxLen is cut to it first.
void EditTextField(std::uint8_t Col, std::uint8_t Row, TextLine& Text, std::int16_t MaxLen,
                   bool UpperCase, bool& Escaped);

// True when something other than a directory has that name, whatever the case of its
// parts (a file that cannot be read, a device or a pipe too, so that nothing is replaced
// unasked); never for an empty name or the printer device "PRN".
bool FileExists(const TextLine& Name);
