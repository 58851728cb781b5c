// The one place where the system's error numbers become the DOS result codes that the
// program's I/O error texts know.
#pragma once

#include <string_view>

// The DOS result codes that the program's file operations give.
namespace DosError {
inline constexpr int FileNotFound = 2, PathNotFound = 3, TooManyOpenFiles = 4, AccessDenied = 5,
                     InvalidHandle = 6, DiskReadError = 100, DiskWriteError = 101,
                     WriteProtected = 150;
}  // namespace DosError

enum class IoOperation { Open, Read, Write, Close };

// The DOS code for errno value err after a failed operation on path: 2 file not found
// (3 when a directory of the path is missing), 3 path not found, 4 too many open files,
// 5 access denied, 6 invalid handle, 101 disk write error, 150 write-protected. Other
// failures give 5 for an open, 100 for a read and 101 for a write or a close; an err
// of 0 gives 0.
int DosErrorFromErrno(int err, IoOperation op, std::string_view path = {});
