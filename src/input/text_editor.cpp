/*
 * Edits a line of text in place, key by key, and checks whether a file name is taken. The editor
 * works on a copy of the caller's text and redraws the field after each change; the copy goes back
 * only when Enter ends the loop. The room check and the drawing clamp the width alike, so typing
 * stops before the mark's cell is used up.
 */
#include "input/text_editor.h"

#include <algorithm>
#include <string>

#include "input/amount_text.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/focus.h"
#include "platform/keyboard.h"

namespace {

constexpr char kMark = '_';

void WriteAt(int col, int row, std::string_view text) {
  GotoXY(col, row);
  WriteText(text);
}

bool ErasesLast(std::uint8_t key, bool extended) {
  // Scan codes and characters are both plain bytes, so the extended flag must choose which set the
  // key is compared with.
  if (extended) return key == Scan::Left || key == Scan::Delete;
  return key == Char::Backspace || key == Char::CtrlBackspace;
}

}  // namespace

bool IsTypeableText(std::uint8_t Key, bool Extended) {
  constexpr std::uint8_t kFirstTypeable = 32;
  constexpr std::uint8_t kLastTypeable = 125;
  return !Extended && Key >= kFirstTypeable && Key <= kLastTypeable;
}

bool TextFieldHasRoom(std::size_t Length, std::int16_t MaxLen) {
  const auto width = static_cast<std::size_t>(std::clamp<int>(MaxLen, 0, kTextLineMax));
  // With MaxLen 10, a length of 8 gives 9 < 10 and takes one more; 9 is refused. Adding to Length,
  // not subtracting from the unsigned width, keeps a width of 0 from wrapping.
  return Length + 1 < width;
}

void EditTextField(std::uint8_t Col, std::uint8_t Row, TextLine& Text, std::int16_t MaxLen,
                   bool UpperCase, bool& Escaped) {
  Escaped = false;
  bool done = false;
  const auto width = static_cast<std::size_t>(std::clamp<int>(MaxLen, 0, kTextLineMax));
  const std::string blank(width, ' ');
  // This shortens the caller's own text, so the cut remains even after Esc.
  if (Text.size() > width) Text.resize(width);
  const int x = Col + 1;

  WriteAt(Col, Row, ":" + blank);
  WriteAt(x, Row, Text.size() < width ? Text + kMark : Text);
  TextLine work = Text;

  std::uint8_t key = 0;
  bool extended = false;
  while (!done && !Escaped) {
    // The attention is where the next character goes, at the mark, the cursor hidden or not.
    const std::size_t markAt = std::min(work.size(), width > 0 ? width - 1 : 0);
    SetFocusPoint({WindowTop() + Row - 1, WindowLeft() + x - 1 + static_cast<int>(markAt)});
    WaitKeyPress(key, extended);
    if (IsTypeableText(key, extended)) {
      if (!TextFieldHasRoom(work.size(), MaxLen)) {
        WarningBeep();
        continue;
      }
      const std::string typed(1, static_cast<char>(key));
      work += UpperCase ? UpperCaseText(typed) : typed;
      WriteAt(x, Row, work.size() < width ? work + kMark : work);
    } else if (ErasesLast(key, extended)) {
      if (work.empty()) {
        WarningBeep();
        continue;
      }
      // In a width of 10, erasing from 9 characters writes 8, the mark and a blank; from 10, the
      // mark takes the last cell and no blank follows, as it would fall outside the field.
      work.pop_back();
      // The mark moves back one cell; a blank wipes the old mark after it.
      WriteAt(x, Row, work + kMark + (work.size() + 1 < width ? " " : ""));
    } else if (!extended && key == Char::Enter) {
      done = true;
    } else if (!extended && key == Char::CtrlX) {
      WriteAt(x, Row, blank);
      work.clear();
    } else if (!extended && key == Char::Esc) {
      Escaped = true;
    } else {
      WarningBeep();
    }
  }
  WriteAt(x, Row, blank);
  WriteAt(x, Row, work);
  if (done) Text = work;
}

bool FileExists(const TextLine& Name) {
  // Upper-casing makes "prn" match too.
  if (Name.empty() || UpperCaseText(Name) == "PRN") return false;
  return NameInUse(Name);
}
