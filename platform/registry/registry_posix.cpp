/*
 * Keeps registry values on Linux in one profile file and answers the advapi32 calls over it. Each
 * key path is a section and each value an entry. Reads go through TrustedContent, which yields
 * empty text when DistrustOf rejects the file; writes go through profile::Write with a private
 * file mode. A handle is either a fixed root from Roots() or a pointer to a heap OpenKey that
 * holds a canonical path. PathOf turns either kind into a path, Open checks that the section
 * exists before it allocates one, and RegCloseKey frees it.
 */
#include "platform/registry/registry.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <set>

#include "platform/crt/text.h"
#include "platform/profile/profile.h"
#include "platform/profile/profile_file.h"
#include "platform/profile/profile_text.h"
#include "platform/registry/registry_roots.h"
#include "platform/registry/store_trust.h"

namespace platform::registry {

namespace {

using detail::Root;
using detail::Roots;
using detail::TrimSeparators;

// An open key is its canonical path on the heap; the roots are fixed values.
struct OpenKey {
  std::string path;
};

// The default value is stored under "@", so an empty name and "@" read and write the same entry.
std::string ValueName(std::string_view name) { return name.empty() ? std::string("@") : std::string(name); }

std::string HomeFolder() {
  // HOME is used when set and non-empty, then the password entry's folder, and the current folder
  // as the last resort.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

void WarnOnce(const std::string& warning) {
  static std::mutex lock;
  static std::set<std::string> told;
  // Nothing is printed unless TESSALY_DEBUG is set and non-empty; the set then limits each
  // distinct warning to one print per process, and the mutex guards it across threads.
  const char* debug = std::getenv("TESSALY_DEBUG");
  if (!debug || !*debug) return;
  const std::lock_guard guard(lock);
  if (told.insert(warning).second) std::cerr << "registry: " << warning << std::endl;
}

// The stand-in's text, or none when its file may not be trusted.
profile::FileText TrustedContent() {
  profile::FileText content;
  const std::string file = StoreFilePath();
  if (const auto distrust = DistrustOf(file)) {
    WarnOnce("not reading " + file + ": " + *distrust);
    return content;
  }
  (void)profile::ReadFile(file, content);
  return content;
}

bool KeyExists(const std::string& path) { return profile::HasSection(TrustedContent(), path); }

std::optional<std::string> PathOf(HKEY key) {
  // Roots are compared before the null check and the cast, so a root handle is never treated as an
  // OpenKey.
  for (const Root& root : Roots())
    if (key == root.handle) return std::string(root.name);
  if (!key) return std::nullopt;
  return reinterpret_cast<const OpenKey*>(key)->path;
}

LONG Open(HKEY root, LPCSTR subKey, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  const auto base = PathOf(root);
  if (!base) return ERROR_INVALID_HANDLE;
  const std::string_view sub = TrimSeparators(subKey ? subKey : "");
  std::string path = *base;
  if (!sub.empty()) path.append("\\").append(sub);
  // A handle is handed out only for a section already in the file; opening never creates a key.
  if (!KeyExists(path)) return ERROR_FILE_NOT_FOUND;
  *result = reinterpret_cast<HKEY>(new OpenKey{std::move(path)});
  return ERROR_SUCCESS;
}

}  // namespace

std::string StoreFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, and the home folder's .config is used in its place.
  const std::string base = (config && config[0] == '/') ? std::string(config) : HomeFolder() + "/.config";
  return base + "/Corvanex/Trevalon/registry.ini";
}

std::string StoreOf(std::string_view) { return StoreFilePath(); }

std::error_code CheckStoreReadable() { return profile::CheckReadable(StoreFilePath()); }

std::optional<std::string> DistrustOfStore() { return DistrustOf(StoreFilePath()); }

std::optional<std::string> GetValue(std::string_view keyPath, std::string_view name) {
  const auto path = CanonicalKeyPath(keyPath);
  if (!path) return std::nullopt;
  return profile::ReadString(TrustedContent(), *path, ValueName(name));
}

std::error_code SetValue(std::string_view keyPath, std::string_view name, std::string_view value) {
  const auto path = CanonicalKeyPath(keyPath);
  if (!path) return std::make_error_code(std::errc::invalid_argument);
  const std::string entry = ValueName(name);
  const std::string_view key = entry;
  profile::WriteOptions options;
  // The 0600 mode applies when the file is first created, and any missing folders are created
  // along the way.
  options.newFileMode = 0600;
  options.createMissingFolders = true;
  return profile::Write(StoreFilePath(), *path, key, value, options);
}

}  // namespace platform::registry

using namespace platform::registry;

LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD, REGSAM, HKEY* result) { return Open(root, subKey, result); }

LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
  const auto path = PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  const auto value = GetValue(*path, name ? name : "");
  if (!value) return ERROR_FILE_NOT_FOUND;
  if (type) *type = REG_SZ;
  // The size counts the terminating NUL, so a value "abc" needs 4 bytes.
  const DWORD needed = static_cast<DWORD>(value->size() + 1);
  // With no buffer, only the needed size is reported; a buffer smaller than that gets
  // ERROR_MORE_DATA and the needed size, and nothing is copied.
  if (!data) {
    if (size) *size = needed;
    return ERROR_SUCCESS;
  }
  if (!size) return ERROR_INVALID_PARAMETER;
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, value->c_str(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  const auto path = PathOf(key);
  if (!path) return ERROR_INVALID_HANDLE;
  if (type != REG_SZ || (!data && size)) return ERROR_INVALID_PARAMETER;
  std::string_view text(reinterpret_cast<const char*>(data), data ? size : 0);
  // The data is cut at the first NUL, so a terminator counted in size, and anything after one, is
  // not stored.
  text = text.substr(0, text.find('\0'));
  const std::error_code error = SetValue(*path, name ? name : "", text);
  if (!error) return ERROR_SUCCESS;
  // Only a permission failure maps to ERROR_ACCESS_DENIED; every other write error becomes
  // ERROR_INVALID_PARAMETER.
  return error == std::errc::permission_denied ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER;
}

LONG RegCloseKey(HKEY key) {
  for (const Root& root : Roots())
    if (key == root.handle) return ERROR_SUCCESS;
  if (!key) return ERROR_INVALID_HANDLE;
  // A handle that is neither null nor a root is taken to be an OpenKey from Open and freed.
  delete reinterpret_cast<OpenKey*>(key);
  return ERROR_SUCCESS;
}
