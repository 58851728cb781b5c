#include "input/number_field.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "input/amount_text.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "platform/focus.h"
#include "platform/keyboard.h"

namespace {

bool Holds(std::string_view set, std::uint8_t key) {
  return set.find(static_cast<char>(key)) != std::string_view::npos;
}

bool IsEndingKey(const NumberFieldRules& rules, std::uint8_t key, bool extended) {
  if (extended) return rules.anyExtendedEnds || Holds(rules.endScans, key);
  return Holds(rules.endChars, key);
}

bool IsAccepted(const NumberFieldRules& rules, std::uint8_t key) {
  return (key >= '0' && key <= '9') || (key == '.' && rules.allowPoint) ||
         (key == '-' && rules.allowMinus);
}

// How a field takes Key when its text is shownLength characters long (commas counted)
// and holds a "." or a "-" or not: the rules' checks in their order.
CharacterTaken KeyTaken(const NumberFieldRules& rules, std::size_t shownLength, bool holdsPoint,
                        bool holdsMinus, std::uint8_t key) {
  if (!IsAccepted(rules, key)) return CharacterTaken::NotAccepted;
  if (static_cast<int>(shownLength) >= rules.typeLimit) return CharacterTaken::Full;
  if ((key == '.' && holdsPoint) || (key == '-' && holdsMinus)) return CharacterTaken::Repeated;
  return CharacterTaken::Typed;
}

void Refuse(const NumberField& field) {
  if (field.rules.beepOnRefusal) WarningBeep();
}

// Clears the field's maxLen + 1 cells and writes what they show. The text never grows
// past maxLen + 1, so nothing is written outside the field.
void DrawField(const NumberField& field) {
  const auto cells = static_cast<std::size_t>(field.rules.maxLen) + 1;
  GotoXY(field.originX, field.originY);
  WriteText(std::string(cells, ' '));
  GotoXY(field.originX, field.originY);
  WriteText(FieldCellsText(field.rules, field.text));
}

// The rules as a field holds them: the field and its text both stay within one line.
NumberFieldRules HeldRules(const NumberFieldRules& rules) {
  NumberFieldRules held = rules;
  held.maxLen = std::clamp(rules.maxLen, 0, static_cast<int>(kTextLineMax) - 1);
  held.typeLimit = std::clamp(rules.typeLimit, 0, held.maxLen);
  return held;
}

// The text as typed, with its commas re-formed when the field shows them.
void Regroup(NumberField& field, std::string text) {
  if (field.rules.commas) text = InsertCommas(text);
  StripSpaces(text);
  field.text = std::move(text);
}

// The text in the form it is read back in: no commas, "0" before a leading point, no
// trailing point.
void Normalize(TextLine& text) {
  std::erase(text, ',');
  if (!text.empty() && text.front() == '.') text.insert(0, 1, '0');
  if (!text.empty() && text.back() == '.') text.pop_back();
}

// A text cut at entry that the user left untouched is neither read back nor re-formed:
// the field keeps the value it held and shows the text it showed on entry.
bool KeepsEntryText(const NumberField& field) {
  return field.cutAtEntry && field.fresh;
}

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  return text;
}

// The number in text after its leading blanks; 0 unless the rest is one number.
template <typename Number>
Number ReadNumber(std::string_view text) {
  text = SkipBlanks(text);
  const char* const last = text.data() + text.size();
  Number value = 0;
  std::from_chars_result result{};
  if constexpr (std::is_floating_point_v<Number>) {
    result = std::from_chars(text.data(), last, value, std::chars_format::fixed);
  } else {
    result = std::from_chars(text.data(), last, value);
  }
  if (text.empty() || result.ec != std::errc{} || result.ptr != last) return 0;
  return value;
}

}  // namespace

CharacterTaken TypeFieldCharacter(const NumberFieldRules& Rules, TextLine& Text, std::uint8_t Key) {
  const CharacterTaken taken =
      KeyTaken(Rules, Text.size(), Holds(Text, '.'), Holds(Text, '-'), Key);
  if (taken != CharacterTaken::Typed) return taken;
  std::string text = RemoveCommas(Text) + static_cast<char>(Key);
  if (Rules.commas) text = InsertCommas(text);
  StripSpaces(text);
  Text = std::move(text);
  return CharacterTaken::Typed;
}

