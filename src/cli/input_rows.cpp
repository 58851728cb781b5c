/*
 * Answers one calculation for each row of a CSV file or of standard input. RunInputRows checks the
 * header against the calculator's options, then adds each row's fields to the command line's
 * arguments, has the calculator answer them and writes the answer before the next row is read.
 * Problems found before the rows end the run with nothing calculated; a row that fails only marks
 * the exit status, and the next one follows.
 */
#include "cli/input_rows.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli/csv_input.h"
#include "cli/shown_value.h"

namespace {

// The column of the cash flows, which the command line gives as words.
constexpr std::string_view kFlowsColumn = "flows";

struct CloseFile {
  void operator()(std::FILE* file) const {
    // Standard input was not opened here, so it is left open.
    if (file != stdin) std::fclose(file);
  }
};

// A line on standard error that is not a usage error: the problem and its status.
void Fail(CommandRun& run, std::string_view problem, int exitCode) {
  run.Output.Err += "zentavo " + std::string(run.Name) + ": " + std::string(problem) + "\n";
  run.Output.ExitCode = exitCode;
}

// The options a column may name, for the message that one names none.
std::string ColumnNames(const Calculator& calculator, std::span<const CommandOption> options) {
  std::vector<std::string_view> names;
  for (const CommandOption& option : options) {
    if (option.InRows) names.push_back(option.Name);
  }
  if (calculator.TakesWords) names.push_back(kFlowsColumn);
  return NameList(names, "and");
}

// The problem with the header's columns, or nothing.
std::string HeaderProblem(const Calculator& calculator, std::span<const CommandOption> options,
                          const GivenArgs& given, const std::vector<std::string>& columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string& column = columns[i];
    const std::string named = "--input's column " + QuotedValue(column);
    const bool flows = calculator.TakesWords && column == kFlowsColumn;
    const CommandOption* option = FindOption(options, column);
    if (!flows && (option == nullptr || !option->InRows)) {
      return named + " is none of the values of zentavo " + std::string(calculator.Name) + " (" +
             ColumnNames(calculator, options) + ")";
    }
    // Each row starts from the command line's arguments, so a column for one of them would give it
    // twice: loan --rate 6 with a rate column is refused.
    if (flows ? !given.Words.empty() : HasOption(given, column)) {
      return named + " is given on the command line too";
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (columns[j] == column) return named + " stands twice in the header";
    }
  }
  return {};
}

// The words of the flows' field, separated by blanks.
void AddWords(std::string_view field, std::vector<std::string_view>& words) {
  std::size_t at = 0;
  while (at < field.size()) {
    const std::size_t start = field.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    // After the last word find_first_of gives npos, the largest size, and min turns it into the
    // field's end: "400 -50" gives "400" and "-50".
    const std::size_t end = std::min(field.find_first_of(" \t", start), field.size());
    words.push_back(field.substr(start, end - start));
    at = end;
  }
}

}  // namespace

void RunInputRows(CommandRun& run, const Calculator& calculator,
                  std::span<const CommandOption> options, const GivenArgs& given,
                  std::string_view path, const OutputShape& shape) {
  const std::string file(path);
  const std::string shownPath = QuotedValue(path);
  errno = 0;
  const std::unique_ptr<std::FILE, CloseFile> stream(path == "-" ? stdin
                                                                 : std::fopen(file.c_str(), "r"));
  if (!stream) {
    Fail(run, "cannot read " + shownPath + ": " + std::strerror(errno), 2);
    return;
  }
  const auto source = std::make_unique<CsvSource>();
  source->File = stream.get();
  std::vector<std::string> columns;
  std::string problem;
  const CsvRead header = ReadCsvRecord(*source, columns, problem);
  if (header != CsvRead::Record) {
    if (source->Failed) problem = std::strerror(errno);
    Fail(run, "--input " + shownPath + ": " + (problem.empty() ? "no header row" : problem), 2);
    return;
  }
  if (const std::string wrong = HeaderProblem(calculator, options, given, columns);
      !wrong.empty()) {
    WriteUsageError(run, wrong);
    return;
  }

  // The option each column gives, or none for the flows.
  std::vector<std::string_view> columnOptions;
  for (const std::string& column : columns) {
    const bool flows = calculator.TakesWords && column == kFlowsColumn;
    // FindOption cannot return null here, because HeaderProblem has refused every column that
    // names no option.
    columnOptions.push_back(flows ? std::string_view() : FindOption(options, column)->Name);
  }

  // The command line's options alone give the keys every row's answer has.
  Answer keys;
  // The answer's status is not looked at: without the columns' values the calculation is usually
  // incomplete, and only its keys are wanted.
  calculator.Calculate({calculator.Name, given, shape.Format}, keys);
  if (shape.Format == OutputFormat::Csv || shape.Format == OutputFormat::Tsv) {
    run.Output.Out += HeaderOf(keys, shape, true);
  }
  bool failed = false;
  std::vector<std::string> fields;
  GivenArgs rowGiven;
  for (;;) {
    const long row = source->Line;
    const CsvRead read = ReadCsvRecord(*source, fields, problem);
    if (read == CsvRead::End) break;
    // The reader stopped inside a record, so where the next one starts is unknown and the run
    // ends; answers already written stand.
    if (read == CsvRead::Malformed) {
      problem.insert(0, "--input " + shownPath + ": ");
      Fail(run, problem, 1);
      return;
    }
    Answer answer;
    if (fields.size() != columns.size()) {
      // A row that is never calculated still takes the common keys, so its output has the columns
      // of the others.
      answer.Record.Fields = keys.Record.Fields;
      RefuseUse(answer, std::to_string(fields.size()) + " fields where the header has " +
                            std::to_string(columns.size()));
    } else {
      // The copy drops the previous row's values. What is added below are views into fields, which
      // the next ReadCsvRecord overwrites, so the row must be calculated before that.
      rowGiven = given;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        // An empty field counts as an option not given, so rows may solve different values: a loan
        // row with payment empty solves the payment, one with rate empty the rate.
        if (fields[i].empty()) continue;
        if (columnOptions[i].empty()) {
          AddWords(fields[i], rowGiven.Words);
        } else {
          rowGiven.Options.emplace_back(columnOptions[i], fields[i]);
        }
      }
      calculator.Calculate({calculator.Name, rowGiven, shape.Format}, answer);
    }
    failed = failed || answer.Status != AnswerStatus::Ok;
    WriteAnswer(run, std::move(answer), shape, row);
    // FlushRun has already set the reason and exit status, which the lines after the loop would
    // overwrite.
    if (!FlushRun(run, false)) return;
  }
  // ReadCsvRecord returns End for a read error too, so a file cut short is told from a finished
  // one only here.
  if (source->Failed) {
    Fail(run, "cannot read " + shownPath + ": " + std::strerror(errno), 1);
    return;
  }
  run.Output.ExitCode = failed ? 1 : 0;
}
