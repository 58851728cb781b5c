// An answer of a subcommand as plain keys and values, and how the machine-readable
// formats write it: one JSON object, or delimited rows of CSV (RFC 4180) or TSV. The
// text format is the forms' own lines and is not written from here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class OutputFormat : std::uint8_t { Text, Json, Csv, Tsv };

// The format of a --format word (text, json, csv, tsv).
std::optional<OutputFormat> FormatNamed(std::string_view name);
// The words, as a message lists them: "text, json, csv or tsv".
std::string_view FormatNames();

// A number rounded to Decimals places, as the form rounds it (2 for cents and rates).
struct Amount {
  double Value = 0;
  int Decimals = 2;
};

// A value: null (the form leaves the line empty), an amount, a whole number, a text,
// or a list of amounts or of texts.
using AnswerValue = std::variant<std::monostate, Amount, std::int64_t, std::string,
                                 std::vector<Amount>, std::vector<std::string>>;

// Keys and column names are the program's own texts, which outlive every record.
struct AnswerField {
  std::string_view Key;
  AnswerValue Value;
};

// Rows under one key, each with a value for every column (the schedule's payments).
struct AnswerTable {
  std::string_view Key;
  std::vector<std::string_view> Columns;
  std::vector<std::vector<AnswerValue>> Rows;
};

struct AnswerRecord {
  std::vector<AnswerField> Fields;
  std::vector<AnswerTable> Tables;
};

// The record as one JSON object: the fields in their order, then each table as an
// array of objects. OneLine writes it without line breaks (a line of JSON Lines),
// otherwise indented; a line end follows either way.
std::string JsonText(const AnswerRecord& record, bool oneLine);

// One row of CSV or TSV: texts as they are (quoted or escaped as the format needs),
// amounts with their decimals and without thousands separators, null as an empty
// field, a list of amounts separated by blanks and a list of texts by "; "; and the
// same after out, from values or from a record's fields.
std::string DelimitedRow(std::span<const AnswerValue> values, OutputFormat format);
// One value as a field of such a row after out: after the separator unless first.
void AppendDelimitedValue(std::string& out, const AnswerValue& value, OutputFormat format,
                          bool first);
void AppendDelimitedRow(std::string& out, std::span<const AnswerValue> values, OutputFormat format);
void AppendDelimitedRow(std::string& out, const AnswerRecord& record, OutputFormat format);
// The row after a first field of its number (an --input row's).
void AppendNumberedRow(std::string& out, std::int64_t number, std::span<const AnswerValue> values,
                       OutputFormat format);
// The header row of the given column names.
std::string DelimitedHeader(std::span<const std::string_view> names, OutputFormat format);

// A record's keys (its tables' are not among them).
std::vector<std::string_view> FieldKeys(const AnswerRecord& record);
