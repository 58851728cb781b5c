/*
 * Reads a command's arguments against its table of options, checks typed values by the rules of
 * the form's fields and writes the outcome into Run. ReadFormArgs comes first and fills GivenArgs,
 * which HasOption and OptionValue then search; ReadFieldValue turns one typed text into a number.
 * A false return means that the answer is already in Run and the command should stop. UsageError
 * sets exit code 2 for a wrong command line, BoxError exit code 1 for a calculation the form would
 * refuse.
 */
#include "cli/command_args.h"

#include <utility>

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of blanks only, or none at all, gives an empty view; past this point the search from the
  // end is sure to find something.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// A word that is a number, negative ones included, rather than an option.
bool LooksLikeNumber(std::string_view word) {
  // "-400" and "-.5" pass, "-" and "-x" do not. Only the second character is looked at, so "-4x"
  // counts as a number too and is left for the field's rules to judge.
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
  // The case with both signs must come first, since either of the next two tests would also match
  // it.
  if (rules.allowPoint && rules.allowMinus) return "digits, one '.' and one '-'";
  if (rules.allowPoint) return "digits and one '.'";
  if (rules.allowMinus) return "digits and one '-'";
  return "digits only";
}

// The arguments against the options; false, with the usage error written, for an
// unknown option, one without its value or given twice, or words where none are taken.
bool ReadArgs(CommandRun& Run, std::span<const std::string_view> Args,
              std::span<const CommandOption> Known, bool TakesWords, GivenArgs& Given) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < Args.size(); ++i) {
    const std::string_view arg = Args[i];
    // An empty argument and a lone "-" count as words, and so does everything after "--".
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-" || LooksLikeNumber(arg)) {
      if (!TakesWords) {
        UsageError(Run, "unexpected argument " + Quoted(arg));
        return false;
      }
      Given.Words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Options have two dashes and a name, so "-h" and "-rate" are refused here. The bare "--" was
    // dealt with above.
    if (arg.size() < 3 || arg[1] != '-') {
      UsageError(Run, "unknown option " + Quoted(arg));
      return false;
    }
    std::string_view name = arg.substr(2);
    std::optional<std::string_view> value;
    // "--rate=5" splits into "rate" and "5". Only the first '=' splits, so a later one stays in
    // the value.
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const CommandOption* taken = FindOption(Known, name);
    if (taken == nullptr) {
      UsageError(Run, "unknown option " + Quoted("--" + std::string(name)));
      return false;
    }
    const std::string option = "--" + std::string(name);
    if (HasOption(Given, name)) {
      UsageError(Run, Quoted(option) + " is given twice");
      return false;
    }
    if (!taken->TakesValue) {
      if (value) {
        UsageError(Run, Quoted(option) + " takes no value");
        return false;
      }
      // The empty value still marks the option as given, because HasOption asks only whether there
      // is an entry.
      Given.Options.emplace_back(name, std::string_view{});
      continue;
    }
    if (!value) {
      if (i + 1 >= Args.size()) {
        UsageError(Run, Quoted(option) + " needs a value");
        return false;
      }
      // The next argument is taken whatever it looks like, so "--rate -5" works, and "--rate
      // --investment" makes "--investment" the value. Advancing i keeps it from being read again
      // as an argument.
      value = Args[++i];
    }
    // Catches both "--rate=" and an empty argument after "--rate".
    if (value->empty()) {
      UsageError(Run, Quoted(option) + " needs a value");
      return false;
    }
    Given.Options.emplace_back(name, *value);
  }
  return true;
}

}  // namespace

bool ReadFormArgs(CommandRun& Run, std::span<const std::string_view> Args,
                  std::span<const CommandOption> Known, bool TakesWords, std::string_view Usage,
                  GivenArgs& Given) {
  if (!ReadArgs(Run, Args, Known, TakesWords, Given)) return false;
  // Help is looked at only once all arguments have been read, so an unknown option beside it is
  // reported instead. It also returns false, to stop the command, but leaves the exit code alone.
  if (HasOption(Given, "help")) {
    Run.Output.Out = "Usage:\n" + std::string(Usage);
    return false;
  }
  if (HasOption(Given, "months") && HasOption(Given, "years")) {
    UsageError(Run, "give --months or --years, not both");
    return false;
  }
  return true;
}

