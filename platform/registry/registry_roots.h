#pragma once

// The roots of the registry by handle and name, and the pieces of key paths, as both the
// stand-in and the system's registry read them.

#include <span>
#include <string_view>

#include "win32/advapi32.h"

namespace platform::registry::detail {

struct Root {
  HKEY handle;
  std::string_view name;   // HKEY_CURRENT_USER
  std::string_view alias;  // HKCU
};

std::span<const Root> Roots();

// The root that a canonical key path begins with, and the rest of the path after its "\".
const Root* RootOf(std::string_view canonicalPath, std::string_view& subKey);

std::string_view TrimSeparators(std::string_view path);

}  // namespace platform::registry::detail
