// The machine formats of an answer: JSON read back by a JSON parser, CSV and TSV rows
// as their consumers split them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/answer_record.h"

namespace {

// One hand-built record of text, amounts, whole numbers, lists, an empty value and a table is
// written as JSON, CSV and TSV. The JSON is parsed again, so order, kinds and rounding are checked
// on values, while the delimited rows are compared character by character. The record is built
// anew for each use and nothing is shared between tests, but the expected keys and rows repeat its
// fields, so a field changed here must be changed there too. The words that name the formats are
// checked last.
AnswerRecord Example() {
  AnswerRecord record;
  record.Fields = {
      {"calculator", std::string("npv")},
      {"rate_percent", Amount{7.4249999, 2}},
      {"term_months", std::int64_t{60}},
      {"npv", Amount{-0.004, 2}},  // rounds to zero, never to -0
      {"flows", std::vector<Amount>{{400, 2}, {-12.5, 2}}},
      {"lender", std::string("Smith, \"Jr\"\tBank")},
      {"total_interest", std::monostate{}},
      {"final_value", Amount{HUGE_VAL, 2}},  // too large for any number: null
      {"notes", std::vector<std::string>{"one", "two"}},
  };
  // Column names pair with the cells of a row by position. As a double 1.005 lies just below its
  // decimal value, so two places give 1.00, not 1.01.
  record.Tables = {{"years", {"year", "interest"}, {{std::int64_t{2027}, Amount{1.005, 2}}}}};
  return record;
}

TEST(AnswerRecordTest, JsonKeepsTheOrderTheKindsAndTheRounding) {
  for (const bool oneLine : {true, false}) {
    const std::string text = JsonText(Example(), oneLine);
    ASSERT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\n') == text.size() - 1, oneLine) << text;
    // The ordered parser keeps the keys as written; the default one sorts them, and the order
    // could not be checked.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : json.items())
      keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"calculator", "rate_percent", "term_months", "npv",
                                              "flows", "lender", "total_interest", "final_value",
                                              "notes", "years"}));
    EXPECT_EQ(json["rate_percent"].get<double>(), 7.42);
    EXPECT_TRUE(json["term_months"].is_number_integer());
    // -0.0 equals 0.0 in a comparison, so only the sign bit tells them apart.
    EXPECT_FALSE(std::signbit(json["npv"].get<double>()));
    EXPECT_EQ(json["flows"], nlohmann::ordered_json::parse("[400.0, -12.5]"));
    EXPECT_EQ(json["lender"], "Smith, \"Jr\"\tBank");
    EXPECT_TRUE(json["total_interest"].is_null());
    EXPECT_TRUE(json["final_value"].is_null());
    EXPECT_EQ(json["years"], nlohmann::ordered_json::parse(R"([{"year": 2027, "interest": 1.0}])"));
  }
}

TEST(AnswerRecordTest, DelimitedRowsQuoteOrEscapeWhatTheirFormatNeeds) {
  const AnswerRecord record = Example();
  const std::vector<std::string_view> keys = FieldKeys(record);
  EXPECT_EQ(
      DelimitedHeader(keys, OutputFormat::Csv),
      "calculator,rate_percent,term_months,npv,flows,lender,total_interest,final_value,notes\n");
  std::string csv;
  // The table has no column here: a row holds the fields alone.
  AppendDelimitedRow(csv, record, OutputFormat::Csv);
  EXPECT_EQ(csv, "npv,7.42,60,0.00,400.00 -12.50,\"Smith, \"\"Jr\"\"\tBank\",,,one; two\n");
  // The row is added after text already in the string, which must stay.
  std::string tsv = "before\n";
  AppendDelimitedRow(tsv, record, OutputFormat::Tsv);
  EXPECT_EQ(tsv,
            "before\n"
            "npv\t7.42\t60\t0.00\t400.00 -12.50\tSmith, \"Jr\"\\tBank\t\t\tone; two\n");
  const std::vector<AnswerValue> breaks = {std::string("a\nb"), std::string("c\\d\re")};
  EXPECT_EQ(DelimitedRow(breaks, OutputFormat::Csv), "\"a\nb\",\"c\\d\re\"\n");
  EXPECT_EQ(DelimitedRow(breaks, OutputFormat::Tsv), "a\\nb\tc\\\\d\\re\n");
}

TEST(AnswerRecordTest, FormatWords) {
  EXPECT_EQ(FormatNamed("text"), OutputFormat::Text);
  EXPECT_EQ(FormatNamed("json"), OutputFormat::Json);
  EXPECT_EQ(FormatNamed("csv"), OutputFormat::Csv);
  EXPECT_EQ(FormatNamed("tsv"), OutputFormat::Tsv);
  EXPECT_EQ(FormatNamed("JSON"), std::nullopt);
  EXPECT_EQ(FormatNamed(""), std::nullopt);
}

}  // namespace
