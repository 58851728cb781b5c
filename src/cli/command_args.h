// What the subcommands share: their options read from the command line or from a row
// of --input, and a value read as the form's field reads the same typed text.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/answer.h"
#include "input/number_field.h"

// An option of a subcommand: --Name VALUE (or --Name=VALUE), or a flag.
struct CommandOption {
  std::string_view Name;    // without the two dashes
  bool TakesValue = true;   // else a flag
  bool InRows = true;       // a value of the calculation, which a column of --input may give
  bool MayBeEmpty = false;  // a name, which "" leaves empty
  char Short = '\0';        // the letter of its one-dash form, if it has one
};

// The options given, in order, and the other words (numbers may start with "-").
struct GivenArgs {
  std::vector<std::pair<std::string_view, std::string_view>> Options;
  std::vector<std::string_view> Words;
};

// Reads the arguments against the options into Given; the problem, for the usage
// error, for an unknown option, one without its value or given twice, or words where
// none are taken; empty when they are read.
std::string ReadArgs(std::span<const std::string_view> args, std::span<const CommandOption> known,
                     bool takesWords, GivenArgs& given);

const CommandOption* FindOption(std::span<const CommandOption> known, std::string_view name);
bool HasOption(const GivenArgs& given, std::string_view name);
std::optional<std::string_view> OptionValue(const GivenArgs& given, std::string_view name);
// The option that gives a form's term, without its dashes: "years" when given, else
// "months".
std::string_view TermOption(const GivenArgs& given);

// "a, b and c", or with last "or": "a, b or c".
std::string NameList(std::span<const std::string_view> names, std::string_view last = "and");

// False, with the use refused, when both --months and --years are given.
bool OneTermOption(Answer& answer, const GivenArgs& given);

// The option's name with its two dashes before it.
std::string Dashed(std::string_view name);

// True when exactly one of the four values of a form is missing, the one solved;
// otherwise the use is refused, naming the four (fourNames) and what is missing.
bool OneOfFourMissing(Answer& answer, std::string_view fourNames,
                      std::span<const std::string_view> missing);

// The text typed into a field under rules (with the thousands commas the field shows,
// or without) and the field left; false, with the use refused naming what and the
// value, when the field would refuse it. Without withText, read has no text.
bool ReadFieldValue(Answer& answer, std::string_view what, std::string_view typed,
                    const NumberFieldRules& rules, bool isReal, TypedNumber& read,
                    bool withText = true);

// A value read from what was typed, for the machine formats: its decimals as typed, at
// least the two of cents.
Amount TypedAmount(double value, std::string_view typed);
