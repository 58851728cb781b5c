/*
 * Sorts a command's arguments into options and words, and reads typed numbers by the rules of the
 * form's fields. ReadArgs comes first and returns the problem as text, empty when there is none;
 * the lookups then search the GivenArgs it filled. The checks that take an Answer refuse through
 * RefuseUse and return false, and the caller is to stop there.
 */
#include "cli/command_args.h"

#include <algorithm>

#include "cli/shown_value.h"
#include "cli/typed_value.h"

namespace {

// A word that is a number, negative ones included, rather than an option.
bool LooksLikeNumber(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  // Just the second character decides: -5 and -.5 are words, and so is -5x, which is left for the
  // field's own reading to refuse.
  return (word[1] >= '0' && word[1] <= '9') || word[1] == '.';
}

const CommandOption* FindShortOption(std::span<const CommandOption> known, char letter) {
  for (const CommandOption& candidate : known) {
    if (candidate.Short == letter) return &candidate;
  }
  return nullptr;
}

// The refused character as the message names it.
std::string RefusedCharacter(std::string_view typed, std::size_t at) {
  const auto c = static_cast<unsigned char>(typed[at]);
  // One byte of a multi-byte character is no readable text by itself, so it is described instead
  // of quoted.
  return c < 0x20 || c >= 0x7F ? "a character outside printable ASCII"
                               : QuotedValue(typed.substr(at, 1));
}

// What a field takes, for the message that it refuses a character.
std::string TakenCharacters(const NumberFieldRules& rules) {
  if (rules.allowPoint && rules.allowMinus) return "digits, one '.' and one '-'";
  if (rules.allowPoint) return "digits and one '.'";
  if (rules.allowMinus) return "digits and one '-'";
  return "digits only";
}

}  // namespace

std::string ReadArgs(std::span<const std::string_view> args, std::span<const CommandOption> known,
                     bool takesWords, GivenArgs& given) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // After "--" everything is a word, even "--rate". Before it, an empty argument, a lone "-" and
    // a negative number such as -1000 are words too.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-" || LooksLikeNumber(arg)) {
      if (!takesWords) return "unexpected argument " + QuotedValue(arg);
      given.Words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const CommandOption* taken = nullptr;
    std::optional<std::string_view> value;
    // At least two characters are certain here, since a lone "-" was taken as a word above.
    if (arg[1] != '-') {
      // -h, or -O FORMAT with its value after it or joined to it (-Ojson).
      taken = FindShortOption(known, arg[1]);
      // A short option without a value may have nothing joined to it, so -hx is unknown rather
      // than -h.
      if (taken == nullptr || (arg.size() > 2 && !taken->TakesValue)) {
        return "unknown option " + QuotedValue(arg);
      }
      if (arg.size() > 2) value = arg.substr(2);
    } else {
      std::string_view name = arg.substr(2);
      // The first '=' splits, so --name=a=b has the value "a=b". With --name= the value is empty
      // but present, and the next argument is not taken for it.
      if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
      }
      taken = FindOption(known, name);
      if (taken == nullptr) return "unknown option " + QuotedValue(Dashed(name));
    }
    const std::string option = "'" + Dashed(taken->Name) + "'";
    // The long name is compared, so the short and the long form of an option count as the same
    // one.
    if (HasOption(given, taken->Name)) return option + " is given twice";
    if (!taken->TakesValue) {
      if (value) return option + " takes no value";
      // The empty value marks the option as given, which is what HasOption looks for.
      given.Options.emplace_back(taken->Name, std::string_view{});
      continue;
    }
    if (!value) {
      if (i + 1 >= args.size()) return option + " needs a value";
      // The next argument is taken whatever it looks like, so --rate -5 works, and --rate
      // --investment makes "--investment" the value. The increment keeps it from being read again.
      value = args[++i];
    }
    if (value->empty() && !taken->MayBeEmpty) return option + " needs a value";
    given.Options.emplace_back(taken->Name, *value);
  }
  return {};
}

const CommandOption* FindOption(std::span<const CommandOption> known, std::string_view name) {
  for (const CommandOption& candidate : known) {
    if (candidate.Name == name) return &candidate;
  }
  return nullptr;
}

