// What solving a savings form line comes to, without the screen: the value found or
// why none is kept, and the box or the word the form shows instead, for the forms and
// the subcommands alike.
#pragma once

#include <cstdint>
#include <string_view>

#include "finance/savings_terms.h"
#include "finance/savings_variants.h"
#include "input/text_line.h"

// The word an amount too wide for its line shows in its place, blinking.
inline constexpr std::string_view kSavingsOverflow = " OVERFLOW                            ";

// What solving a line came to: found, its inputs refused (the line's "fill in" box), a
// term above 600 months or a rate above 100 (box B, the value 0), or an amount too
// wide for its field (" OVERFLOW", the amount 0).
enum class SavingsOutcome : std::uint8_t {
  Solved,
  InputsRefused,
  TermTooLong,
  RateTooHigh,
  Overflow
};

// The variant's solver of Line (1 to 4) on Values: the value found stored on its line,
// or 0 as the outcome says; refused inputs change nothing. A term solve leaves the term
// in months, refused or not.
SavingsOutcome SolveSavingsLine(const SavingsVariant& Variant, SavingsValues& Values, int Line);

// The box a solve of Line shows for Outcome; empty for Solved and Overflow.
TextBlock SavingsOutcomeBox(const SavingsVariant& Variant, SavingsOutcome Outcome, int Line);
