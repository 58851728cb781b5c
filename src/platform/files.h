// Small files in the current directory, named as on the PC, where upper and lower case
// are the same: "Zentavo2.DAT", "zentavo2.dat" and "ZENTAVO2.DAT" name one file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The entry of the current directory that name stands for, whatever the case of its
// letters: name itself when an entry of exactly that name is there, otherwise the first
// match in byte order; empty when nothing matches.
std::string FindNameIgnoringCase(std::string_view name);

// True when name is a regular file that can be opened for reading. Nothing waits: a
// pipe or a device is not a file here.
bool CanOpenForReading(std::string_view name);

// Fills bytes from the file when it is a regular file of exactly bytes.size() bytes.
// Returns 0, or the DOS result code of the failure: 2 when there is no such file, 5 when
// it is not a regular file (a pipe or a device, which is never waited on), 100 when its
// length differs. On failure bytes are unchanged.
int ReadExactFile(std::string_view name, std::span<std::uint8_t> bytes);

// Makes the file hold exactly bytes; a new file is created under name as given, with
// the mode 0666 less the umask. A symbolic link is written through to its target. The
// bytes go to a temporary file in the target's directory that is then renamed over the
// old file, so the file is always either the old one or the new one, and keeps its mode.
// Only a regular file is replaced: not one that is write protected, nor a directory, a
// device or a pipe. Returns 0, or the DOS result code of the failure, in which case the
// old file is as it was.
int ReplaceFile(std::string_view name, std::span<const std::uint8_t> bytes);
