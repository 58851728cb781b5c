#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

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
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() { Reset(); }
  FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Hands the descriptor over: it is no longer closed here.
  int Release() { return std::exchange(fd_, -1); }
  // Closes now and reports the result.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
};

FileHandle OpenFolder(const char* path) {
  return FileHandle(::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the kernel's protected-links rule lets a link be followed out of its folder:
// the link is this user's or the folder owner's, or the folder is not both sticky and
// writable by all (where anyone could have planted it).
bool MayFollowLink(const struct stat& link, const struct stat& folder) {
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return link.st_uid == ::geteuid() || (folder.st_mode & kShared) != kShared ||
         link.st_uid == folder.st_uid;
}

// A path cut at its slashes: the folders before the last slash (empty parts, of the
// root or of doubled slashes, left out) and what follows it, empty after a final slash.
struct PathParts {
  bool absolute = false;
  std::vector<std::string_view> folders;
  std::string_view last;
};

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  parts.absolute = path.starts_with('/');
  const auto lastSlash = path.rfind('/');
  if (lastSlash == std::string_view::npos) {
    parts.last = path;
    return parts;
  }
  parts.last = path.substr(lastSlash + 1);
  std::string_view rest = path.substr(0, lastSlash);
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (!part.empty()) parts.folders.push_back(part);
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
  }
  return parts;
}

// An entry found by following links: the folder it is in, held open, its name there,
// and what it is (never a link), or nothing when the name is free there.
struct FoundEntry {
  FileHandle folder;
  std::string name;
  std::optional<struct stat> info;
  bool throughLink = false;  // the name first looked at was a link
};

constexpr int kMostLinks = 40;

bool FollowEntry(int folder, std::string_view name, int& hops, FoundEntry& found);

// Opens what found names, without following a link, and only while it is what was
// found there; otherwise invalid, with errno set (EACCES when something else took its
// place).
FileHandle OpenFound(const FoundEntry& found, int flags) {
  FileHandle file(::openat(found.folder.Get(), found.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC));
  if (!file.Valid()) return file;
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return {};
  if (!found.info || !SameFile(info, *found.info)) {
    errno = EACCES;
    return {};
  }
  return file;
}

// The folder name of folder, links followed as FollowEntry follows them; invalid with
// errno set when it is missing (ENOENT), not a folder (ENOTDIR) or cannot be reached.
FileHandle OpenFolderAt(int folder, std::string_view name, int& hops) {
  FoundEntry found;
  if (!FollowEntry(folder, name, hops, found)) return {};
  if (!found.info || !S_ISDIR(found.info->st_mode)) {
    errno = found.info ? ENOTDIR : ENOENT;
    return {};
  }
  return OpenFound(found, O_PATH | O_DIRECTORY);
}

