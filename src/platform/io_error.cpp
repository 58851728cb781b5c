#include "platform/io_error.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kDiskReadError = 100;
constexpr int kDiskWriteError = 101;
constexpr int kWriteProtected = 150;

bool DirectoryMissing(std::string_view path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return false;
  std::error_code error;
  return !std::filesystem::is_directory(parent, error);
}

}  // namespace

int DosErrorFromErrno(int err, IoOperation op, std::string_view path) {
  switch (err) {
    case 0:
      return 0;
    case ENOENT:
      return DirectoryMissing(path) ? kPathNotFound : kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kAccessDenied;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EROFS:
      return kWriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EIO:
      return kDiskWriteError;
    case EBADF:
      return kInvalidHandle;
    default:
      break;
  }
  switch (op) {
    case IoOperation::Open:
      return kAccessDenied;
    case IoOperation::Read:
      return kDiskReadError;
    case IoOperation::Write:
    case IoOperation::Close:
      return kDiskWriteError;
  }
  return kDiskWriteError;
}
