// Checks of what a screen shows, shared by the headless harness and the fuzz check.
#pragma once

#include <string>
#include <string_view>

#include "headless/headless.h"

namespace test_kit {

// The prompt in front of the report's file name field.
inline constexpr std::string_view kFileNamePrompt = "Please Enter The Disk File Name :";

// A text on the screen that is not a number where one stands: the words "nan", "inf"
// and "infinity" in any case (as a formatted NaN or infinity shows), or exponent
// notation ("1e5", "2.5E-3"); what and on which row, empty when there is none. The
// user's own typing (after the prompts of the report's names and file name) is left
// out: any word may stand there.
std::string NotANumberOnScreen(const ScreenImage& image);

}  // namespace test_kit
