#pragma once

// The per-user values the product keeps in the registry, by key path and value name. On
// Windows they are the system's registry (advapi32). On Linux a stand-in keeps them in one
// profile file, a section per key named with its root ("HKEY_CURRENT_USER\Software\..."), an
// entry per value, "@" for a key's default value; the file lives at
// ${XDG_CONFIG_HOME:-$HOME/.config}/Corvanex/Trevalon/registry.ini and is created readable and
// writable by its user only, and a file that others may write is not read. The stand-in also
// answers the advapi32 calls of win32/advapi32.h, which are the system's on Windows.

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "win32/advapi32.h"

namespace platform::registry {

// The canonical name of a key path such as "HKEY_CURRENT_USER\Software\X" (or "HKCU\..."),
// or nothing when the path names no root.
std::optional<std::string> CanonicalKeyPath(std::string_view keyPath);

// Where the values of a key are kept, to name it to a user: the stand-in's file on Linux,
// the key itself on Windows.
std::string StoreOf(std::string_view keyPath);

// A store that exists but cannot be read (the stand-in's file); no error on Windows.
std::error_code CheckStoreReadable();

// Why the store is not read, when it is not: on Linux another user owns the stand-in's file
// or may write it (store_trust.h), so that its values could be anybody's, the program that
// the help key starts among them. Its keys and values are then missing; with TESSALY_DEBUG
// set the reason goes to standard error once. Nothing on Windows.
std::optional<std::string> DistrustOfStore();

// A value by key path and name ("" or "@" is the default value); nothing when missing.
std::optional<std::string> GetValue(std::string_view keyPath, std::string_view name);
std::error_code SetValue(std::string_view keyPath, std::string_view name, std::string_view value);

// The stand-in's file for the current user (Linux).
std::string StoreFilePath();

}  // namespace platform::registry
