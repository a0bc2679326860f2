#include "platform/profile/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "platform/profile/file_faults.h"
#include "platform/profile/file_system.h"
#include "platform/profile/link_path.h"
#include "platform/profile/profile_errors.h"
#include "platform/profile/temp_file.h"
#include "platform/profile/write_lock.h"

namespace platform::profile {

namespace {

using Clock = std::chrono::steady_clock;

// What one try of a write came to: done (failed or not, the file replaced or not), or to be
// tried again, since another writer replaced or created the file meanwhile.
struct Attempt {
  bool again = false;
  bool replaced = false;
  std::error_code error;
};

Attempt Again() { return {true, false, {}}; }
Attempt Failed(std::error_code error) { return {false, false, error}; }
Attempt Unchanged() { return {}; }
Attempt Replaced() { return {false, true, {}}; }

// A read-only mark is honoured even by a user whom the system would let write anyway.
bool MarkedReadOnly(const struct stat& info) { return (info.st_mode & 0222) == 0; }

std::error_code MakeFolders(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0)
    return S_ISDIR(info.st_mode) ? std::error_code{} : std::make_error_code(std::errc::not_a_directory);
  if (folder != "/" && folder != ".") {
    if (auto error = MakeFolders(FolderOf(folder))) return error;
  }
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return LastError();
  return {};
}

// The folder must let us make files and rename them; it need not let us list it.
std::error_code CheckFolderWritable(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return LastError();
  if (MarkedReadOnly(info) || ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return std::make_error_code(std::errc::permission_denied);
  return {};
}

// The new text in place and flushed is the write; a folder entry that could not be flushed
// (or a folder we may not open to flush it) cannot undo that.
void FlushFolder(const std::string& folder) {
  if (!faults::Step()) return;
  const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) (void)::fsync(fd.Get());
}

std::error_code Discard(TempFile& temp, std::error_code error) {
  temp.fd.Reset();
  ::unlink(temp.path.c_str());
  return error;
}

// The owner first, since a change of owner clears the set-user-id and set-group-id bits that
// the mode then puts back. A writer who may not give the file its owner back (who is not
// root) owns the new file; those bits would then make it act for the writer, so they go.
std::error_code TakeOwnerAndMode(int fd, const struct stat& original) {
  if (original.st_uid != ::geteuid() || original.st_gid != ::getegid())
    (void)::fchown(fd, original.st_uid, original.st_gid);
  struct stat now {};
  if (::fstat(fd, &now) != 0) return LastError();
  mode_t mode = original.st_mode & 07777;
  if (now.st_uid != original.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
  if (now.st_gid != original.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
  if (!faults::Step() || ::fchmod(fd, mode) != 0) return LastError();
  return {};
}

// Writes the text, gives the file the original's owner and mode when there is an original,
// flushes and closes it.
std::error_code Fill(TempFile& temp, std::string_view text, const struct stat* original) {
  if (auto error = WriteAll(temp.fd.Get(), text)) return error;
  if (original) {
    if (auto error = TakeOwnerAndMode(temp.fd.Get(), *original)) return error;
  }
  if (!faults::Step() || ::fsync(temp.fd.Get()) != 0) return LastError();
  if (!faults::Step() || ::close(temp.fd.Release()) != 0) return LastError();
  return {};
}

// Puts a new file where there was none: linked, so that a file that another writer made
// meanwhile is not replaced (`taken` tells; it is then written as an existing one). A file
// system without hard links gets the file renamed into place instead.
std::error_code PlaceNew(const std::string& temp, const std::string& target, bool& taken) {
  taken = false;
  if (!faults::Step()) return LastError();
  if (::link(temp.c_str(), target.c_str()) == 0) {
    (void)::unlink(temp.c_str());
    return {};
  }
  if (errno == EEXIST) {
    taken = true;
    return {};
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return LastError();
  if (::rename(temp.c_str(), target.c_str()) != 0) return LastError();
  return {};
}

// A file we may not open for writing: a write that changes nothing still succeeds.
Attempt EditUnwritable(const std::string& target, const Edit& edit, std::error_code refused) {
  FileText current;
  if (auto error = ReadFile(target, current)) return Failed(error);
  if (!current.exists) return Again();
  return edit(current.text) ? Failed(refused) : Unchanged();
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

Attempt UpdateExisting(const std::string& target, const Edit& edit, Clock::time_point deadline) {
  if (!faults::Step()) return Failed(LastError());
  const Fd file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.Valid()) {
    if (errno == ENOENT || errno == ELOOP) return Again();  // replaced, or made a link, meanwhile
    if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY)
      return EditUnwritable(target, edit, LastError());
    return Failed(LastError());
  }
  if (auto error = LockForWriting(file.Get(), deadline)) return Failed(error);
  // The lock is this file's: a writer who had it before us may have put another in its place.
  struct stat info {
  }, named{};
  if (::fstat(file.Get(), &info) != 0) return Failed(LastError());
  if (!S_ISREG(info.st_mode)) return Failed(ProfileError::NotRegularFile);
  if (::lstat(target.c_str(), &named) != 0 || !SameFile(info, named)) return Again();

  std::string current;
  if (auto error = ReadAll(file.Get(), current, static_cast<std::size_t>(info.st_size))) return Failed(error);
  const std::optional<std::string> text = edit(current);
  if (!text) return Unchanged();  // nothing changes, so nothing needs to be writable either
  if (MarkedReadOnly(info)) return Failed(std::make_error_code(std::errc::permission_denied));
  if (auto error = CheckFolderWritable(FolderOf(target))) return Failed(error);
  TempFile temp;
  if (auto error = CreateTempFile(target, 0600, temp)) return Failed(error);
  if (auto error = Fill(temp, *text, &info)) return Failed(Discard(temp, error));
  if (!faults::Step() || ::rename(temp.path.c_str(), target.c_str()) != 0) return Failed(Discard(temp, LastError()));
  return Replaced();
}

Attempt CreateNew(const std::string& target, const Edit& edit, const WriteOptions& options) {
  const std::optional<std::string> text = edit({});
  if (!text) return Unchanged();  // deleting from a missing file makes none
  if (auto error = CheckFolderWritable(FolderOf(target))) return Failed(error);
  TempFile temp;
  if (auto error = CreateTempFile(target, options.newFileMode, temp)) return Failed(error);
  if (auto error = Fill(temp, *text, nullptr)) return Failed(Discard(temp, error));
  bool taken = false;
  if (auto error = PlaceNew(temp.path, target, taken)) return Failed(Discard(temp, error));
  if (taken) {
    (void)Discard(temp, {});
    return Again();
  }
  return Replaced();
}

Attempt TryUpdate(const std::string& target, const Edit& edit, const WriteOptions& options,
                  Clock::time_point deadline) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return CreateNew(target, edit, options);
    return Failed(LastError());
  }
  if (S_ISLNK(info.st_mode)) return Again();  // made a link after the links were followed
  if (S_ISDIR(info.st_mode)) return Failed(std::make_error_code(std::errc::is_a_directory));
  if (!S_ISREG(info.st_mode)) return Failed(ProfileError::NotRegularFile);
  return UpdateExisting(target, edit, deadline);
}

std::error_code ReadInto(const std::string& path, FileText& out) {
  if (!faults::Step()) return LastError();
  // Non-blocking, so that a FIFO in place of the file cannot hang the reader.
  const Fd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.Valid()) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return LastError();
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return LastError();
  if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(info.st_mode)) return ProfileError::NotRegularFile;
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) return ProfileError::FileTooLarge;
  out.exists = true;
  if (auto error = ReadAll(file.Get(), out.text, static_cast<std::size_t>(info.st_size))) return error;
  if (!ToGrammarText(out.text, out.encoding)) return ProfileError::BadEncoding;
  return {};
}

}  // namespace

std::error_code ReadFile(const std::string& path, FileText& out) {
  out = {};
  std::error_code error = ReadInto(path, out);
  if (error) out = {};  // nothing half read is taken for the file's text
  return error;
}

std::error_code UpdateFile(const std::string& path, const Edit& edit, const WriteOptions& options) {
  timespec started{};
  ::clock_gettime(CLOCK_REALTIME, &started);
  const Clock::time_point deadline = Clock::now() + options.lockWait;
  for (;;) {
    std::string target;
    if (auto error = ResolveLinks(path, target)) return error;
    if (options.createMissingFolders) {
      if (auto error = MakeFolders(FolderOf(target))) return error;
    }
    const Attempt attempt = TryUpdate(target, edit, options, deadline);
    if (attempt.again) {
      // Another writer keeps replacing the file: as long a wait as for its lock.
      if (Clock::now() >= deadline) return ProfileError::LockTimedOut;
      continue;
    }
    if (attempt.replaced) FlushFolder(FolderOf(target));
    // Also after a write that had nothing to change: what killed writers left goes all the same.
    if (!attempt.error) RemoveStaleTempFiles(target, started);
    return attempt.error;
  }
}

}  // namespace platform::profile