TextLine FieldEntryText(const NumberFieldRules& Rules, TextLine Text) {
  StripSpaces(Text);
  const auto width = static_cast<std::size_t>(HeldRules(Rules).maxLen);
  if (Text.size() > width) Text.resize(width);
  return Text;
}

TextLine FieldCellsText(const NumberFieldRules& Rules, const TextLine& Text) {
  const NumberFieldRules rules = HeldRules(Rules);
  const auto width = static_cast<std::size_t>(rules.maxLen);
  std::string shown = Text.substr(0, width + 1);
  if (rules.align == FieldAlign::Right && shown.size() < width) {
    shown.insert(0, width - shown.size(), ' ');
  }
  return shown;
}

TextLine ClosedFieldText(const NumberFieldRules& Rules, const TextLine& Text) {
  return Rules.commas ? InsertCommas(Text) : Text;
}

TypedNumber ReadTypedNumber(const NumberFieldRules& Rules, bool IsReal, std::string_view Typed,
                            bool WithText) {
  const NumberFieldRules rules = HeldRules(Rules);
  TypedNumber result;
  // A fresh field's text after each key is the keys typed so far, with the commas placed
  // anew and a minus sign moved to the front when the field shows commas. So each key is
  // checked against that text's length and marks, and the text is formed once at the end.
  bool point = false;
  bool minus = false;
  std::size_t wholeDigits = 0;  // before the point
  std::size_t shownLength = 0;
  for (std::size_t i = 0; i < Typed.size(); ++i) {
    const auto key = static_cast<std::uint8_t>(Typed[i]);
    const CharacterTaken taken = KeyTaken(rules, shownLength, point, minus, key);
    if (taken != CharacterTaken::Typed) {
      result.Taken = taken;
      result.RefusedAt = i;
      return result;
    }
    point = point || key == '.';
    minus = minus || key == '-';
    if (key >= '0' && key <= '9' && !point) ++wholeDigits;
    shownLength = i + 1 + (rules.commas ? ThousandsCommaCount(wholeDigits) : 0);
  }
  // Typed holds no comma; a field with commas moves a minus sign to the front.
  TextLine text = rules.commas && minus ? InsertCommas(Typed) : TextLine(Typed);
  Normalize(text);
  if (WithText) result.Text = FieldCellsText(rules, ClosedFieldText(rules, text));
  if (IsReal) {
    result.RealValue = ReadNumber<double>(text);
  } else {
    result.LongValue = ReadNumber<std::int32_t>(text);
  }
  return result;
}

NumberFieldRules FormFieldRules(bool IsReal, bool WithCommas, int MaxLen) {
  NumberFieldRules rules;
  rules.maxLen = MaxLen;
  rules.typeLimit = MaxLen;
  rules.allowPoint = IsReal;
  rules.commas = WithCommas;
  return rules;
}

TextLine FormFieldText(double RealValue, std::int32_t LongValue, bool IsReal, bool WithCommas) {
  TextLine text;
  if (IsReal) {
    if (RealValue != 0) text = FixedPointText(RealValue, 0, 2);
  } else if (LongValue > 0) {
    text = std::to_string(LongValue);
  }
  if (!text.empty() && WithCommas) text = InsertCommas(text);
  return text;
}

TextLine FieldOpeningText(const NumberFieldRules& Rules, double RealValue, std::int32_t LongValue,
                          bool IsReal) {
  return FieldCellsText(
      Rules, FieldEntryText(Rules, FormFieldText(RealValue, LongValue, IsReal, Rules.commas)));
}

NumberField OpenNumberField(const NumberFieldRules& rules, TextLine initialText) {
  NumberField field;
  field.rules = HeldRules(rules);
  SetHighlight(true);
  // The cursor shows where the typing goes: the lighted field does not move it.
  SetFocusFollowsText(false);
  ClearLightedFocus();
  SetCursorVisible(true);
  StripSpaces(initialText);
  field.text = FieldEntryText(field.rules, initialText);
  field.cutAtEntry = field.text.size() < initialText.size();
  field.originX = WhereX();
  field.originY = WhereY();
  DrawField(field);
  return field;
}

