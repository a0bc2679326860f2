// Profile files on Windows: the reads and the writes of profile_file.h on the system's file
// calls. A write takes the writers' lock (a byte far beyond the end of any settings file, so
// that the lock, which Windows enforces on the bytes it covers, never stands in a reader's
// way), reads the text again, writes the new text to a temporary file of an unguessable name
// in the same folder, flushes it and renames it over the file with write-through. Where the
// system renames over a file that is open (Windows 10 and later on NTFS), the lock is held
// through the rename; elsewhere (older systems, Wine) a file that anybody holds open cannot be
// replaced, so the writer lets go of the file right before the rename, and a rename that finds
// the file held (by a reader, or by a writer of another session that took the lock meanwhile)
// is tried again from the start. Writers of this session wait for their turn first, without the
// file open (writer_turn_win32.h).

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "platform/error/win32_error.h"
#include "platform/profile/file_faults.h"
#include "platform/profile/profile_errors.h"
#include "platform/profile/profile_file.h"
#include "platform/profile/write_lock_win32.h"
#include "platform/profile/writer_turn_win32.h"
#include "platform/text/code_page.h"
#include "win32/advapi32.h"
#include "win32/kernel32.h"

namespace platform::profile {

namespace {

using Clock = std::chrono::steady_clock;
using Path = WideString;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr std::chrono::microseconds kShortPause{200};
constexpr std::chrono::milliseconds kLongPause{5};
constexpr std::chrono::milliseconds kShortWait{100};

constexpr std::wstring_view kAlphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLength = 12;
constexpr int kTries = 16;

// The error of a step that the fault seam failed (errno).
std::error_code FaultError() { return {errno, std::generic_category()}; }

class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_h(handle) {}
  Handle(Handle&& other) noexcept : m_h(other.Release()) {}
  Handle& operator=(Handle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Reset(); }

  HANDLE Get() const { return m_h; }
  bool Valid() const { return m_h != INVALID_HANDLE_VALUE; }
  HANDLE Release() { return std::exchange(m_h, INVALID_HANDLE_VALUE); }
  void Reset(HANDLE handle = INVALID_HANDLE_VALUE) {
    if (Valid()) CloseHandle(m_h);
    m_h = handle;
  }

 private:
  HANDLE m_h;
};

// What one try of a write came to, as on POSIX; `again` carries the reason, which the write
// reports when it runs out of time.
struct Attempt {
  bool again = false;
  std::error_code error;
};

Attempt Again(std::error_code why = ProfileError::LockTimedOut) { return {true, why}; }
Attempt Failed(std::error_code error) { return {false, error}; }
Attempt Done() { return {}; }

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }
bool IsHeld(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

std::size_t LastSeparator(const Path& path) { return path.find_last_of(L"\\/"); }

Path FolderOf(const Path& path) {
  const std::size_t at = LastSeparator(path);
  if (at == Path::npos) return L".";
  // "C:\x" has the folder "C:\", "\x" the folder "\".
  if (at == 0 || (at == 2 && path[1] == L':')) return path.substr(0, at + 1);
  return path.substr(0, at);
}

Path NameOf(const Path& path) {
  const std::size_t at = LastSeparator(path);
  return at == Path::npos ? path : path.substr(at + 1);
}

Path Join(const Path& folder, const Path& name) {
  if (folder.empty() || folder.back() == L'\\' || folder.back() == L'/') return folder + name;
  return folder + L"\\" + name;
}

std::error_code MakeFolders(const Path& folder) {
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES)
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? std::error_code{}
                                                   : std::make_error_code(std::errc::not_a_directory);
  const Path parent = FolderOf(folder);
  if (parent != folder && parent != L".") {
    if (auto error = MakeFolders(parent)) return error;
  }
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return LastWin32Error();
  return {};
}

