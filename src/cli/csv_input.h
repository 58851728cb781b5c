// CSV records read one at a time from a stream (RFC 4180: fields separated by commas,
// quoted with '"' where they hold a comma, a quote or a line break, quotes doubled
// inside; CR LF or LF line ends), so that a file of any length is read in the memory
// of one record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct CsvSource {
  std::FILE* File = nullptr;
  std::array<char, 65536> Buffer{};
  std::size_t Next = 0;  // the next byte of Buffer to read
  std::size_t End = 0;   // the bytes of Buffer read from File
  bool AtEnd = false;    // File has no more bytes
  bool Failed = false;   // reading File failed
  long Line = 1;         // the line the next record starts on
  bool Started = false;  // the first record was read (a byte order mark is dropped before it)
};

enum class CsvRead : std::uint8_t { Record, End, Malformed };

// The next record's fields into Fields (its earlier contents replaced). A line with
// nothing on it is skipped. Malformed, with Problem set, for a quote that is never
// closed or text after a closing quote; End at the end of the stream (Failed tells
// a read error from the end).
CsvRead ReadCsvRecord(CsvSource& source, std::vector<std::string>& fields, std::string& problem);
