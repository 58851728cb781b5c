// How an answer goes out in each format, and the run's output written as it grows.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_run.h"

namespace {

// Text is gathered up to 64 KiB before it is written, so a long run makes few write calls.
constexpr std::size_t kFlushSize = 1 << 16;

std::string_view StatusWord(AnswerStatus status) {
  switch (status) {
    case AnswerStatus::Ok:
      return "ok";
    case AnswerStatus::Overflow:
      return "overflow";
    default:
      return "refused";
  }
}

// How an answer went, after its keys.
constexpr std::array<std::string_view, 4> kStatusKeys = {"status", "message", "notes", "warnings"};

// How the answer went, the values under kStatusKeys; its texts move out of it.
std::array<AnswerValue, 4> StatusValues(Answer& answer) {
  // The order has to match kStatusKeys, whose names HeaderOf prints above these values. An empty
  // message becomes null, while empty notes or warnings stay empty lists, [] in JSON.
  return {std::string(StatusWord(answer.Status)),
          answer.Message.empty() ? AnswerValue{} : std::move(answer.Message),
          std::move(answer.Notes), std::move(answer.Warnings)};
}

// The answer's keys with its row before them and how it went after them; its values
// move into the record.
AnswerRecord FullRecord(Answer&& answer, long row) {
  AnswerRecord record;
  // The 5 covers the row number and the four status fields.
  record.Fields.reserve(answer.Record.Fields.size() + 5);
  if (row > 0) {
    AnswerField& number = record.Fields.emplace_back();
    number.Key = "row";
    number.Value.emplace<std::int64_t>(row);
  }
  std::move(answer.Record.Fields.begin(), answer.Record.Fields.end(),
            std::back_inserter(record.Fields));
  record.Tables = std::move(answer.Record.Tables);
  std::array<AnswerValue, 4> status = StatusValues(answer);
  for (std::size_t i = 0; i < status.size(); ++i)
    record.Fields.push_back({kStatusKeys[i], std::move(status[i])});
  return record;
}

// The same as one delimited row, written straight from the answer.
void AppendAnswerRow(std::string& out, Answer&& answer, long row, OutputFormat format) {
  // The first field written, whichever it is, goes without a separator: the row number in a batch,
  // otherwise the record's first field.
  bool first = true;
  if (row > 0) {
    AppendDelimitedValue(out, std::int64_t{row}, format, first);
    first = false;
  }
  for (const AnswerField& field : answer.Record.Fields) {
    AppendDelimitedValue(out, field.Value, format, first);
    first = false;
  }
  for (const AnswerValue& value : StatusValues(answer)) {
    AppendDelimitedValue(out, value, format, first);
    first = false;
  }
  out += '\n';
}

const AnswerTable* ScheduleTable(const AnswerRecord& record, bool totals) {
  const std::string_view key = totals ? kYearsTable : kPaymentsTable;
  for (const AnswerTable& table : record.Tables) {
    if (table.Key == key) return &table;
  }
  return nullptr;
}

// The schedule's rows, each after the row number when there is one; a loan without a
// schedule (refused) is one row of its number alone.
void WriteScheduleRows(CommandRun& run, const AnswerRecord& record, OutputFormat format, long row,
                       bool totals) {
  // A null table means the calculation left no schedule of the wanted kind.
  const AnswerTable* table = ScheduleTable(record, totals);
  if (table == nullptr) {
    if (row == 0) return;
    // One cell for the number and a null for each schedule column keep this line as wide as the
    // header.
    std::vector<AnswerValue> values(1 + (totals ? kYearColumns.size() : kPaymentColumns.size()),
                                    std::monostate{});
    values[0] = std::int64_t{row};
    AppendDelimitedRow(run.Output.Out, values, format);
    return;
  }
  for (const std::vector<AnswerValue>& cells : table->Rows) {
    if (row > 0) {
      AppendNumberedRow(run.Output.Out, row, cells, format);
    } else {
      AppendDelimitedRow(run.Output.Out, cells, format);
    }
    // Writing out between rows keeps a long schedule from piling up whole in memory.
    if (run.Output.Out.size() > kFlushSize) FlushRun(run, false);
  }
}

// The text is dropped even when the write fails, so no part of it goes out twice.
bool WriteAll(std::FILE* stream, std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  text.clear();
  return written;
}

}  // namespace

