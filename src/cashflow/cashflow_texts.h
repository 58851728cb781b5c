// The cash-flow screens' help texts.
#pragma once

#include "input/text_line.h"

// F5 on the internal-rate-of-return and the net-present-value screens.
extern const TextBlock IrrHelpText;
extern const TextBlock NpvHelpText;