// The entry name of folder stands for. A link is followed to what it names, part by
// part, but only where the kernel's protected-links rule would follow it; each link
// and folder on the way is opened without following, so a link swapped in meanwhile is
// never followed. False, with errno set, when a link may not be followed (EACCES), the
// links go round in a circle (ELOOP), a folder of a link's target is missing (ENOENT)
// or something cannot be read.
bool FollowEntry(int folder, std::string_view name, int& hops, FoundEntry& found) {
  found.folder = FileHandle(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (!found.folder.Valid()) return false;
  found.name = name.empty() ? "." : std::string(name);
  found.info.reset();
  found.throughLink = false;
  for (;;) {
    const FileHandle entry(
        ::openat(found.folder.Get(), found.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry.Valid()) return errno == ENOENT;  // a free name, made anew there
    struct stat info {};
    if (::fstat(entry.Get(), &info) != 0) return false;
    if (!S_ISLNK(info.st_mode)) {
      found.info = info;
      return true;
    }
    struct stat folderInfo {};
    if (::fstat(found.folder.Get(), &folderInfo) != 0) return false;
    if (!MayFollowLink(info, folderInfo)) {
      errno = EACCES;
      return false;
    }
    if (++hops > kMostLinks) {
      errno = ELOOP;
      return false;
    }
    std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlinkat(entry.Get(), "", target.data(), target.size());
    if (length < 0) return false;
    target.resize(static_cast<std::size_t>(length));
    found.throughLink = true;
    const PathParts parts = SplitPath(target);
    FileHandle here = parts.absolute ? OpenFolder("/") : std::move(found.folder);
    for (const std::string_view part : parts.folders) {
      if (!here.Valid()) break;
      here = OpenFolderAt(here.Get(), part, hops);
    }
    if (!here.Valid()) return false;
    found.folder = std::move(here);
    found.name = parts.last.empty() ? "." : std::string(parts.last);
  }
}

// The entry of folder that part stands for, whatever the case of its letters: part
// itself when an entry of exactly that name counts, otherwise the first match in byte
// order; with foldersOnly only a folder, or a link to one, counts. With ownOnly, in a
// sticky folder only the entries of this user and of the folder's owner count: anyone
// may put a name there. othersExact tells that part itself is such an entry of
// someone else's.
struct Match {
  std::string name;  // empty when nothing counts
  bool othersExact = false;
};

Match MatchEntry(int folder, std::string_view part, bool foldersOnly, bool ownOnly) {
  Match match;
  FileHandle listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat folderInfo {};
  if (!listing.Valid() || ::fstat(listing.Get(), &folderInfo) != 0) return match;
  DIR* dir = ::fdopendir(listing.Get());
  if (dir == nullptr) return match;
  listing.Release();
  const bool shared = ownOnly && (folderInfo.st_mode & S_ISVTX) != 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (!SameIgnoringCase(entryName, part)) continue;
    struct stat info {};
    if (shared && (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                   (info.st_uid != ::geteuid() && info.st_uid != folderInfo.st_uid))) {
      if (entryName == part) match.othersExact = true;
      continue;
    }
    if (foldersOnly &&
        (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0 || !S_ISDIR(info.st_mode))) {
      continue;
    }
    if (entryName == part) {
      match.name = entryName;
      break;
    }
    if (match.name.empty() || entryName < match.name) match.name = entryName;
  }
  ::closedir(dir);
  return match;
}

// A report path resolved folder by folder from the current folder, or from the root.
struct ResolvedPath {
  int code = 0;  // the DOS code when it leads nowhere that may be written
  FoundEntry entry;
  bool named = false;   // something has the name, a link to nothing too
  std::string spelled;  // the path as found, parts that match nothing as given
};

ResolvedPath ResolveReportPath(std::string_view path) {
  ResolvedPath resolved;
  const PathParts parts = SplitPath(path);
  FileHandle here = OpenFolder(parts.absolute ? "/" : ".");
  if (!here.Valid()) resolved.code = DosErrorFromErrno(errno, IoOperation::Open);
  if (parts.absolute) resolved.spelled = "/";
  // A name of another user's that shadows nothing of this user's is not taken: the
  // part stays as given, and where that very name is theirs it cannot be used.
  const auto find = [&](std::string_view part, bool folder) {
    if (resolved.code != 0 || part == "." || part == "..") return std::string(part);
    const Match match = MatchEntry(here.Get(), part, folder, true);
    if (match.name.empty() && match.othersExact) resolved.code = DosError::AccessDenied;
    return match.name.empty() ? std::string(part) : match.name;
  };
  int hops = 0;
  for (const std::string_view part : parts.folders) {
    const std::string name = find(part, true);
    resolved.spelled += name + '/';
    if (resolved.code != 0) continue;
    here = OpenFolderAt(here.Get(), name, hops);
    if (!here.Valid()) {
      resolved.code = errno == ENOENT || errno == ENOTDIR
                          ? DosError::PathNotFound
                          : DosErrorFromErrno(errno, IoOperation::Open);
    }
  }
  if (parts.last.empty()) {  // a final slash: the folder itself
    if (resolved.code != 0) return resolved;
    if (FollowEntry(here.Get(), ".", hops, resolved.entry)) {
      resolved.named = true;
    } else {
      resolved.code = DosErrorFromErrno(errno, IoOperation::Open);
    }
    return resolved;
  }
  const std::string name = find(parts.last, false);
  resolved.spelled += name;
  if (resolved.code != 0) return resolved;
  if (!FollowEntry(here.Get(), name, hops, resolved.entry)) {
    resolved.code =
        errno == ENOENT ? DosError::PathNotFound : DosErrorFromErrno(errno, IoOperation::Open);
    return resolved;
  }
  resolved.named = resolved.entry.info || resolved.entry.throughLink;
  return resolved;
}

// What NameInUse found, kept for the open of the same path that follows the question
// it answers, so that the file written is the file asked about.
struct AskedPath {
  std::string path;
  ResolvedPath resolved;
};
std::optional<AskedPath> asked;

// Only a regular file or a character device (such as /dev/null) takes a report; a
// pipe is never opened, since that could wait for a reader.
bool TakesText(const struct stat& info) {
  return S_ISREG(info.st_mode) || S_ISCHR(info.st_mode);
}

// The entry name of the current folder stands for, links followed.
bool FollowFromHere(const std::string& name, FoundEntry& found) {
  const FileHandle here = OpenFolder(".");
  int hops = 0;
  return here.Valid() && FollowEntry(here.Get(), name, hops, found);
}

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

// Creates a temporary file beside target that no one else uses, with the usual mode
// of a new file (0666 less the umask); invalid on failure.
FileHandle CreateTemporary(const FoundEntry& target, std::string& tempName) {
  const std::string prefix = "." + target.name + "." + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = prefix;
    tempName += std::to_string(attempt);
    tempName += ".tmp";
    FileHandle file(::openat(target.folder.Get(), tempName.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.Valid() || errno != EEXIST) return file;
  }
  return {};
}

// The folder's entries made lasting, so that a renamed file survives a crash.
void SyncFolder(int folder) {
  const FileHandle listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (listing.Valid()) ::fsync(listing.Get());
}

}  // namespace

