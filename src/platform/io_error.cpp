/*
 * Turns an errno value into a DOS code in two steps: the listed values map directly, and the rest
 * fall back on the kind of operation. The path matters only for ENOENT, where a look at the file
 * system tells a missing folder (3) from a missing file (2).
 */
#include "platform/io_error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

bool DirectoryMissing(std::string_view path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return false;
  std::error_code error;
  // With an error_code, a check that fails returns false instead of throwing, and so counts as a
  // missing folder.
  return !std::filesystem::is_directory(parent, error);
}

}  // namespace

int DosErrorFromErrno(int err, IoOperation op, std::string_view path) {
  switch (err) {
    case 0:
      return 0;
    case ENOENT:
      return DirectoryMissing(path) ? DosError::PathNotFound : DosError::FileNotFound;
    case ENOTDIR:
      return DosError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return DosError::AccessDenied;
    case EMFILE:
    case ENFILE:
      return DosError::TooManyOpenFiles;
    case EROFS:
      return DosError::WriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EIO:
      return DosError::DiskWriteError;
    case EBADF:
      return DosError::InvalidHandle;
    default:
      break;
  }
  switch (op) {
    case IoOperation::Open:
      return DosError::AccessDenied;
    case IoOperation::Read:
      return DosError::DiskReadError;
    case IoOperation::Write:
    case IoOperation::Close:
      return DosError::DiskWriteError;
  }
  return DosError::DiskWriteError;
}
