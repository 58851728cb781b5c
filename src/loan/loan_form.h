// The loan form: its key loop over the seven editable lines, and the No/Yes prompt
// that the solvers and the report ask their questions with.
#pragma once

#include <cstdint>

// The codes that end the term unit selector and the No/Yes prompt: Enter, Esc, F1 to
// F10, cursor up and cursor down. Only the code is compared, so the typed characters
// with the same codes end them too.
bool IsEndingCode(std::uint8_t Code);

// "No  Yes" at the cursor with the answer Preset highlighted; any key that is not an
// ending code flips the answer, an ending code accepts it. Esc answers No and sets
// QuitRequested; so does a QuitRequested already set. The key read stays in LastKey.
bool AskNoYes(bool Preset);

// The form's key loop until Esc, on the window already shown.
void RunLoanForm();
