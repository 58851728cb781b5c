// The numeric field editor: one number edited in place at the cursor, in the highlight
// colours, until a key that means "leave this field"; that key is handed back.
//
// Every number entry of the program runs on one core. A variant is a NumberFieldRules
// value, an initial text and a key wait:
//   - accepted characters: digits, plus "." (allowPoint) and "-" (allowMinus), each once;
//   - alignment: text at the field's left, or right-aligned to end in column maxLen;
//   - ending keys: the characters in endChars, and every extended key (anyExtendedEnds)
//     or only the scan codes in endScans; other extended keys are refused;
//   - sounds: whether a refused key rings the warning beep;
//   - length: a character is typed while the text (commas counted) is shorter than
//     typeLimit;
//   - idle work: the variant's own wait loop polls ReadKeyPress and does what it must
//     between polls (the calculator's clock, for example), then gives the key to
//     NumberFieldKey. RunNumberField is the plain wait.
// A form-field variant with the plain wait is EditNumberFieldWith and its rules; one
// with its own text or wait is OpenNumberField, its loop over NumberFieldKey, the value
// stored with StoreFieldValue, then CloseNumberField.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/text_line.h"

enum class FieldAlign : std::uint8_t { Left, Right };

struct NumberFieldRules {
  int maxLen = 1;     // field width, commas counted; maxLen + 1 cells are cleared
  int typeLimit = 1;  // a character is typed only while the text is shorter than this
  bool allowPoint = false;
  bool allowMinus = false;
  bool commas = false;  // thousands commas in the text while editing
  FieldAlign align = FieldAlign::Left;
  bool beepOnRefusal = true;
  std::string_view endChars = "\r\x1b=";  // Enter, Esc and "="
  bool anyExtendedEnds = true;
  std::string_view endScans = {};  // with anyExtendedEnds false: the extended keys that end
};

// Working state of one field while it is edited.
struct NumberField {
  NumberFieldRules rules;
  TextLine text;  // as shown, commas included
  int originX = 1;
  int originY = 1;
  // The next character key, unless Backspace or an ending key, replaces the text.
  bool fresh = true;
  bool cutAtEntry = false;  // the initial text did not fit maxLen and was cut
  bool done = false;
  bool escaped = false;
  std::uint8_t lastKey = ' ';
  bool extended = false;
};

// How a character key is taken by a field: typed, or refused because the rules do
// not accept it, because the text already holds a "." or "-" and this is a second
// one, or because the text (commas counted) has reached typeLimit.
enum class CharacterTaken : std::uint8_t { Typed, NotAccepted, Repeated, Full };

// Types Key into the text a field shows: appended, the commas re-formed when the field
// shows them. Anything but Typed leaves Text as it was.
CharacterTaken TypeFieldCharacter(const NumberFieldRules& Rules, TextLine& Text, std::uint8_t Key);

// The text a field opens with for its initial text: without blanks, cut to maxLen.
TextLine FieldEntryText(const NumberFieldRules& Rules, TextLine Text);
// What the field's maxLen + 1 cells show of Text: at most maxLen + 1 characters, with
// blanks before them up to maxLen when the field is right-aligned.
TextLine FieldCellsText(const NumberFieldRules& Rules, const TextLine& Text);
// The text a field shows when it is left, from the text as read back.
TextLine ClosedFieldText(const NumberFieldRules& Rules, const TextLine& Text);

// Typed typed into a fresh field under Rules, character by character, and the field
// left with Enter, without the screen: what its cells then show (unless WithText is
// false, for a caller that only wants the number) and the number it stores (RealValue
// when IsReal, else LongValue). When the field refuses a character, Taken says why and
// RefusedAt is its index; nothing is read.
struct TypedNumber {
  CharacterTaken Taken = CharacterTaken::Typed;
  std::size_t RefusedAt = 0;
  TextLine Text;
  double RealValue = 0;
  std::int32_t LongValue = 0;
};
TypedNumber ReadTypedNumber(const NumberFieldRules& Rules, bool IsReal, std::string_view Typed,
                            bool WithText = true);

// The rules of the form fields: digits, "." when IsReal, left-aligned, typed up to
// MaxLen characters, refusals beep, Enter, Esc, "=" and every extended key end.
NumberFieldRules FormFieldRules(bool IsReal, bool WithCommas, int MaxLen);

// The text a form field opens with: a real value other than 0 with two decimals, a
// whole number above 0 in digits, otherwise empty; commas when WithCommas.
TextLine FormFieldText(double RealValue, std::int32_t LongValue, bool IsReal, bool WithCommas);

// What a form field's cells show when its editor opens on RealValue (IsReal) or
// LongValue: FormFieldText, cut as the field cuts it.
TextLine FieldOpeningText(const NumberFieldRules& Rules, double RealValue, std::int32_t LongValue,
                          bool IsReal);

// Highlight on, cursor visible; the field at the cursor is cleared and shows
// initialText (cut to maxLen).
NumberField OpenNumberField(const NumberFieldRules& rules, TextLine initialText);

// Acts on one key. An ending key sets done, escaped for Esc, and leaves the text as
// the number to read back (a text cut at entry and left untouched stays as shown).
// Returns done.
bool NumberFieldKey(NumberField& field, std::uint8_t key, bool extended);

// Waits for keys with ReadKeyPress until one ends the field.
void RunNumberField(NumberField& field);

// The number the ended field shows, into RealValue (IsReal) or LongValue; an empty
// or unreadable text gives 0. A value whose text was cut at entry and that the user
// left untouched keeps the value it held.
void StoreFieldValue(const NumberField& field, bool IsReal, double& RealValue,
                     std::int32_t& LongValue);

// Normal colours; the field is cleared and shows its final text with the cursor just
// after it: the text it showed on entry when that was cut and left untouched.
void CloseNumberField(NumberField& field);

// A form field edited under the given rules, with the plain wait; the parameters are
// those of EditNumberField.
void EditNumberFieldWith(const NumberFieldRules& rules, double& RealValue, std::int32_t& LongValue,
                         bool& Extended, bool& Escaped, std::uint8_t& LastKey, bool IsReal,
                         bool WithCommas);

// EditNumberFieldWith on a real value or on a whole number alone, for a caller that
// has no value of the other kind; the text has thousands commas when rules.commas.
void EditRealNumber(const NumberFieldRules& rules, double& RealValue, bool& Extended, bool& Escaped,
                    std::uint8_t& LastKey);
void EditWholeNumber(const NumberFieldRules& rules, std::int32_t& LongValue, bool& Extended,
                     bool& Escaped, std::uint8_t& LastKey);

// The form fields' editor: edits RealValue (IsReal) or LongValue in place at the cursor
// and returns the ending key in LastKey (a scan code when Extended); Escaped is set
// only for Esc, and the edited text is stored even then.
void EditNumberField(double& RealValue, std::int32_t& LongValue, bool& Extended, bool& Escaped,
                     std::uint8_t& LastKey, bool IsReal, bool WithCommas, int MaxLen);
