// What the subcommands share: their options read from the command line, a value read
// as the form's field reads the same typed text, and the lines they write.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommands.h"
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
bool ReadFormArgs(CommandRun& Run, std::span<const std::string_view> Args,
                  std::span<const CommandOption> Known, bool TakesWords, std::string_view Usage,
                  GivenArgs& Given);

// True when exactly one of the four values of a form is missing, the one solved;
// otherwise the usage error names the four (FourNames) and what is missing.
bool OneOfFourMissing(CommandRun& Run, std::string_view FourNames,
                      std::span<const std::string_view> Missing);

bool HasOption(const GivenArgs& Given, std::string_view Name);
std::optional<std::string_view> OptionValue(const GivenArgs& Given, std::string_view Name);
// The option that gives a form's term, without its dashes: "years" when given, else
// "months".
std::string_view TermOption(const GivenArgs& Given);

// Exit 2: one line naming the problem, then where to look.
void UsageError(CommandRun& Run, std::string_view Problem);
// Exit 1: the words of the box the form would show, on one line.
void BoxError(CommandRun& Run, const TextBlock& Box);

// The text What (an option's value, or a word) typed into a field under Rules and the
// field left; false, with the usage error written, when the field would refuse one of
// its characters.
bool ReadFieldValue(CommandRun& Run, std::string_view What, std::string_view Typed,
                    const NumberFieldRules& Rules, bool IsReal, TypedNumber& Read);

// A form line's label up to its colon, without the blanks around it.
std::string_view LabelName(std::string_view Label);
// "Label: text", the label's name and the text without the blanks around it, and a
// line end.
void WriteFormLine(CommandRun& Run, std::string_view Label, std::string_view Text);

// "--a, --b and --c".
std::string NameList(std::span<const std::string_view> Names);
