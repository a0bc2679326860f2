#include "platform/profile/link_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/profile/file_system.h"
#include "platform/profile/profile_errors.h"

namespace platform::profile {

namespace {

constexpr int kMaxHops = 40;

bool MayFollow(const std::string& link, const struct stat& linkInfo) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folder.st_uid;
}

}  // namespace

std::error_code ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < kMaxHops; ++hops) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
    if (!MayFollow(target, info)) return ProfileError::UntrustedLink;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(target.c_str(), link, sizeof link);
    if (length < 0) return LastError();
    if (length == 0) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (static_cast<std::size_t>(length) == sizeof link) return std::make_error_code(std::errc::filename_too_long);
    std::string next(link, static_cast<std::size_t>(length));
    target = (next.front() == '/' || target.find('/') == std::string::npos) ? next : FolderOf(target) + "/" + next;
  }
  return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

}  // namespace platform::profile
