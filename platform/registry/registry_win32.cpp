// The per-user values on Windows: the system's registry.

#include <vector>

#include "platform/error/win32_error.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_roots.h"

namespace platform::registry {

namespace {

// "" and "@" both name the key's default value, whose registry name is the empty one.
std::string ValueName(std::string_view name) { return name == "@" ? std::string() : std::string(name); }

// Owns one opened key and closes it on destruction, so every early return below releases it;
// copying is deleted so the handle is closed only once.
class OpenKey {
 public:
  OpenKey() = default;
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  ~OpenKey() {
    if (m_hKey) RegCloseKey(m_hKey);
  }
  HKEY* Place() { return &m_hKey; }
  HKEY Get() const { return m_hKey; }

 private:
  HKEY m_hKey = nullptr;
};

// The root and the key below it that a key path names; null for a path without a root.
const detail::Root* Split(std::string_view keyPath, std::string& subKey) {
  // Canonicalising first lets RootOf match the root's full name exactly, whichever alias or case
  // the caller used.
  const auto canonical = CanonicalKeyPath(keyPath);
  if (!canonical) return nullptr;
  std::string_view below;
  const detail::Root* root = detail::RootOf(*canonical, below);
  subKey = std::string(below);
  return root;
}

}  // namespace

std::string StoreOf(std::string_view keyPath) {
  const auto canonical = CanonicalKeyPath(keyPath);
  return canonical ? *canonical : std::string(keyPath);
}

// The system's registry has no file of ours to check, so no error and no distrust are ever
// reported.
std::error_code CheckStoreReadable() { return {}; }

std::optional<std::string> DistrustOfStore() { return std::nullopt; }

std::optional<std::string> GetValue(std::string_view keyPath, std::string_view name) {
  std::string subKey;
  const detail::Root* root = Split(keyPath, subKey);
  if (!root) return std::nullopt;
  OpenKey key;
  if (RegOpenKeyExA(root->handle, subKey.c_str(), 0, KEY_QUERY_VALUE, key.Place()) != ERROR_SUCCESS)
    return std::nullopt;
  const std::string value = ValueName(name);
  for (;;) {
    DWORD type = 0;
    DWORD size = 0;
    // This first query passes no buffer, so it only fills in the type and the size in bytes,
    // terminator included.
    if (RegQueryValueExA(key.Get(), value.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
      return std::nullopt;
    // Only the two string types are read; numbers and binary values give nothing.
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    // One zero byte more than reported, so the text ends in NUL even when the stored value lacks
    // one.
    std::vector<char> text(size + 1, '\0');
    const LONG read =
        RegQueryValueExA(key.Get(), value.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(text.data()), &size);
    if (read == ERROR_MORE_DATA) continue;  // it grew meanwhile
    if (read != ERROR_SUCCESS) return std::nullopt;
    // Building from data() stops at the first NUL, dropping the terminator and anything after it.
    return std::string(text.data());
  }
}

std::error_code SetValue(std::string_view keyPath, std::string_view name, std::string_view value) {
  std::string subKey;
  const detail::Root* root = Split(keyPath, subKey);
  if (!root) return std::make_error_code(std::errc::invalid_argument);
  OpenKey key;
  // RegCreateKeyExA opens the key, or creates it along with any missing keys above it, so writing
  // under a new path succeeds.
  if (const LONG made =
          RegCreateKeyExA(root->handle, subKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.Place(), nullptr);
      made != ERROR_SUCCESS)
    return Win32Error(static_cast<DWORD>(made));
  // The text is cut at its first NUL and the size passed counts the terminator, as REG_SZ expects:
  // "ab" is stored as 3 bytes.
  const std::string text(value.substr(0, value.find('\0')));
  const LONG set = RegSetValueExA(key.Get(), ValueName(name).c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1));
  return set == ERROR_SUCCESS ? std::error_code{} : Win32Error(static_cast<DWORD>(set));
}

}  // namespace platform::registry
