/*
 * Writes an AnswerRecord as JSON or as delimited rows. Both paths pick the form of a value by
 * visiting its variant, and both round amounts through AppendAmount, so a JSON number and a CSV
 * field show the same value. The row functions rest on AppendDelimitedValue, which puts the
 * separator before a field, and they close the row themselves. No state is kept between calls; the
 * Append functions add to the caller's buffer.
 */
#include "cli/answer_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "input/amount_text.h"

namespace {

using Json = nlohmann::ordered_json;

// FormatNames spells out the same words by hand, so a new format has to be added in both places.
constexpr std::array<std::pair<std::string_view, OutputFormat>, 4> kFormats = {{
    {"text", OutputFormat::Text},
    {"json", OutputFormat::Json},
    {"csv", OutputFormat::Csv},
    {"tsv", OutputFormat::Tsv},
}};

// The amount in fixed point with its decimals after out, rounded as the forms round
// their amounts (the exact binary value to the nearest decimal), never "-0".
void AppendAmount(std::string& out, const Amount& a) {
  // The clamp keeps the count within what the cast to an 8-bit type can hold: -1 becomes 0 and 300
  // becomes 24.
  AppendFixedPoint(out, a.Value, static_cast<std::uint8_t>(std::clamp(a.Decimals, 0, 24)));
}

// Value rounded to Decimals places; 0 for a value that rounds to zero, never -0.
double RoundedAmount(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  std::string text;
  AppendAmount(text, {value, decimals});
  double rounded = 0;
  // Reading the rounded text back gives the double nearest to the decimal shown: 2.346 at 2
  // decimals becomes "2.35" and then 2.35. from_chars ignores the locale, so the point is read as
  // a point everywhere.
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

// A value of a kind a JSON document holds.
Json JsonValue(const AnswerValue& value) {
  struct Visit {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const Amount& a) const {
      // JSON has no infinity or NaN, so such an amount becomes null; a delimited row leaves its
      // field empty.
      if (!std::isfinite(a.Value)) return nullptr;
      return RoundedAmount(a.Value, a.Decimals);
    }
    Json operator()(std::int64_t whole) const { return whole; }
    Json operator()(const std::string& text) const { return text; }
    Json operator()(const std::vector<Amount>& amounts) const {
      Json list = Json::array();
      // An amount that is not finite becomes null inside the list, so the others keep their
      // positions.
      for (const Amount& a : amounts)
        list.push_back((*this)(a));
      return list;
    }
    Json operator()(const std::vector<std::string>& texts) const { return texts; }
  };
  return std::visit(Visit{}, value);
}

// A value as the text of one delimited field, before quoting, after out.
void AppendFieldText(std::string& out, const AnswerValue& value) {
  struct Visit {
    std::string& out;
    void operator()(std::monostate) const {}
    void operator()(const Amount& a) const {
      if (std::isfinite(a.Value)) AppendAmount(out, a);
    }
    void operator()(std::int64_t whole) const {
      // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
      // room.
      std::array<char, 24> digits{};
      out.append(digits.data(),
                 std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr);
    }
    void operator()(const std::string& text) const { out += text; }
    void operator()(const std::vector<Amount>& amounts) const {
      for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (i > 0) out += ' ';
        (*this)(amounts[i]);
      }
    }
    void operator()(const std::vector<std::string>& texts) const {
      for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += "; ";
        out += texts[i];
      }
    }
  };
  std::visit(Visit{out}, value);
}

// CSV quotes a field that holds a comma, a quote or a line break, its quotes doubled.
void AppendCsvField(std::string& out, std::string_view text) {
  const auto quoted = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  if (std::none_of(text.begin(), text.end(), quoted)) {
    out += text;
    return;
  }
  // The text say "a", b goes out as "say ""a"", b".
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// TSV cannot quote: a tab, a line break or a backslash in a field is escaped.
void AppendTsvField(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\\') {
      // Doubling the backslash keeps a typed backslash followed by t apart from an escaped tab.
      out += "\\\\";
    } else {
      out += c;
    }
  }
}

