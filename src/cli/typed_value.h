// A value given on the command line as people type it: with the thousands commas that
// the form's field shows, or without them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/number_field.h"

// Typed without its thousands commas, when they stand where the field would put
// them (after every third digit left of the point, as in 1,234.56 or -10,000); the
// text as typed when it has none; nothing for a comma anywhere else.
std::optional<std::string> WithoutThousandsCommas(std::string_view typed);

// The largest number a field under rules takes, as it shows it ("999,999,999"); and
// with a minus sign the lowest ("-99,999,999,999").
std::string LargestFieldValue(const NumberFieldRules& rules);
std::string LowestFieldValue(const NumberFieldRules& rules);
