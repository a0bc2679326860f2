/*
 * Maps the four registry roots between their handles, full names and short aliases, and splits key
 * paths at the first backslash. CanonicalKeyPath accepts either spelling of a root in any case and
 * rewrites it to the full name, so its result is what RootOf, which compares names exactly,
 * expects.
 */
#include "platform/registry/registry_roots.h"

#include <array>
#include <string>

#include "platform/crt/text.h"
#include "platform/registry/registry.h"

namespace platform::registry {

namespace detail {

std::span<const Root> Roots() {
  // Function-local static, built once on the first call, so the returned span stays valid for the
  // rest of the program.
  static const std::array<Root, 4> roots{{{HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT", "HKCR"},
                                          {HKEY_CURRENT_USER, "HKEY_CURRENT_USER", "HKCU"},
                                          {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE", "HKLM"},
                                          {HKEY_USERS, "HKEY_USERS", "HKU"}}};
  return roots;
}

std::string_view TrimSeparators(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return path;
}

const Root* RootOf(std::string_view canonicalPath, std::string_view& subKey) {
  const std::size_t slash = canonicalPath.find('\\');
  const std::string_view head = canonicalPath.substr(0, slash);
  for (const Root& root : Roots()) {
    if (head != root.name) continue;
    // A bare root such as "HKEY_USERS" has no backslash and yields an empty sub key.
    subKey = slash == std::string_view::npos ? std::string_view() : canonicalPath.substr(slash + 1);
    return &root;
  }
  return nullptr;
}

}  // namespace detail

std::optional<std::string> CanonicalKeyPath(std::string_view keyPath) {
  keyPath = detail::TrimSeparators(keyPath);
  const std::size_t slash = keyPath.find('\\');
  const std::string_view head = keyPath.substr(0, slash);
  for (const detail::Root& root : detail::Roots()) {
    if (crt::EqualsIgnoringCase(head, root.name) || crt::EqualsIgnoringCase(head, root.alias)) {
      std::string path(root.name);
      // The rest keeps its leading backslash and its case: "hkcu\Software" becomes
      // "HKEY_CURRENT_USER\Software".
      if (slash != std::string_view::npos) path.append(keyPath.substr(slash));
      return path;
    }
  }
  return std::nullopt;
}

}  // namespace platform::registry