void AppendField(std::string& out, std::string_view text, OutputFormat format) {
  // Any format other than Csv is escaped as TSV.
  if (format == OutputFormat::Csv) {
    AppendCsvField(out, text);
  } else {
    AppendTsvField(out, text);
  }
}

}  // namespace

// The match is exact: "JSON" or an empty word gives nullopt.
std::optional<OutputFormat> FormatNamed(std::string_view name) {
  for (const auto& [word, format] : kFormats) {
    if (word == name) return format;
  }
  return std::nullopt;
}

std::string_view FormatNames() {
  return "text, json, csv or tsv";
}

std::string JsonText(const AnswerRecord& record, bool oneLine) {
  // An ordered object keeps its keys as they were inserted, which is the record's order. A key
  // used twice would leave one entry with the later value, so table keys must differ from field
  // keys.
  Json object = Json::object();
  for (const AnswerField& field : record.Fields)
    object[field.Key] = JsonValue(field.Value);
  for (const AnswerTable& table : record.Tables) {
    Json rows = Json::array();
    for (const std::vector<AnswerValue>& values : table.Rows) {
      Json row = Json::object();
      // The shorter of the two lists ends the row, so neither is read past its end.
      for (std::size_t i = 0; i < table.Columns.size() && i < values.size(); ++i) {
        row[std::string(table.Columns[i])] = JsonValue(values[i]);
      }
      rows.push_back(std::move(row));
    }
    object[std::string(table.Key)] = std::move(rows);
  }
  // An indent of -1 makes dump write a single line. Texts must be valid UTF-8, since dump throws
  // on others by default.
  return object.dump(oneLine ? -1 : 2) + "\n";
}

// Numbers and nulls need no quoting and go straight out; texts are quoted as needed.
void AppendDelimitedValue(std::string& out, const AnswerValue& value, OutputFormat format,
                          bool first) {
  if (!first) out += format == OutputFormat::Csv ? ',' : '\t';
  if (std::holds_alternative<Amount>(value) || std::holds_alternative<std::int64_t>(value) ||
      std::holds_alternative<std::monostate>(value)) {
    AppendFieldText(out, value);
    return;
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    AppendField(out, *text, format);
    return;
  }
  // A list is joined before it is quoted, so it stays one field: the CSV texts "a, b" and "c"
  // become "a, b; c" in one pair of quotes.
  std::string joined;
  AppendFieldText(joined, value);
  AppendField(out, joined, format);
}

std::string DelimitedRow(std::span<const AnswerValue> values, OutputFormat format) {
  std::string row;
  AppendDelimitedRow(row, values, format);
  return row;
}

void AppendDelimitedRow(std::string& out, std::span<const AnswerValue> values,
                        OutputFormat format) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    AppendDelimitedValue(out, values[i], format, i == 0);
  }
  out += '\n';
}

// Tables are not written here: a delimited row has room for the fields alone.
void AppendDelimitedRow(std::string& out, const AnswerRecord& record, OutputFormat format) {
  for (std::size_t i = 0; i < record.Fields.size(); ++i) {
    AppendDelimitedValue(out, record.Fields[i].Value, format, i == 0);
  }
  out += '\n';
}

void AppendNumberedRow(std::string& out, std::int64_t number, std::span<const AnswerValue> values,
                       OutputFormat format) {
  // The number takes the first place, so the values after it each bring a separator.
  AppendDelimitedValue(out, AnswerValue{number}, format, true);
  for (const AnswerValue& value : values)
    AppendDelimitedValue(out, value, format, false);
  out += '\n';
}

std::string DelimitedHeader(std::span<const std::string_view> names, OutputFormat format) {
  std::string row;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) row += format == OutputFormat::Csv ? ',' : '\t';
    AppendField(row, names[i], format);
  }
  return row + "\n";
}

// The order is that of the values in AppendDelimitedRow, so a header made from these keys stands
// over the right columns.
std::vector<std::string_view> FieldKeys(const AnswerRecord& record) {
  std::vector<std::string_view> keys;
  for (const AnswerField& field : record.Fields)
    keys.push_back(field.Key);
  return keys;
}
