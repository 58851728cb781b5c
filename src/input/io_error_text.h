// The sentence shown for the number of a failed file or device operation.
#pragma once

#include "input/text_line.h"

// Codes of DOS (2-17), of the run-time file handling (100-106), of the critical-error
// classes (150-162) and 255 for a user break; any other code is an unknown error.
TextLine IoErrorText(int Code);