// Takes the lock of the file open as `file`, waiting until `deadline` for another writer.
std::error_code Lock(HANDLE file, Clock::time_point deadline) {
  if (!faults::Step()) return FaultError();
  const auto started = Clock::now();
  for (;;) {
    OVERLAPPED place{};
    place.OffsetHigh = kWriterLockOffsetHigh;
    place.Offset = kWriterLockOffsetLow;
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place)) return {};
    const DWORD error = GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) return Win32Error(error);
    const auto now = Clock::now();
    if (now >= deadline) return ProfileError::LockTimedOut;
    const Clock::duration pause = now - started < kShortWait ? Clock::duration(kShortPause) : kLongPause;
    std::this_thread::sleep_for(std::min(pause, deadline - now));
  }
}

bool TryLock(HANDLE file) {
  OVERLAPPED place{};
  place.OffsetHigh = kWriterLockOffsetHigh;
  place.Offset = kWriterLockOffsetLow;
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place) != FALSE;
}

// The whole content of the open file from its start; ProfileError::FileTooLarge beyond the limit.
std::error_code ReadAll(HANDLE file, std::string& text) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return LastWin32Error();
  if (static_cast<std::uint64_t>(size.QuadPart) > kMaxFileSize) return ProfileError::FileTooLarge;
  text.assign(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return LastWin32Error();
  std::size_t filled = 0;
  for (;;) {
    if (filled > kMaxFileSize) return ProfileError::FileTooLarge;
    if (filled == text.size()) text.resize(std::min(text.size() * 2, kMaxFileSize + 1));
    if (!faults::Step()) return FaultError();
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(text.size() - filled, 1u << 30));
    if (!::ReadFile(file, text.data() + filled, wanted, &got, nullptr)) return LastWin32Error();
    if (got == 0) break;
    filled += got;
  }
  text.resize(filled);
  return {};
}

std::error_code WriteAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    if (!faults::Step()) return FaultError();
    DWORD put = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
    if (!WriteFile(file, text.data(), wanted, &put, nullptr)) return LastWin32Error();
    text.remove_prefix(put);
  }
  return {};
}

// A regular file on a disk (not a console, a pipe or a device such as NUL).
bool IsDiskFile(HANDLE file) { return GetFileType(file) == FILE_TYPE_DISK; }

