#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "platform/io_error.h"

namespace {

// Letters compare without case; other bytes as they are.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Closes the descriptor when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int Get() const { return fd_; }
  // Closes now and reports the result.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The directory part of path with its final slash; empty for a name in the current
// directory.
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows the symbolic links that path names until it names something else, or
// nothing: a link is written through to its target. False, with errno set, when
// the links go round in a circle or cannot be read.
bool FollowLinks(std::string& path) {
  constexpr int kMostLinks = 40;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;  // made anew there
    if (!S_ISLNK(info.st_mode)) return true;
    std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return false;
    target.resize(static_cast<std::size_t>(length));
    if (!target.starts_with('/')) target.insert(0, DirectoryOf(path));
    path = std::move(target);
  }
  errno = ELOOP;
  return false;
}

// Creates a temporary file in the directory of target that no one else uses, with the
// usual mode of a new file (0666 less the umask); -1 on failure.
int CreateTemporary(const std::string& target, std::string& tempName) {
  const std::string directory = DirectoryOf(target);
  const std::string prefix =
      directory + "." + target.substr(directory.size()) + "." + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = prefix;
    tempName += std::to_string(attempt);
    tempName += ".tmp";
    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The directory entry made lasting, so that the renamed file survives a crash.
void SyncDirectory(const std::string& directory) {
  const int fd =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string FindNameIgnoringCase(std::string_view name) {
  if (name.empty()) return {};
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return {};
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (entryName == name) {
      found = entryName;
      break;
    }
    if (SameIgnoringCase(entryName, name) && (found.empty() || entryName < found)) {
      found = entryName;
    }
  }
  ::closedir(dir);
  return found;
}

int ReadExactFile(std::string_view name, std::span<std::uint8_t> bytes) {
  const std::string path = FindNameIgnoringCase(name);
  if (path.empty()) return DosError::FileNotFound;
  // Without waiting: opening a pipe for reading would block until someone writes to it.
  FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return DosErrorFromErrno(errno, IoOperation::Open, path);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return DosErrorFromErrno(errno, IoOperation::Read, path);
  if (!S_ISREG(info.st_mode)) return DosError::AccessDenied;
  if (info.st_size != static_cast<off_t>(bytes.size())) return DosError::DiskReadError;
  std::string buffer(bytes.size() + 1, '\0');  // one byte more, to see a file that grew
  std::size_t got = 0;
  while (got < buffer.size()) {
    const ssize_t n = ::read(file.Get(), buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno, IoOperation::Read, path);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got != bytes.size()) return DosError::DiskReadError;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(buffer[i]);
  return 0;
}

int ReplaceFile(std::string_view name, std::span<const std::uint8_t> bytes) {
  std::string target = FindNameIgnoringCase(name);
  if (target.empty()) target = name;
  if (!FollowLinks(target)) return DosErrorFromErrno(errno, IoOperation::Open, target);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    // Only a regular file is replaced: never a directory, a device or a pipe.
    if (!S_ISREG(old.st_mode)) return DosError::AccessDenied;
    if (::access(target.c_str(), W_OK) != 0)
      return DosErrorFromErrno(errno, IoOperation::Open, target);
  }

  std::string tempName;
  FileHandle temp(CreateTemporary(target, tempName));
  if (temp.Get() < 0) return DosErrorFromErrno(errno, IoOperation::Open, tempName);
  const auto fail = [&tempName](int err, IoOperation op) {
    const int code = DosErrorFromErrno(err, op, tempName);
    ::unlink(tempName.c_str());
    return code;
  };
  if (!WriteAll(temp.Get(), bytes)) return fail(errno, IoOperation::Write);
  if (exists) ::fchmod(temp.Get(), old.st_mode & 07777);
  if (::fsync(temp.Get()) != 0 && errno != EINVAL) return fail(errno, IoOperation::Write);
  if (temp.Close() != 0) return fail(errno, IoOperation::Close);
  if (::rename(tempName.c_str(), target.c_str()) != 0) return fail(errno, IoOperation::Write);
  SyncDirectory(DirectoryOf(target));
  return 0;
}

bool CanOpenForReading(std::string_view name) {
  const std::string path(name);
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}
