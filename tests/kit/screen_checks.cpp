/*
 * Looks through a captured screen row by row for text a number formatter leaves behind instead of
 * plain digits. Each row first loses what follows a typing prompt, then is split into runs of
 * letters, and the first offending run ends the search with its description.
 */
#include "kit/screen_checks.h"

#include <cstddef>

#include "platform/video_memory.h"

namespace test_kit {

namespace {

// Texts after which the user's own typing shows.
constexpr std::string_view kTypedTextPrompts[] = {kFileNamePrompt, "Lending Institution's Name",
                                                  "Borrower's Name", "Purpose of the Loan",
                                                  "Dumping Data To"};

// A row with the user's typed text cut off.
std::string_view WithoutTypedText(std::string_view line) {
  for (const std::string_view prompt : kTypedTextPrompts) {
    // The prompt goes too, and later prompts are sought in what remains.
    if (const auto at = line.find(prompt); at != std::string_view::npos) line = line.substr(0, at);
  }
  return line;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string NotANumberOnScreen(const ScreenImage& image) {
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::string_view line =
        WithoutTypedText(std::string_view(image.chars)
                             .substr(static_cast<std::size_t>(row - 1) * kScreenCols, kScreenCols));
    // Both paths move i forward themselves.
    for (std::size_t i = 0; i < line.size();) {
      if (!IsAsciiLetter(line[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < line.size() && IsAsciiLetter(line[end]))
        ++end;
      std::string word;
      for (const char c : line.substr(i, end - i))
        word += Lower(c);
      // Whole runs are compared, so "Finance" passes although it contains "nan".
      if (word == "nan" || word == "inf" || word == "infinity") {
        return "\"" + std::string(line.substr(i, end - i)) + "\" on row " + std::to_string(row);
      }
      // In "2.5E-3" the run "E" follows the digit 5, next steps over the minus, and the 3 confirms
      // an exponent.
      const bool afterDigit = i > 0 && (IsAsciiDigit(line[i - 1]) || line[i - 1] == '.');
      std::size_t next = end;
      if (next < line.size() && (line[next] == '+' || line[next] == '-')) ++next;
      if (word == "e" && afterDigit && next < line.size() && IsAsciiDigit(line[next])) {
        return "exponent notation on row " + std::to_string(row);
      }
      i = end;
    }
  }
  return {};
}

}  // namespace test_kit