// Writes the gathered text and returns false once standard output has failed. Without an OutStream
// nothing is written and the text stays in run.Output. A call that is not final writes a buffer
// only when it has passed kFlushSize; a final one writes both buffers and flushes both streams.
bool FlushRun(CommandRun& run, bool final) {
  if (run.OutStream == nullptr || run.WriteFailed) return !run.WriteFailed;
  if (final || run.Output.Err.size() > kFlushSize) WriteAll(run.ErrStream, run.Output.Err);
  if (!final && run.Output.Out.size() <= kFlushSize) return true;
  // Cleared so that an errno left by an earlier call is not reported as the reason; if it is still
  // 0 after a failure, the message says "write error".
  errno = 0;
  // stdio may hold the text in its own buffer, so a full disk can show up as late as the fflush.
  // The final call has to check that too.
  if (WriteAll(run.OutStream, run.Output.Out) && (!final || std::fflush(run.OutStream) == 0)) {
    if (final) std::fflush(run.ErrStream);
    return true;
  }
  const int error = errno;
  // Later calls return at the top because of this flag, so the failure is reported once.
  run.WriteFailed = true;
  run.Output.ExitCode = 1;
  std::string reason = "zentavo: cannot write to standard output: ";
  reason += error != 0 ? std::strerror(error) : "write error";
  reason += "\n";
  // Messages still waiting go out before the reason, which keeps them in the order they arose.
  WriteAll(run.ErrStream, run.Output.Err);
  WriteAll(run.ErrStream, reason);
  std::fflush(run.ErrStream);
  return false;
}

void WriteUsageError(CommandRun& run, std::string_view problem) {
  const std::string name(run.Name);
  run.Output.ExitCode = 2;
  // Drops output not yet written; what an earlier flush has sent stays sent.
  run.Output.Out.clear();
  run.Output.Err +=
      "zentavo " + name + ": " + std::string(problem) + "; try 'zentavo " + name + " --help'\n";
}

void WriteAnswer(CommandRun& run, Answer&& answer, const OutputShape& shape, long row) {
  const OutputFormat format = shape.Format;
  // A bad use in a single calculation ends here with the hint to --help and no answer in any
  // format. In a batch, where row is above 0, it is written like other refusals.
  if (row == 0 && answer.ExitCode == 2) {
    WriteUsageError(run, answer.Message);
    return;
  }
  // Most rows have nothing to say on standard error.
  const bool says = answer.Status != AnswerStatus::Ok || !answer.Warnings.empty();
  // For row 3 of npv this gives "zentavo npv: row 3: ", and without a row "zentavo npv: ".
  const std::string prefix = !says ? std::string()
                                   : "zentavo " + std::string(run.Name) + ": " +
                                         (row > 0 ? "row " + std::to_string(row) + ": " : "");
  // Message and warnings have to be used before the switch below, because its JSON and delimited
  // branches may move them out of the answer.
  if (answer.Status != AnswerStatus::Ok) run.Output.Err += prefix + answer.Message + "\n";
  for (const std::string& warning : answer.Warnings) {
    run.Output.Err += prefix;
    run.Output.Err += "warning: ";
    run.Output.Err += warning;
    run.Output.Err += '\n';
  }
  // A batch row leaves the run's exit code as it is.
  if (row == 0) run.Output.ExitCode = answer.ExitCode;
  switch (format) {
    case OutputFormat::Text:
      if (row > 0) {
        // A blank line parts the rows' blocks, with none before the first.
        if (run.AnswersWritten > 0) run.Output.Out += '\n';
        run.Output.Out += "Row: " + std::to_string(row) + "\n";
        // An overflow still has its form text and gets no status lines here; a refusal's text was
        // cleared, so these lines stand in for it.
        if (answer.Status == AnswerStatus::Refused) {
          run.Output.Out += "Status: refused\nMessage: " + answer.Message + "\n";
        }
      }
      run.Output.Out += answer.Text;
      break;
    case OutputFormat::Json:
      // Batch rows go out as one line each, which makes the output JSON Lines; a single answer is
      // indented.
      run.Output.Out += JsonText(FullRecord(std::move(answer), row), row > 0);
      break;
    case OutputFormat::Csv:
    case OutputFormat::Tsv:
      // Schedule rows have no status columns, so a refusal's message appears on standard error
      // alone.
      if (shape.Schedule) {
        WriteScheduleRows(run, answer.Record, format, row, shape.Totals);
      } else {
        AppendAnswerRow(run.Output.Out, std::move(answer), row, format);
      }
      break;
  }
  ++run.AnswersWritten;
}

// The names must follow the same order as the cells of AppendAnswerRow and WriteScheduleRows; a
// column added there needs its name here.
std::string HeaderOf(const Answer& answer, const OutputShape& shape, bool withRow) {
  std::vector<std::string_view> names;
  if (withRow) names.emplace_back("row");
  if (shape.Schedule) {
    if (shape.Totals) {
      names.insert(names.end(), kYearColumns.begin(), kYearColumns.end());
    } else {
      names.insert(names.end(), kPaymentColumns.begin(), kPaymentColumns.end());
    }
  } else {
    for (const AnswerField& field : answer.Record.Fields)
      names.push_back(field.Key);
    names.insert(names.end(), kStatusKeys.begin(), kStatusKeys.end());
  }
  return DelimitedHeader(names, shape.Format);
}
