// CSV records read from a stream: quoting, line ends, empty lines, a byte order mark,
// the faults named with their line, and records that cross the reader's buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/csv_input.h"

namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Every record of Text, then "!" and the problem when one is malformed.
std::vector<std::vector<std::string>> ReadAll(std::string text,
                                              std::vector<long>* lines = nullptr) {
  const std::unique_ptr<std::FILE, CloseFile> file(fmemopen(text.data(), text.size(), "r"));
  const auto source = std::make_unique<CsvSource>();
  source->File = file.get();
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields;
  std::string problem;
  for (;;) {
    const long line = source->Line;
    const CsvRead read = ReadCsvRecord(*source, fields, problem);
    if (read == CsvRead::End) break;
    if (read == CsvRead::Malformed) {
      records.push_back({"!", problem});
      break;
    }
    records.push_back(fields);
    if (lines != nullptr) lines->push_back(line);
  }
  return records;
}

using Records = std::vector<std::vector<std::string>>;

TEST(CsvInputTest, RecordsAsTheirConsumersWroteThem) {
  struct Case {
    std::string text;
    Records records;
  };
  const Case cases[] = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},  // no line end after the last record
      {"a,,\n", {{"a", "", ""}}},
      {"\n\na\n\r\n\nb\n", {{"a"}, {"b"}}},
      {"\"1,000\",\"say \"\"hi\"\"\",\"two\nlines\"\n", {{"1,000", "say \"hi\"", "two\nlines"}}},
      {"\"\",x\n", {{"", "x"}}},
      {"\xEF\xBB\xBFpresent-value\n1\n", {{"present-value"}, {"1"}}},
      {"a\rb,c\n", {{"a\rb", "c"}}},  // a lone CR is text
      {"x\n\"open,1\n2\n", {{"x"}, {"!", "a quote opened on line 2 is never closed"}}},
      {"\"a\"b,c\n", {{"!", "line 1: text after a closing quote"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(c.text), c.records) << c.text;
  }
}

TEST(CsvInputTest, LinesCountTheLineBreaksInsideQuotes) {
  std::vector<long> lines;
  ReadAll("h\n\"a\nb\"\n\nc\n", &lines);
  EXPECT_EQ(lines, (std::vector<long>{1, 2, 4}));
}

TEST(CsvInputTest, RecordsAcrossTheBufferAreWhole) {
  std::string text;
  Records expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string n = std::to_string(i);
    text += n + ",\"q," + n + "\"\r\n";
    expected.push_back({n, "q," + n});
  }
  EXPECT_EQ(ReadAll(text), expected);
}

}  // namespace
