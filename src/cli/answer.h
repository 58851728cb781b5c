// One calculation's answer, whatever format writes it: the form's text, the values as
// keys, and how it went (answered, an amount too wide, refused) with its message,
// notes and warnings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/answer_record.h"
#include "input/text_line.h"

enum class AnswerStatus : std::uint8_t { Ok, Overflow, Refused };

struct Answer {
  AnswerStatus Status = AnswerStatus::Ok;
  // 0 for an answer, 1 for what the form shows in a box or an overflow, 2 for a bad
  // use of the command.
  int ExitCode = 0;
  std::string Message;  // why there is no answer, without the command's name
  std::string Text;     // the text format: the form's lines, or the report
  AnswerRecord Record;  // the keys of the calculator, null until known
  std::vector<std::string> Notes;
  std::vector<std::string> Warnings;
};

// The keys of a record, each null.
AnswerRecord RecordOf(std::string_view calculator, std::initializer_list<std::string_view> keys);

// The value under key (one of the record's keys).
void SetValue(Answer& answer, std::string_view key, AnswerValue value);

// A refusal is no answer: what was found of one is dropped (its text, schedule, notes
// and warnings), the values read stay.
// A bad use of the command (exit status 2): what was given and why it is refused.
void RefuseUse(Answer& answer, std::string problem);
// What the form shows in a box instead of a result (exit status 1): the option it
// concerns (where one does), then the box's words on one line.
void RefuseWithBox(Answer& answer, std::string_view concern, const TextBlock& box);
// A solve the form does not go on with though it shows no box (exit status 1).
void RefuseSolve(Answer& answer, std::string message);

// "Label: text", the label up to its colon and the text without the blanks around
// them; a line the form leaves empty is "Label:" alone.
void AddFormLine(Answer& answer, std::string_view label, std::string_view text);
