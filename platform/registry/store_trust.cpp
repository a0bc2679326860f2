#include "platform/registry/store_trust.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform::registry {

namespace {

// No member of the group's list but the user, and no other account with it as its own group.
bool UserAloneInGroup(gid_t groupId, uid_t userId) {
  const passwd* user = ::getpwuid(userId);
  const std::string userName = user && user->pw_name ? user->pw_name : "";
  const group* entry = ::getgrgid(groupId);
  if (!entry) return false;  // a group nobody can look up may have anyone in it
  for (char** member = entry->gr_mem; member && *member; ++member)
    if (userName.empty() || userName != *member) return false;
  bool alone = true;
  ::setpwent();
  while (const passwd* account = ::getpwent()) {
    if (account->pw_gid == groupId && account->pw_uid != userId) {
      alone = false;
      break;
    }
  }
  ::endpwent();
  return alone;
}

}  // namespace

std::optional<std::string> DistrustOf(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  const uid_t user = ::geteuid();
  if (info.st_uid != user) return "another user owns it";
  if (info.st_mode & S_IWOTH) return "other users may write it";
  if ((info.st_mode & S_IWGRP) && !UserAloneInGroup(info.st_gid, user)) return "other users may write it";
  return std::nullopt;
}

}  // namespace platform::registry
