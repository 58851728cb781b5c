// What the subcommands share: their options read from the command line, a value read
// as the form's field reads the same typed text, and the lines they write.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_output.h"
#include "input/number_field.h"
#include "input/text_line.h"

// An option of a subcommand: --Name VALUE (or --Name=VALUE), or a flag.
struct CommandOption {
  std::string_view Name;  // without the two dashes
  bool TakesValue = true;
};

// The options given, in order, and the other words (numbers may start with "-").
struct GivenArgs {
  std::vector<std::pair<std::string_view, std::string_view>> Options;
  std::vector<std::string_view> Words;
};

// A subcommand's run as it goes: its name and what it writes.
struct CommandRun {
  std::string_view Name;
  CommandOutput Output;
};

// Reads the arguments against the options, then --help (its usage on standard output)
// and --months with --years; true when the subcommand goes on. The usage error is
// written for an unknown option, one without its value or given twice, words where
// none are taken, or both --months and --years.
bool ReadFormArgs(CommandRun& run, std::span<const std::string_view> args,
                  std::span<const CommandOption> known, bool takesWords, std::string_view usage,
                  GivenArgs& given);

// True when exactly one of the four values of a form is missing, the one solved;
// otherwise the usage error names the four (fourNames) and what is missing.
bool OneOfFourMissing(CommandRun& run, std::string_view fourNames,
                      std::span<const std::string_view> missing);

bool HasOption(const GivenArgs& given, std::string_view name);
std::optional<std::string_view> OptionValue(const GivenArgs& given, std::string_view name);
// The option that gives a form's term, without its dashes: "years" when given, else
// "months".
std::string_view TermOption(const GivenArgs& given);

// Exit 2: one line naming the problem, then where to look.
void UsageError(CommandRun& run, std::string_view problem);
// Exit 1: the words of the box the form would show, on one line.
void BoxError(CommandRun& run, const TextBlock& box);

// The text what (an option's value, or a word) typed into a field under rules and the
// field left; false, with the usage error written, when the field would refuse one of
// its characters.
bool ReadFieldValue(CommandRun& run, std::string_view what, std::string_view typed,
                    const NumberFieldRules& rules, bool isReal, TypedNumber& read);

// A form line's label up to its colon, without the blanks around it.
std::string_view LabelName(std::string_view label);
// "Label: text", the label's name and the text without the blanks around it, and a
// line end.
void WriteFormLine(CommandRun& run, std::string_view label, std::string_view text);

// "--a, --b and --c".
std::string NameList(std::span<const std::string_view> names);
