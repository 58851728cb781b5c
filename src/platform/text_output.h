// A text output as the loan report writes it: the printer device "PRN" (one print
// job for as long as it is open) or a disk file, created or replaced. Text is kept
// until its line ends and then sent in one write; lines end with CR LF.
//
// The result works as DOS keeps it: the first failure's result code (the numbers of
// the I/O error texts) stays until TextOutputResult asks for it, and while it is
// pending further writes do nothing. A failure never stops the program.
#pragma once

#include <string_view>

// How each line of the output ends.
inline constexpr std::string_view kOutputLineEnd = "\r\n";

// Opens name for writing, replacing a file of that name: "PRN", exactly, is the
// printer; anything else names a file in the current directory or a path (never
// through a shell), opened as OpenOutputFile opens it: each part found whatever its
// case, the file that NameInUse asked about when it did, a new file under its name as
// given; a directory, a pipe and a terminal are refused with 5. An output still open
// is closed first, its result dropped. Returns 0 or the result code of the failed
// open.
int OpenTextOutput(std::string_view name);
bool TextOutputOpen();
bool TextOutputIsPrinter();

void WriteOutputText(std::string_view text);
// CR LF, and the line sent.
void WriteOutputLineEnd();
void WriteOutputLine(std::string_view text);
// Sends what is kept of an unfinished line.
void FlushTextOutput();

// The result code of the operations since the last query (0 when all succeeded);
// the query resets it.
int TextOutputResult();

// Flushes and closes: 0, or the result code of the first failure not yet asked for,
// else of the flush or the close itself (the printer job's end failing is 160).
int CloseTextOutput();

// Closes whatever is open without asking about its result, and forgets what
// NameInUse kept: the output as at start-up.
void InitTextOutput();
