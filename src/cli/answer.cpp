/*
 * Builds an Answer step by step, or turns it into a refusal. RecordOf fixes the keys and their
 * order, SetValue fills them as they become known, and AddFormLine gathers the text format beside
 * them. The refusals go through Refuse and differ in exit status and in where the message comes
 * from.
 */
#include "cli/answer.h"

#include <utility>

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// A refusal is no answer: nothing of one found so far stays.
void Refuse(Answer& answer, int exitCode, std::string message) {
  answer.Status = AnswerStatus::Refused;
  answer.ExitCode = exitCode;
  answer.Message = std::move(message);
  // Record.Fields is left alone, so a refused answer still has its full set of columns in a
  // delimited row.
  answer.Text.clear();
  answer.Record.Tables.clear();
  answer.Notes.clear();
  answer.Warnings.clear();
}

}  // namespace

AnswerRecord RecordOf(std::string_view calculator, std::initializer_list<std::string_view> keys) {
  AnswerRecord record;
  record.Fields.reserve(keys.size() + 1);
  record.Fields.push_back({"calculator", std::string(calculator)});
  for (const std::string_view key : keys)
    record.Fields.push_back({key, std::monostate{}});
  return record;
}

// A key that RecordOf was not given is ignored, so a new key has to be listed there first.
void SetValue(Answer& answer, std::string_view key, AnswerValue value) {
  for (AnswerField& field : answer.Record.Fields) {
    if (field.Key == key) {
      field.Value = std::move(value);
      return;
    }
  }
}

void RefuseUse(Answer& answer, std::string problem) {
  Refuse(answer, 2, std::move(problem));
}

void RefuseWithBox(Answer& answer, std::string_view concern, const TextBlock& box) {
  std::string words;
  // Lines 1 and 2 are the frame's titles; the body follows.
  for (std::size_t i = 2; i < box.size(); ++i) {
    const std::string_view line = TrimBlanks(box[i]);
    if (line.empty()) continue;
    if (!words.empty()) words += ' ';
    words += line;
  }
  Refuse(answer, 1, concern.empty() ? words : std::string(concern) + ": " + words);
}

void RefuseSolve(Answer& answer, std::string message) {
  Refuse(answer, 1, std::move(message));
}

void AddFormLine(Answer& answer, std::string_view label, std::string_view text) {
  const std::string_view shown = TrimBlanks(text);
  // Without a colon find gives npos, and substr then takes the whole label.
  answer.Text += TrimBlanks(label.substr(0, label.find(':')));
  answer.Text += shown.empty() ? ":" : ": ";
  answer.Text += shown;
  answer.Text += '\n';
}