bool NumberFieldKey(NumberField& field, std::uint8_t key, bool extended) {
  if (field.done) return true;
  field.lastKey = key;
  field.extended = extended;
  const bool ending = IsEndingKey(field.rules, key, extended);
  const bool backspace = !extended && key == Char::Backspace;

  if (field.fresh && backspace) {
    field.fresh = false;  // the old text is edited from its end
  } else if (field.fresh && !ending && !extended) {
    // Any other first character key replaces the old value, even one refused below;
    // the field shows at once that it is empty. An extended key that does not end the
    // field leaves the value alone.
    field.fresh = false;
    field.text.clear();
    DrawField(field);
  }

  const CharacterTaken taken =
      extended ? CharacterTaken::NotAccepted : TypeFieldCharacter(field.rules, field.text, key);
  if (taken == CharacterTaken::Repeated) {
    Refuse(field);
    return false;
  }
  if (taken == CharacterTaken::Typed) {
    DrawField(field);
  } else if (ending) {
    field.escaped = !extended && key == Char::Esc;
    field.done = true;
    if (!KeepsEntryText(field)) Normalize(field.text);
  } else if (backspace && !field.text.empty()) {
    std::string text = RemoveCommas(field.text);
    text.pop_back();
    Regroup(field, std::move(text));
    DrawField(field);
  } else {
    Refuse(field);
  }
  return field.done;
}

void RunNumberField(NumberField& field) {
  std::uint8_t key = field.lastKey;
  bool extended = field.extended;
  while (!field.done) {
    WaitKeyPress(key, extended);
    NumberFieldKey(field, key, extended);
  }
}

void StoreFieldValue(const NumberField& field, bool IsReal, double& RealValue,
                     std::int32_t& LongValue) {
  // A shortened text the user did not touch would change the value on its own.
  if (KeepsEntryText(field)) return;
  if (IsReal) {
    RealValue = ReadNumber<double>(field.text);
  } else {
    LongValue = ReadNumber<std::int32_t>(field.text);
  }
}

void CloseNumberField(NumberField& field) {
  SetHighlight(false);
  if (!KeepsEntryText(field)) field.text = ClosedFieldText(field.rules, field.text);
  DrawField(field);
}

void EditNumberFieldWith(const NumberFieldRules& rules, double& RealValue, std::int32_t& LongValue,
                         bool& Extended, bool& Escaped, std::uint8_t& LastKey, bool IsReal,
                         bool WithCommas) {
  Escaped = false;
  NumberField field =
      OpenNumberField(rules, FormFieldText(RealValue, LongValue, IsReal, WithCommas));
  RunNumberField(field);
  LastKey = field.lastKey;
  Extended = field.extended;
  Escaped = field.escaped;
  StoreFieldValue(field, IsReal, RealValue, LongValue);
  CloseNumberField(field);
}

void EditRealNumber(const NumberFieldRules& rules, double& RealValue, bool& Extended, bool& Escaped,
                    std::uint8_t& LastKey) {
  std::int32_t noWhole = 0;
  EditNumberFieldWith(rules, RealValue, noWhole, Extended, Escaped, LastKey, true, rules.commas);
}

void EditWholeNumber(const NumberFieldRules& rules, std::int32_t& LongValue, bool& Extended,
                     bool& Escaped, std::uint8_t& LastKey) {
  double noReal = 0;
  EditNumberFieldWith(rules, noReal, LongValue, Extended, Escaped, LastKey, false, rules.commas);
}

void EditNumberField(double& RealValue, std::int32_t& LongValue, bool& Extended, bool& Escaped,
                     std::uint8_t& LastKey, bool IsReal, bool WithCommas, int MaxLen) {
  EditNumberFieldWith(FormFieldRules(IsReal, WithCommas, MaxLen), RealValue, LongValue, Extended,
                      Escaped, LastKey, IsReal, WithCommas);
}