bool SameFile(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

// Whether `file` is still the file that `target` names (another writer may have put a new one
// in its place).
bool StillNamed(HANDLE file, const Path& target) {
  const Handle named(CreateFileW(target.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  return named.Valid() && SameFile(file, named.Get());
}

Path RandomPart() {
  std::random_device device;
  Path part;
  for (std::size_t i = 0; i < kRandomLength; ++i) part += kAlphabet[device() % kAlphabet.size()];
  return part;
}

Path TempPrefix(const Path& target) { return L"." + NameOf(target) + L".tmp-"; }

struct TempFile {
  Handle handle;
  Path path;
};

// A new, empty temporary file beside `target`, locked as a writer's, so that the clean-up of
// files that killed writers left behind passes it by.
std::error_code CreateTempFile(const Path& target, TempFile& temp) {
  const Path stem = Join(FolderOf(target), TempPrefix(target));
  for (int tries = 0; tries < kTries; ++tries) {
    if (!faults::Step()) return FaultError();
    Path path = stem + RandomPart();
    Handle handle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE | WRITE_DAC, kShareAll, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.Valid()) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return LastWin32Error();
    }
    (void)TryLock(handle.Get());
    temp = {std::move(handle), std::move(path)};
    return {};
  }
  return std::make_error_code(std::errc::file_exists);
}

std::error_code Discard(TempFile& temp, std::error_code error) {
  temp.handle.Reset();
  DeleteFileW(temp.path.c_str());
  return error;
}

// The new file keeps the replaced one's attributes (hidden, archive...), creation time and
// access rules; it belongs to the writer, as Windows gives a file to whoever makes it. Rules
// of its own that the file cannot be given fail the write: it would otherwise change who may
// read it.
std::error_code TakeOverFrom(HANDLE original, HANDLE temp) {
  FILE_BASIC_INFO kept{}, made{};
  if (GetFileInformationByHandleEx(original, FileBasicInfo, &kept, sizeof kept) &&
      GetFileInformationByHandleEx(temp, FileBasicInfo, &made, sizeof made)) {
    made.CreationTime = kept.CreationTime;
    made.FileAttributes = kept.FileAttributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    (void)SetFileInformationByHandle(temp, FileBasicInfo, &made, sizeof made);
  }
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  PACL rules = nullptr;
  if (GetSecurityInfo(original, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &rules, nullptr,
                      &descriptor) != ERROR_SUCCESS)
    return {};
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  const bool own = GetSecurityDescriptorControl(descriptor, &control, &revision) && (control & SE_DACL_PROTECTED);
  const SECURITY_INFORMATION which =
      DACL_SECURITY_INFORMATION | (own ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
  const DWORD result = SetSecurityInfo(temp, SE_FILE_OBJECT, which, nullptr, nullptr, rules, nullptr);
  LocalFree(descriptor);
  return own && result != ERROR_SUCCESS ? Win32Error(result) : std::error_code{};
}

std::error_code Fill(TempFile& temp, std::string_view text, HANDLE original) {
  if (auto error = WriteAll(temp.handle.Get(), text)) return error;
  if (original) {
    if (!faults::Step()) return FaultError();
    if (auto error = TakeOverFrom(original, temp.handle.Get())) return error;
  }
  if (!faults::Step()) return FaultError();
  if (!FlushFileBuffers(temp.handle.Get())) return LastWin32Error();
  return {};
}

// Renames the temporary file over the file while the file is held open, as NTFS allows since
// Windows 10; false where the system does not (nothing has changed then).
bool RenameOverHeld(TempFile& temp, const Path& target) {
  const std::size_t nameAt = offsetof(FILE_RENAME_INFO, FileName);
  std::vector<unsigned char> record(nameAt + (target.size() + 1) * sizeof(WCHAR), 0);
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(record.data());
  rename->Flags = 0x1 | 0x2;  // replace if it exists, with POSIX semantics
  rename->FileNameLength = static_cast<DWORD>(target.size() * sizeof(WCHAR));
  std::memcpy(record.data() + nameAt, target.data(), target.size() * sizeof(WCHAR));
  constexpr auto kRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
  return SetFileInformationByHandle(temp.handle.Get(), kRenameInfoEx, rename, static_cast<DWORD>(record.size()));
}

// Puts the temporary file in the target's place, with write-through. `held` is the writer's
// open and locked handle of the target (or none, for a new file).
Attempt PlaceTemp(TempFile& temp, const Path& target, Handle& held, bool replacing) {
  if (!faults::Step()) return Failed(Discard(temp, FaultError()));
  if (replacing && RenameOverHeld(temp, target)) return Done();
  held.Reset();
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replacing ? MOVEFILE_REPLACE_EXISTING : 0);
  if (MoveFileExW(temp.path.c_str(), target.c_str(), flags)) return Done();
  const DWORD error = GetLastError();
  (void)Discard(temp, {});
  // Held open by someone, or made by another writer meanwhile: once more from the start.
  if (error == ERROR_ACCESS_DENIED || IsHeld(error) || error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
    return Again(Win32Error(error));
  return Failed(Win32Error(error));
}

// A file we may not open for writing: a write that changes nothing still succeeds.
Attempt EditUnwritable(const std::string& path, const Edit& edit, std::error_code refused) {
  FileText current;
  if (auto error = ReadFile(path, current)) return Failed(error);
  if (!current.exists) return Again();
  return edit(current.text) ? Failed(refused) : Done();
}

// A read-only mark is honoured even by a user whom the system would let write anyway (Wine
// lets an administrator write a read-only file).
bool MarkedReadOnly(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_READONLY) != 0; }

Attempt UpdateExisting(const std::string& path, const Path& target, DWORD attributes, const Edit& edit,
                       Clock::time_point deadline) {
  if (!faults::Step()) return Failed(FaultError());
  Handle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    if (IsMissing(error)) return Again();
    if (IsHeld(error)) return Again(Win32Error(error));
    if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
      return EditUnwritable(path, edit, Win32Error(error));
    return Failed(Win32Error(error));
  }
  if (!IsDiskFile(file.Get())) return Failed(ProfileError::NotRegularFile);
  if (auto error = Lock(file.Get(), deadline)) return Failed(error);
  if (!StillNamed(file.Get(), target)) return Again();
  std::string current;
  if (auto error = ReadAll(file.Get(), current)) return Failed(error);
  const std::optional<std::string> text = edit(current);
  if (!text) return Done();  // nothing changes, so nothing needs to be writable either
  if (MarkedReadOnly(attributes)) return Failed(std::make_error_code(std::errc::permission_denied));
  TempFile temp;
  if (auto error = CreateTempFile(target, temp)) return Failed(error);
  if (auto error = Fill(temp, *text, file.Get())) return Failed(Discard(temp, error));
  return PlaceTemp(temp, target, file, true);
}