std::string FindNameIgnoringCase(std::string_view name) {
  if (name.empty()) return {};
  const FileHandle here = OpenFolder(".");
  return here.Valid() ? MatchEntry(here.Get(), name, false, false).name : std::string();
}

std::string FindPathIgnoringCase(std::string_view path) {
  return ResolveReportPath(path).spelled;
}

bool NameInUse(std::string_view path) {
  asked.reset();
  if (path.empty()) return false;
  asked = AskedPath{std::string(path), ResolveReportPath(path)};
  const ResolvedPath& resolved = asked->resolved;
  const std::optional<struct stat>& info = resolved.entry.info;
  return resolved.code == 0 && resolved.named && !(info && S_ISDIR(info->st_mode));
}

int OpenOutputFile(std::string_view path, int& fd) {
  ResolvedPath resolved =
      asked && asked->path == path ? std::move(asked->resolved) : ResolveReportPath(path);
  asked.reset();
  if (resolved.code != 0) return resolved.code;
  const FoundEntry& entry = resolved.entry;
  FileHandle file;
  if (!entry.info) {
    // Made anew, and only while the name is still free: something that has come
    // since was never asked about.
    file =
        FileHandle(::openat(entry.folder.Get(), entry.name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
    if (!file.Valid()) {
      return errno == EEXIST ? DosError::AccessDenied : DosErrorFromErrno(errno, IoOperation::Open);
    }
  } else {
    if (!TakesText(*entry.info)) return DosError::AccessDenied;
    file = OpenFound(entry, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.Valid()) return DosErrorFromErrno(errno, IoOperation::Open);
    // A terminal, the program's own or another, would have the report written over
    // its screen.
    if (::isatty(file.Get()) != 0) return DosError::AccessDenied;
    if (S_ISREG(entry.info->st_mode) && ::ftruncate(file.Get(), 0) != 0) {
      return DosErrorFromErrno(errno, IoOperation::Write);
    }
    ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
  }
  fd = file.Release();
  return 0;
}

void ForgetNameInUse() {
  asked.reset();
}

int ReadExactFile(std::string_view name, std::span<std::uint8_t> bytes) {
  const std::string path = FindNameIgnoringCase(name);
  if (path.empty()) return DosError::FileNotFound;
  FoundEntry found;
  if (!FollowFromHere(path, found)) return DosErrorFromErrno(errno, IoOperation::Open, path);
  if (!found.info) return DosError::FileNotFound;
  // Only a regular file is opened: opening a device may do something, a pipe waits.
  if (!S_ISREG(found.info->st_mode)) return DosError::AccessDenied;
  if (found.info->st_size != static_cast<off_t>(bytes.size())) return DosError::DiskReadError;
  const FileHandle file = OpenFound(found, O_RDONLY | O_NONBLOCK);
  if (!file.Valid()) return DosErrorFromErrno(errno, IoOperation::Open, path);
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
  FoundEntry found;
  if (!FollowFromHere(target, found)) return DosErrorFromErrno(errno, IoOperation::Open, target);
  const int folder = found.folder.Get();
  if (found.info) {
    // Only a regular file is replaced: never a directory, a device or a pipe.
    if (!S_ISREG(found.info->st_mode)) return DosError::AccessDenied;
    if (::faccessat(folder, found.name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) != 0)
      return DosErrorFromErrno(errno, IoOperation::Open, target);
  }

  std::string tempName;
  FileHandle temp = CreateTemporary(found, tempName);
  if (!temp.Valid()) return DosErrorFromErrno(errno, IoOperation::Open, tempName);
  const auto fail = [&tempName, folder](int err, IoOperation op) {
    const int code = DosErrorFromErrno(err, op, tempName);
    ::unlinkat(folder, tempName.c_str(), 0);
    return code;
  };
  if (!WriteAll(temp.Get(), bytes)) return fail(errno, IoOperation::Write);
  if (found.info) ::fchmod(temp.Get(), found.info->st_mode & 07777);
  if (::fsync(temp.Get()) != 0 && errno != EINVAL) return fail(errno, IoOperation::Write);
  if (temp.Close() != 0) return fail(errno, IoOperation::Close);
  if (::renameat(folder, tempName.c_str(), folder, found.name.c_str()) != 0)
    return fail(errno, IoOperation::Write);
  SyncFolder(folder);
  return 0;
}
