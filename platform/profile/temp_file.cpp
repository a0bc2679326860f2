/*
 * Creates the temporary file that a profile write fills beside its target, and clears out the ones
 * earlier writes left behind. Both functions build names from the same prefix (a dot, the target's
 * name and ".tmp-"), so RemoveStaleTempFiles recognises what CreateTempFile makes, plus the older
 * digits-dash-digits form. A creator takes the write lock on its file at once. The cleanup removes
 * a candidate only when it can take that lock itself, so a file still held by a live writer stays.
 */
#include "platform/profile/temp_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <string_view>

#include "platform/profile/file_faults.h"
#include "platform/profile/write_lock.h"

namespace platform::profile {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLength = 12;  // 62^12, about 2^71 names
constexpr int kTries = 16;

std::string Prefix(const std::string& target) { return "." + NameOf(target) + ".tmp-"; }

// Draws twelve bytes from getrandom and falls back to std::random_device when the call fills
// fewer; each byte, taken modulo the 62 letters and digits, becomes one name character.
std::string RandomPart() {
  std::array<unsigned char, kRandomLength> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::random_device device;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  std::string part;
  for (unsigned char byte : bytes) part += kAlphabet[byte % kAlphabet.size()];
  return part;
}

// Empty text fails, so a bare prefix, or a rest of "-" alone, is not taken for a temporary name.
bool AllOf(std::string_view text, bool (*accept)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), accept);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameCharacter(char c) { return kAlphabet.find(c) != std::string_view::npos; }

// Today's names, and the "PID-N" of earlier versions, whose files are ours to clean up too.
bool IsTempName(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view rest = name.substr(prefix.size());
  // A rest of exactly twelve name characters is today's form; otherwise it must be digits, a dash
  // and digits, as in "123-4".
  if (rest.size() == kRandomLength && AllOf(rest, IsNameCharacter)) return true;
  const std::size_t dash = rest.find('-');
  return dash != std::string_view::npos && AllOf(rest.substr(0, dash), IsDigit) &&
         AllOf(rest.substr(dash + 1), IsDigit);
}

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Ours, left over and held by nobody: then it goes. It is checked through a descriptor, so
// that the name cannot be swapped for another file between the check and the removal.
void RemoveIfStale(int folder, const char* name, const timespec& before) {
  struct stat info {};
  // AT_SYMLINK_NOFOLLOW judges a symbolic link itself rather than its target, so links and other
  // non-regular files are never removed.
  if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) return;
  if (info.st_uid != ::geteuid() || !Before(info.st_mtim, before)) return;
  const Fd file(::openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.Valid() || !TryLockForWriting(file.Get())) return;
  struct stat locked {};
  // The inode and device must match what was seen before the open, so a file put under the name in
  // between is left in place.
  if (::fstat(file.Get(), &locked) != 0 || locked.st_ino != info.st_ino || locked.st_dev != info.st_dev) return;
  (void)::unlinkat(folder, name, 0);
}

}  // namespace

std::error_code CreateTempFile(const std::string& target, mode_t mode, TempFile& temp) {
  if (!faults::Step()) return LastError();
  const std::string base = FolderOf(target) + "/" + Prefix(target);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    temp.path = base + RandomPart();
    // O_EXCL makes creation fail on an existing name instead of reusing it, and O_NOFOLLOW refuses
    // a symbolic link placed there.
    temp.fd.Reset(::open(temp.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (temp.fd.Valid()) {
      (void)TryLockForWriting(temp.fd.Get());  // a fresh name: nobody else holds it
      return {};
    }
    // Only a name collision is retried; any other failure returns at once, and sixteen collisions
    // in a row give file_exists.
    if (errno != EEXIST) return LastError();
  }
  return std::make_error_code(std::errc::file_exists);
}

void RemoveStaleTempFiles(const std::string& target, const timespec& before) {
  DIR* folder = ::opendir(FolderOf(target).c_str());
  if (!folder) return;
  const std::string prefix = Prefix(target);
  while (const dirent* entry = ::readdir(folder)) {
    if (IsTempName(entry->d_name, prefix)) RemoveIfStale(::dirfd(folder), entry->d_name, before);
  }
  ::closedir(folder);
}

}  // namespace platform::profile