Attempt CreateNew(const Path& target, const Edit& edit) {
  const std::optional<std::string> text = edit({});
  if (!text) return Done();  // deleting from a missing file makes none
  TempFile temp;
  if (auto error = CreateTempFile(target, temp)) return Failed(error);
  if (auto error = Fill(temp, *text, nullptr)) return Failed(Discard(temp, error));
  Handle none;
  return PlaceTemp(temp, target, none, false);
}

Attempt TryUpdate(const std::string& path, const Path& target, const Edit& edit, Clock::time_point deadline) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return CreateNew(target, edit);
    return Failed(Win32Error(error));
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Failed(std::make_error_code(std::errc::is_a_directory));
  return UpdateExisting(path, target, attributes, edit, deadline);
}

// The temporary files that killed writers left beside `target`: of this layer's name form,
// last written before the write began, and held by no writer (a live writer keeps its own
// locked). Whatever cannot be removed stays.
void RemoveStaleTempFiles(const Path& target, const FILETIME& before) {
  const Path folder = FolderOf(target);
  const Path prefix = TempPrefix(target);
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(Join(folder, prefix + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const Path name = found.cFileName;
    const Path random = name.substr(std::min(name.size(), prefix.size()));
    if (random.size() != kRandomLength || random.find_first_not_of(kAlphabet) != Path::npos) continue;
    if (CompareFileTime(&found.ftLastWriteTime, &before) >= 0) continue;
    Handle stale(CreateFileW(Join(folder, name).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!stale.Valid() || !TryLock(stale.Get())) continue;
    FILE_DISPOSITION_INFO gone{TRUE};
    (void)SetFileInformationByHandle(stale.Get(), FileDispositionInfo, &gone, sizeof gone);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

std::error_code ReadInto(const Path& path, FileText& out) {
  if (!faults::Step()) return FaultError();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return IsMissing(error) ? std::error_code{} : Win32Error(error);
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return std::make_error_code(std::errc::is_a_directory);
  const Handle file(
      CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    return IsMissing(error) ? std::error_code{} : Win32Error(error);
  }
  if (!IsDiskFile(file.Get())) return ProfileError::NotRegularFile;
  out.exists = true;
  if (auto error = ReadAll(file.Get(), out.text)) return error;
  if (!ToGrammarText(out.text, out.encoding)) return ProfileError::BadEncoding;
  return {};
}

}  // namespace

std::error_code ReadFile(const std::string& path, FileText& out) {
  out = {};
  std::error_code error = ReadInto(text::ToWide(path, CP_ACP), out);
  if (error) out = {};  // nothing half read is taken for the file's text
  return error;
}

std::error_code UpdateFile(const std::string& path, const Edit& edit, const WriteOptions& options) {
  FILETIME started{};
  GetSystemTimeAsFileTime(&started);
  const Clock::time_point deadline = Clock::now() + options.lockWait;
  const Path target = text::ToWide(path, CP_ACP);
  if (target.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  WriterTurn turn;
  if (auto error = turn.Take(target, deadline)) return error;
  for (;;) {
    if (options.createMissingFolders) {
      if (auto error = MakeFolders(FolderOf(target))) return error;
    }
    const Attempt attempt = TryUpdate(path, target, edit, deadline);
    if (attempt.again) {
      // Another writer or a reader keeps the file: as long a wait as for the lock.
      if (Clock::now() >= deadline) return attempt.error;
      std::this_thread::sleep_for(kShortPause);
      continue;
    }
    if (!attempt.error) RemoveStaleTempFiles(target, started);
    return attempt.error;
  }
}

}  // namespace platform::profile
