#pragma once

// advapi32's registry calls as our Linux layer provides them: a stand-in for the per-user
// registry in one profile file (platform/registry/registry.h says where and how).

#include <cstdint>

#include "win32/kernel32.h"

using REGSAM = DWORD;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000});
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001});
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002});
inline const HKEY HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t{0x80000003});

inline constexpr DWORD REG_SZ = 1;
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_READ = 0x20019;

// Opens an existing key below `root` (a root or an open key). A leading "\" is allowed.
LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, REGSAM desired, HKEY* result);
// A string value (REG_SZ): with null `data` only its size with the NUL; ERROR_MORE_DATA
// with the needed size when `*size` is too small. A null or empty name is the default value.
LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
// Sets a string value; the key's section is made when missing.
LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegCloseKey(HKEY key);