bool OneOfFourMissing(CommandRun& Run, std::string_view FourNames,
                      std::span<const std::string_view> Missing) {
  // The one missing value is the one to solve for. None missing leaves nothing to solve, and two
  // or more leave too little to solve from; each gets its own message.
  if (Missing.size() == 1) return true;
  const std::string three = "give three of " + std::string(FourNames);
  UsageError(Run, Missing.empty() ? three + ", not all four: the fourth is solved"
                                  : three + ": " + NameList(Missing) + " are missing");
  return false;
}

bool HasOption(const GivenArgs& Given, std::string_view Name) {
  return OptionValue(Given, Name).has_value();
}

std::optional<std::string_view> OptionValue(const GivenArgs& Given, std::string_view Name) {
  for (const auto& [name, value] : Given.Options) {
    if (name == Name) return value;
  }
  return std::nullopt;
}

std::string_view TermOption(const GivenArgs& Given) {
  // Months is the answer when neither was given.
  return HasOption(Given, "years") ? "years" : "months";
}

void UsageError(CommandRun& Run, std::string_view Problem) {
  Run.Output.ExitCode = 2;
  // Drops output already written, so a failed command leaves only its message.
  Run.Output.Out.clear();
  Run.Output.Err += "zentavo " + std::string(Run.Name) + ": " + std::string(Problem) +
                    "; try 'zentavo " + std::string(Run.Name) + " --help'\n";
}

void BoxError(CommandRun& Run, const TextBlock& Box) {
  std::string words;
  // Lines 1 and 2 are the frame's titles; the body follows.
  for (std::size_t i = 2; i < Box.size(); ++i) {
    const std::string_view line = TrimBlanks(Box[i]);
    if (line.empty()) continue;
    // Joins the box's lines into one sentence: "The Discount Rate must be greater" and "than -100
    // %." become a single line of text.
    if (!words.empty()) words += ' ';
    words += line;
  }
  Run.Output.ExitCode = 1;
  Run.Output.Out.clear();
  Run.Output.Err += "zentavo " + std::string(Run.Name) + ": " + words + "\n";
}

bool ReadFieldValue(CommandRun& Run, std::string_view What, std::string_view Typed,
                    const NumberFieldRules& Rules, bool IsReal, TypedNumber& Read) {
  // Read is overwritten even when the text is refused, so callers use it only after a true return.
  Read = ReadTypedNumber(Rules, IsReal, Typed);
  const std::string value = std::string(What) + " " + Quoted(Typed) + ": ";
  switch (Read.Taken) {
    case CharacterTaken::Typed:
      return true;
    case CharacterTaken::NotAccepted:
      UsageError(Run, value + "the field takes " + TakenCharacters(Rules) + ", not " +
                          RefusedCharacter(Typed, Read.RefusedAt));
      return false;
    case CharacterTaken::Repeated:
      UsageError(Run, value + "the field takes one " + Quoted(Typed.substr(Read.RefusedAt, 1)));
      return false;
    case CharacterTaken::Full:
      // The commas the field inserts take up its width too, so a number can be refused with fewer
      // typed characters than the limit.
      UsageError(Run, value + "longer than the field's " + std::to_string(Rules.typeLimit) +
                          " characters" + (Rules.commas ? ", its commas counted" : ""));
      return false;
  }
  return false;
}

std::string_view LabelName(std::string_view Label) {
  // Without a colon, find returns npos and substr keeps the whole label.
  return TrimBlanks(Label.substr(0, Label.find(':')));
}

void WriteFormLine(CommandRun& Run, std::string_view Label, std::string_view Text) {
  // The column padding is dropped on both sides: the form's term label with the text "3" becomes
  // "Term: 3". An empty text still gets its line.
  Run.Output.Out += std::string(LabelName(Label)) + ": " + std::string(TrimBlanks(Text)) + "\n";
}

std::string NameList(std::span<const std::string_view> Names) {
  std::string list;
  for (std::size_t i = 0; i < Names.size(); ++i) {
    // Gives "a", "a and b" or "a, b and c"; no names give an empty string.
    if (i > 0) list += i + 1 == Names.size() ? " and " : ", ";
    list += Names[i];
  }
  return list;
}