bool HasOption(const GivenArgs& given, std::string_view name) {
  return OptionValue(given, name).has_value();
}

// nullopt means not given, while an empty view means given without a value or with an empty one.
std::optional<std::string_view> OptionValue(const GivenArgs& given, std::string_view name) {
  for (const auto& [optionName, value] : given.Options) {
    if (optionName == name) return value;
  }
  return std::nullopt;
}

// With neither option given the answer is "months".
std::string_view TermOption(const GivenArgs& given) {
  return HasOption(given, "years") ? "years" : "months";
}

std::string NameList(std::span<const std::string_view> names, std::string_view last) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The joining word stands before the last name alone: "a", "a and b", "a, b and c" when it is
    // "and".
    if (i > 0) list += i + 1 == names.size() ? " " + std::string(last) + " " : ", ";
    list += names[i];
  }
  return list;
}

bool OneTermOption(Answer& answer, const GivenArgs& given) {
  if (!HasOption(given, "months") || !HasOption(given, "years")) return true;
  RefuseUse(answer, "give --months or --years, not both");
  return false;
}

std::string Dashed(std::string_view name) {
  std::string dashed = "--";
  dashed += name;
  return dashed;
}

bool OneOfFourMissing(Answer& answer, std::string_view fourNames,
                      std::span<const std::string_view> missing) {
  // Exactly one of the four must be missing, since that is the one solved for. With none missing
  // there is nothing to solve, and with more the message lists them.
  if (missing.size() == 1) return true;
  const std::string three = "give three of " + std::string(fourNames);
  RefuseUse(answer, missing.empty() ? three + ", not all four: the fourth is solved"
                                    : three + ": " + NameList(missing) + " are missing");
  return false;
}

// Removes thousands commas where the field allows them, then has the text read by the field's
// rules. A false return means the answer is already refused and read holds no usable value.
bool ReadFieldValue(Answer& answer, std::string_view what, std::string_view typed,
                    const NumberFieldRules& rules, bool isReal, TypedNumber& read, bool withText) {
  // The message is made only for a value refused: most are read.
  const auto refuse = [&](const std::string& why) {
    RefuseUse(answer, std::string(what) + " " + QuotedValue(typed) + ": " + why);
    return false;
  };
  std::optional<std::string> plain;
  // In a field without commas the text is passed on as typed, and a comma is judged like other
  // characters.
  if (rules.commas && typed.find(',') != std::string_view::npos) {
    plain = WithoutThousandsCommas(typed);
    if (!plain) {
      return refuse(
          "a thousands comma out of place (they stand between groups of three digits, as in "
          "10,000 or 1,234.56)");
    }
  }
  // This view may point into plain, which therefore has to live until the messages are made.
  // RefusedAt counts in this text, without its commas, so the messages index text and not typed.
  const std::string_view text = plain ? std::string_view(*plain) : typed;
  read = ReadTypedNumber(rules, isReal, text, withText);
  switch (read.Taken) {
    case CharacterTaken::Typed:
      return true;
    case CharacterTaken::NotAccepted:
      return refuse("the field takes " + TakenCharacters(rules) + ", not " +
                    RefusedCharacter(text, read.RefusedAt));
    case CharacterTaken::Repeated:
      return refuse("the field takes one " + QuotedValue(text.substr(read.RefusedAt, 1)));
    case CharacterTaken::Full:
      return refuse("wider than the field's " + std::to_string(rules.typeLimit) + " characters" +
                    (rules.commas ? ", its commas counted" : "") +
                    (rules.allowMinus ? ": it takes " + LowestFieldValue(rules) + " to "
                                      : ": the largest value it takes is ") +
                    LargestFieldValue(rules));
  }
  return false;
}

Amount TypedAmount(double value, std::string_view typed) {
  const std::size_t point = typed.find('.');
  int decimals = 0;
  if (point != std::string_view::npos) {
    for (std::size_t i = point + 1; i < typed.size() && typed[i] >= '0' && typed[i] <= '9'; ++i) {
      ++decimals;
    }
  }
  // Decimals typed beyond two are kept: "12.345" gives 3, while "12.5" and "12" give 2.
  return {value, std::max(decimals, 2)};
}
