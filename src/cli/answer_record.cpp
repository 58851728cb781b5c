#include "cli/answer_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::pair<std::string_view, OutputFormat>, 4> kFormats = {{
    {"text", OutputFormat::Text},
    {"json", OutputFormat::Json},
    {"csv", OutputFormat::Csv},
    {"tsv", OutputFormat::Tsv},
}};

// A value of a kind a JSON document holds.
Json JsonValue(const AnswerValue& value) {
  struct Visit {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const Amount& a) const {
      if (!std::isfinite(a.Value)) return nullptr;
      return RoundedAmount(a.Value, a.Decimals);
    }
    Json operator()(std::int64_t whole) const { return whole; }
    Json operator()(const std::string& text) const { return text; }
    Json operator()(const std::vector<Amount>& amounts) const {
      Json list = Json::array();
      for (const Amount& a : amounts)
        list.push_back((*this)(a));
      return list;
    }
    Json operator()(const std::vector<std::string>& texts) const { return texts; }
  };
  return std::visit(Visit{}, value);
}

// Fixed point with the amount's decimals, rounded as the forms round their amounts (the
// exact binary value to the nearest decimal), never "-0".
std::string AmountText(const Amount& a) {
  std::array<char, 400> buffer{};  // the largest double has 309 whole digits
  const int decimals = std::clamp(a.Decimals, 0, 24);
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a.Value,
                                     std::chars_format::fixed, decimals);
  std::string text(buffer.data(), written.ptr);
  if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  return text;
}

// A value as the text of one delimited field, before quoting.
std::string FieldText(const AnswerValue& value) {
  struct Visit {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const Amount& a) const {
      return std::isfinite(a.Value) ? AmountText(a) : std::string();
    }
    std::string operator()(std::int64_t whole) const { return std::to_string(whole); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const std::vector<Amount>& amounts) const {
      std::string joined;
      for (const Amount& a : amounts)
        joined += (joined.empty() ? "" : " ") + (*this)(a);
      return joined;
    }
    std::string operator()(const std::vector<std::string>& texts) const {
      std::string joined;
      for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "; ") + text;
      return joined;
    }
  };
  return std::visit(Visit{}, value);
}

// CSV quotes a field that holds a comma, a quote or a line break, its quotes doubled.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// TSV cannot quote: a tab, a line break or a backslash in a field is escaped.
std::string TsvField(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\\') {
      escaped += "\\\\";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

template <typename Text>
std::string JoinedRow(std::span<const Text> texts, OutputFormat format) {
  const bool csv = format == OutputFormat::Csv;
  std::string row;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) row += csv ? ',' : '\t';
    const std::string text(texts[i]);
    row += csv ? CsvField(text) : TsvField(text);
  }
  return row + "\n";
}

}  // namespace

std::optional<OutputFormat> FormatNamed(std::string_view name) {
  for (const auto& [word, format] : kFormats) {
    if (word == name) return format;
  }
  return std::nullopt;
}

std::string_view FormatNames() {
  return "text, json, csv or tsv";
}

double RoundedAmount(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const std::string text = AmountText({value, decimals});
  double rounded = 0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

std::string JsonText(const AnswerRecord& record, bool oneLine) {
  Json object = Json::object();
  for (const AnswerField& field : record.Fields)
    object[field.Key] = JsonValue(field.Value);
  for (const AnswerTable& table : record.Tables) {
    Json rows = Json::array();
    for (const std::vector<AnswerValue>& values : table.Rows) {
      Json row = Json::object();
      for (std::size_t i = 0; i < table.Columns.size() && i < values.size(); ++i) {
        row[std::string(table.Columns[i])] = JsonValue(values[i]);
      }
      rows.push_back(std::move(row));
    }
    object[std::string(table.Key)] = std::move(rows);
  }
  return object.dump(oneLine ? -1 : 2) + "\n";
}

std::string DelimitedRow(std::span<const AnswerValue> values, OutputFormat format) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const AnswerValue& value : values)
    texts.push_back(FieldText(value));
  return JoinedRow(std::span<const std::string>(texts), format);
}

std::string DelimitedHeader(std::span<const std::string_view> names, OutputFormat format) {
  return JoinedRow(names, format);
}

std::vector<std::string_view> FieldKeys(const AnswerRecord& record) {
  std::vector<std::string_view> keys;
  for (const AnswerField& field : record.Fields)
    keys.push_back(field.Key);
  return keys;
}

std::vector<AnswerValue> FieldValues(const AnswerRecord& record) {
  std::vector<AnswerValue> values;
  for (const AnswerField& field : record.Fields)
    values.push_back(field.Value);
  return values;
}
