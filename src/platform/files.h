// Files named as on the PC, where upper and lower case are the same: "Zentavo2.DAT",
// "zentavo2.dat" and "ZENTAVO2.DAT" name one file, and "OUT/R.TXT" the file r.txt in the
// folder out.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The entry of the current directory that name stands for, whatever the case of its
// letters: name itself when an entry of exactly that name is there, otherwise the first
// match in byte order; empty when nothing matches.
std::string FindNameIgnoringCase(std::string_view name);

// The path that path stands for, part by part from the current directory (or from the
// root for an absolute path), each part matched as FindNameIgnoringCase matches a name;
// a part before a slash matches folders only. In a sticky folder, where anyone may make
// a name, only the entries of this user and of the folder's owner are matched: another
// user's entry shadows nothing, and the name stays as given. A part that matches
// nothing, and every part after it, stays as given, so "OUT/R.TXT" is "out/R.TXT" when
// only the folder "out" is there. "." and ".." stay as they are.
std::string FindPathIgnoringCase(std::string_view path);

// True when path, found as FindPathIgnoringCase finds it, names anything but a
// directory: a file, readable or not, a device, a pipe, or a link, even one to nothing.
// Links are followed only where the kernel's protected-links rule would follow them
// (see ReplaceFile); a path that leads nowhere that could be written (a missing folder,
// a link that is not followed, a name that is another user's in a sticky folder) is not
// in use. Nothing is opened, so nothing waits. What was found is kept, folders and the
// file held open, for OpenOutputFile of the same path.
bool NameInUse(std::string_view path);

// Opens path for writing a report and puts the descriptor in fd. After NameInUse of the
// same path, what it found is opened, and only while it is still there: a file that
// was there must be that same file (not one or a link put in its place), a free name
// must still be free; otherwise what is there is left alone with 5. Any other path is
// found now. A new file is created under its name as given, mode 0666 less the umask;
// only a regular file, emptied, or a character device that is not a terminal takes
// the report. Returns 0, or the DOS result code of the failure: 3 for a missing
// folder, 5 for what may not be written (a folder, a pipe, a terminal, a link that is
// not followed, another user's name in a sticky folder).
int OpenOutputFile(std::string_view path, int& fd);

// Lets go of what NameInUse kept, so that a later open finds its path anew.
void ForgetNameInUse();

// Fills bytes from the file when it is a regular file of exactly bytes.size() bytes.
// A link is followed as ReplaceFile follows it, and what it names is opened only once
// it is known to be a regular file, so a device or a pipe is never opened. Returns 0,
// or the DOS result code of the failure: 2 when there is no such file, 5 when it is not
// a regular file or a link that is not followed, 100 when its length differs. On
// failure bytes are unchanged.
int ReadExactFile(std::string_view name, std::span<std::uint8_t> bytes);

// Makes the file hold exactly bytes; a new file is created under name as given, with
// the mode 0666 less the umask. A symbolic link is written through to its target, but
// only where the kernel's protected-links rule would follow it: in a folder that is
// sticky and writable by all, only a link of this user or of the folder's owner. The
// bytes go to a temporary file in the target's directory that is then renamed over the
// old file, so the file is always either the old one or the new one, and keeps its mode.
// Only a regular file is replaced: not one that is write protected, nor a directory, a
// device or a pipe, nor a link that takes the place of the target meanwhile. Returns 0,
// or the DOS result code of the failure, in which case the old file is as it was.
int ReplaceFile(std::string_view name, std::span<const std::uint8_t> bytes);
