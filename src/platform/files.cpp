#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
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

// The entry of directory (a path ending in a slash, or empty for the current directory)
// that name stands for, as FindNameIgnoringCase finds it; with foldersOnly only a
// directory, or a link to one, counts.
std::string FindEntryIgnoringCase(const std::string& directory, std::string_view name,
                                  bool foldersOnly) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return {};
  const auto counts = [dir, foldersOnly](const char* entry) {
    struct stat info {};
    return !foldersOnly || (::fstatat(::dirfd(dir), entry, &info, 0) == 0 && S_ISDIR(info.st_mode));
  };
  std::string found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (!SameIgnoringCase(entryName, name) || !counts(entry->d_name)) continue;
    if (entryName == name) {
      found = entryName;
      break;
    }
    if (found.empty() || entryName < found) found = entryName;
  }
  ::closedir(dir);
  return found;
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

// Whether the kernel's protected-links rule lets a link be followed out of its folder:
// the link is this user's or the folder owner's, or the folder is not both sticky and
// writable by all (where anyone could have planted it).
bool MayFollowLink(const struct stat& link, const struct stat& folder) {
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return link.st_uid == ::geteuid() || (folder.st_mode & kShared) != kShared ||
         link.st_uid == folder.st_uid;
}

// Follows the symbolic links that path names until it names something else, or
// nothing: a link is written through to its target. final gets what path then names,
// or nothing. Each link is read through a descriptor of its own, opened without
// following it, and so is the final file: a link swapped in meanwhile is never
// followed. False, with errno set, when a link may not be followed, the links go round
// in a circle, or one cannot be read.
bool FollowLinks(std::string& path, std::optional<struct stat>& final) {
  constexpr int kMostLinks = 40;
  final.reset();
  for (int hop = 0; hop < kMostLinks; ++hop) {
    const std::string directory = DirectoryOf(path);
    FileHandle folder(
        ::open(directory.empty() ? "." : directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) return errno == ENOENT;  // no folder: making the file fails
    const std::string base = path.substr(directory.size());
    FileHandle entry(
        ::openat(folder.Get(), base.empty() ? "." : base.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (entry.Get() < 0) return errno == ENOENT;  // made anew there
    struct stat info {};
    if (::fstat(entry.Get(), &info) != 0) return false;
    if (!S_ISLNK(info.st_mode)) {
      final = info;
      return true;
    }
    struct stat folderInfo {};
    if (::fstat(folder.Get(), &folderInfo) != 0) return false;
    if (!MayFollowLink(info, folderInfo)) {
      errno = EACCES;
      return false;
    }
    std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlinkat(entry.Get(), "", target.data(), target.size());
    if (length < 0) return false;
    target.resize(static_cast<std::size_t>(length));
    if (!target.starts_with('/')) target.insert(0, directory);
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
  return FindEntryIgnoringCase({}, name, false);
}

std::string FindPathIgnoringCase(std::string_view path) {
  std::string found = path.starts_with('/') ? "/" : "";
  while (!path.empty()) {
    const auto slash = path.find('/');
    const bool last = slash == std::string_view::npos;
    const std::string_view part = path.substr(0, slash);
    path.remove_prefix(last ? path.size() : slash + 1);
    if (part.empty()) continue;  // the root, or a doubled slash
    std::string entry;
    if (part != "." && part != "..") entry = FindEntryIgnoringCase(found, part, !last);
    found += entry.empty() ? std::string(part) : entry;
    if (!last) found += '/';
  }
  return found;
}

bool NameInUse(std::string_view path) {
  if (path.empty()) return false;
  const std::string found = FindPathIgnoringCase(path);
  struct stat info {};
  if (::lstat(found.c_str(), &info) != 0) return false;
  return ::stat(found.c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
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
  std::optional<struct stat> old;
  if (!FollowLinks(target, old)) return DosErrorFromErrno(errno, IoOperation::Open, target);
  if (old) {
    // Only a regular file is replaced: never a directory, a device or a pipe.
    if (!S_ISREG(old->st_mode)) return DosError::AccessDenied;
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) != 0)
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
  if (old) ::fchmod(temp.Get(), old->st_mode & 07777);
  if (::fsync(temp.Get()) != 0 && errno != EINVAL) return fail(errno, IoOperation::Write);
  if (temp.Close() != 0) return fail(errno, IoOperation::Close);
  if (::rename(tempName.c_str(), target.c_str()) != 0) return fail(errno, IoOperation::Write);
  SyncDirectory(DirectoryOf(target));
  return 0;
}
