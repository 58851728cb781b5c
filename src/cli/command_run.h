// A subcommand's run as it goes: its name and what it writes, kept until it ends or,
// with streams given, written out as it grows, so that a run of many rows holds no
// more than a buffer's worth of its output.
#pragma once

#include <array>
#include <cstdio>
#include <string_view>

#include "cli/answer.h"
#include "cli/answer_record.h"
#include "cli/command_output.h"

struct CommandRun {
  std::string_view Name;
  CommandOutput Output;
  std::FILE* OutStream = nullptr;  // none: Output keeps everything
  std::FILE* ErrStream = nullptr;
  bool WriteFailed = false;
  long AnswersWritten = 0;
};

// How the answers of a run go out: their format, and for the loan's schedule in csv
// and tsv a row a payment, or a row a year (--totals).
struct OutputShape {
  OutputFormat Format = OutputFormat::Text;
  bool Schedule = false;
  bool Totals = false;
};

// The loan schedule's two tables in an answer, by their keys and columns: a row a
// payment, and a row a calendar year.
inline constexpr std::string_view kPaymentsTable = "payments";
inline constexpr std::array<std::string_view, 4> kPaymentColumns = {"month", "balance", "principal",
                                                                    "interest"};
inline constexpr std::string_view kYearsTable = "years";
inline constexpr std::array<std::string_view, 3> kYearColumns = {"year", "interest", "principal"};

// Writes what Output holds to the streams once it holds more than a buffer's worth, or
// all of it when final. False once a write of standard output has failed: the run
// ends then with its reason on standard error and exit status 1.
bool FlushRun(CommandRun& run, bool final);

// The usage error (exit status 2): one line naming the problem, then where to look.
void WriteUsageError(CommandRun& run, std::string_view problem);

// An answer in format: on standard output its text, JSON object or delimited row; on
// standard error its message and warnings, each on a line of its own. Row is the
// number of an --input row (0 for a single calculation), named in the messages and
// written with the answer (a text block's "Row:" line, JSON's and CSV's "row").
// The answer's values move into what is written.
void WriteAnswer(CommandRun& run, Answer&& answer, const OutputShape& shape, long row);

// The header of the delimited formats: the answer's keys, or the schedule's columns,
// after "row" for --input.
std::string HeaderOf(const Answer& answer, const OutputShape& shape, bool withRow);
