#include "cli/command_args.h"

#include <utility>

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// A word that is a number, negative ones included, rather than an option.
bool LooksLikeNumber(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  return (word[1] >= '0' && word[1] <= '9') || word[1] == '.';
}

const CommandOption* FindOption(std::span<const CommandOption> known, std::string_view name) {
  for (const CommandOption& candidate : known) {
    if (candidate.Name == name) return &candidate;
  }
  return nullptr;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// The refused character as the message names it; a byte of a character outside ASCII
// is not shown on its own.
std::string RefusedCharacter(std::string_view typed, std::size_t at) {
  const auto c = static_cast<unsigned char>(typed[at]);
  return c < 0x20 || c >= 0x7F ? "a character outside printable ASCII"
                               : Quoted(typed.substr(at, 1));
}

// What a field takes, for the message that it refuses a character.
std::string TakenCharacters(const NumberFieldRules& rules) {
  if (rules.allowPoint && rules.allowMinus) return "digits, one '.' and one '-'";
  if (rules.allowPoint) return "digits and one '.'";
  if (rules.allowMinus) return "digits and one '-'";
  return "digits only";
}

// The arguments against the options; false, with the usage error written, for an
// unknown option, one without its value or given twice, or words where none are taken.
bool ReadArgs(CommandRun& run, std::span<const std::string_view> args,
              std::span<const CommandOption> known, bool takesWords, GivenArgs& given) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-" || LooksLikeNumber(arg)) {
      if (!takesWords) {
        UsageError(run, "unexpected argument " + Quoted(arg));
        return false;
      }
      given.Words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg.size() < 3 || arg[1] != '-') {
      UsageError(run, "unknown option " + Quoted(arg));
      return false;
    }
    std::string_view name = arg.substr(2);
    std::optional<std::string_view> value;
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const CommandOption* taken = FindOption(known, name);
    if (taken == nullptr) {
      UsageError(run, "unknown option " + Quoted("--" + std::string(name)));
      return false;
    }
    const std::string option = "--" + std::string(name);
    if (HasOption(given, name)) {
      UsageError(run, Quoted(option) + " is given twice");
      return false;
    }
    if (!taken->TakesValue) {
      if (value) {
        UsageError(run, Quoted(option) + " takes no value");
        return false;
      }
      given.Options.emplace_back(name, std::string_view{});
      continue;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        UsageError(run, Quoted(option) + " needs a value");
        return false;
      }
      value = args[++i];
    }
    if (value->empty()) {
      UsageError(run, Quoted(option) + " needs a value");
      return false;
    }
    given.Options.emplace_back(name, *value);
  }
  return true;
}

}  // namespace

bool ReadFormArgs(CommandRun& run, std::span<const std::string_view> args,
                  std::span<const CommandOption> known, bool takesWords, std::string_view usage,
                  GivenArgs& given) {
  if (!ReadArgs(run, args, known, takesWords, given)) return false;
  if (HasOption(given, "help")) {
    run.Output.Out = "Usage:\n" + std::string(usage);
    return false;
  }
  if (HasOption(given, "months") && HasOption(given, "years")) {
    UsageError(run, "give --months or --years, not both");
    return false;
  }
  return true;
}

bool OneOfFourMissing(CommandRun& run, std::string_view fourNames,
                      std::span<const std::string_view> missing) {
  if (missing.size() == 1) return true;
  const std::string three = "give three of " + std::string(fourNames);
  UsageError(run, missing.empty() ? three + ", not all four: the fourth is solved"
                                  : three + ": " + NameList(missing) + " are missing");
  return false;
}

bool HasOption(const GivenArgs& given, std::string_view name) {
  return OptionValue(given, name).has_value();
}

std::optional<std::string_view> OptionValue(const GivenArgs& given, std::string_view name) {
  for (const auto& [optionName, value] : given.Options) {
    if (optionName == name) return value;
  }
  return std::nullopt;
}

std::string_view TermOption(const GivenArgs& given) {
  return HasOption(given, "years") ? "years" : "months";
}

void UsageError(CommandRun& run, std::string_view problem) {
  run.Output.ExitCode = 2;
  run.Output.Out.clear();
  run.Output.Err += "zentavo " + std::string(run.Name) + ": " + std::string(problem) +
                    "; try 'zentavo " + std::string(run.Name) + " --help'\n";
}

void BoxError(CommandRun& run, const TextBlock& box) {
  std::string words;
  // Lines 1 and 2 are the frame's titles; the body follows.
  for (std::size_t i = 2; i < box.size(); ++i) {
    const std::string_view line = TrimBlanks(box[i]);
    if (line.empty()) continue;
    if (!words.empty()) words += ' ';
    words += line;
  }
  run.Output.ExitCode = 1;
  run.Output.Out.clear();
  run.Output.Err += "zentavo " + std::string(run.Name) + ": " + words + "\n";
}

bool ReadFieldValue(CommandRun& run, std::string_view what, std::string_view typed,
                    const NumberFieldRules& rules, bool isReal, TypedNumber& read) {
  read = ReadTypedNumber(rules, isReal, typed);
  const std::string value = std::string(what) + " " + Quoted(typed) + ": ";
  switch (read.Taken) {
    case CharacterTaken::Typed:
      return true;
    case CharacterTaken::NotAccepted:
      UsageError(run, value + "the field takes " + TakenCharacters(rules) + ", not " +
                          RefusedCharacter(typed, read.RefusedAt));
      return false;
    case CharacterTaken::Repeated:
      UsageError(run, value + "the field takes one " + Quoted(typed.substr(read.RefusedAt, 1)));
      return false;
    case CharacterTaken::Full:
      UsageError(run, value + "longer than the field's " + std::to_string(rules.typeLimit) +
                          " characters" + (rules.commas ? ", its commas counted" : ""));
      return false;
  }
  return false;
}

std::string_view LabelName(std::string_view label) {
  return TrimBlanks(label.substr(0, label.find(':')));
}

void WriteFormLine(CommandRun& run, std::string_view label, std::string_view text) {
  run.Output.Out += std::string(LabelName(label)) + ": " + std::string(TrimBlanks(text)) + "\n";
}

std::string NameList(std::span<const std::string_view> names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
    list += names[i];
  }
  return list;
}
