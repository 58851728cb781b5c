// The loan calculator's help text.
#pragma once

#include "input/text_line.h"

// F5 on the loan form.
extern const TextBlock LoanHelpText;
