#include "cli/csv_input.h"

#include <algorithm>
#include <cstdint>

namespace {

// The next byte, or -1 at the end of the stream.
int NextByte(CsvSource& source) {
  if (source.Next == source.End) {
    if (source.AtEnd) return -1;
    source.End = std::fread(source.Buffer.data(), 1, source.Buffer.size(), source.File);
    source.Next = 0;
    if (source.End < source.Buffer.size()) {
      source.AtEnd = true;
      source.Failed = std::ferror(source.File) != 0;
    }
    if (source.End == 0) return -1;
  }
  return static_cast<std::uint8_t>(source.Buffer[source.Next++]);
}

int PeekByte(CsvSource& source) {
  const int c = NextByte(source);
  if (c >= 0) --source.Next;
  return c;
}

// The bytes of an unquoted field after its first, up to the next comma or line end or the
// end of the buffer, at once.
void AppendPlainRun(CsvSource& source, std::string& field) {
  const char* const from = source.Buffer.data() + source.Next;
  const char* const end = source.Buffer.data() + source.End;
  const char* const to =
      std::find_if(from, end, [](char c) { return c == ',' || c == '\n' || c == '\r'; });
  field.append(from, to);
  source.Next += static_cast<std::size_t>(to - from);
}

// A UTF-8 byte order mark, which spreadsheets write before the header.
void SkipByteOrderMark(CsvSource& source) {
  if (PeekByte(source) != 0xEF) return;
  // The buffer holds the whole mark unless the stream is shorter than it.
  if (source.End - source.Next >= 3 && source.Buffer[source.Next + 1] == '\xBB' &&
      source.Buffer[source.Next + 2] == '\xBF') {
    source.Next += 3;
  }
}

}  // namespace

CsvRead ReadCsvRecord(CsvSource& source, std::vector<std::string>& fields, std::string& problem) {
  if (!source.Started) {
    source.Started = true;
    SkipByteOrderMark(source);
  }
  std::size_t count = 0;
  const auto startField = [&]() -> std::string& {
    if (fields.size() <= count) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    return field;
  };
  for (;;) {
    int c = NextByte(source);
    if (c < 0) return CsvRead::End;
    if (c == '\n' || (c == '\r' && PeekByte(source) == '\n')) {  // an empty line
      if (c == '\r') NextByte(source);
      ++source.Line;
      continue;
    }
    const long recordLine = source.Line;
    std::string* field = &startField();
    for (;;) {
      if (c == '"' && field->empty()) {
        // A quoted field runs to the quote that is not doubled.
        for (;;) {
          c = NextByte(source);
          if (c < 0) {
            problem = "a quote opened on line " + std::to_string(recordLine) + " is never closed";
            return CsvRead::Malformed;
          }
          if (c == '"') {
            if (PeekByte(source) != '"') break;
            NextByte(source);
          }
          if (c == '\n') ++source.Line;
          *field += static_cast<char>(c);
        }
        c = NextByte(source);
        if (c >= 0 && c != ',' && c != '\n' && !(c == '\r' && PeekByte(source) == '\n')) {
          problem = "line " + std::to_string(source.Line) + ": text after a closing quote";
          return CsvRead::Malformed;
        }
      } else if (c >= 0 && c != ',' && c != '\n' && !(c == '\r' && PeekByte(source) == '\n')) {
        *field += static_cast<char>(c);
        AppendPlainRun(source, *field);
        c = NextByte(source);
        continue;
      }
      if (c == ',') {
        field = &startField();
        c = NextByte(source);
        continue;
      }
      // The end of the line or of the stream ends the record.
      if (c == '\r') NextByte(source);
      if (c >= 0) ++source.Line;
      fields.resize(count);
      return CsvRead::Record;
    }
  }
}
