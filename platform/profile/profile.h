#pragma once

// Profile (INI) files with the semantics of the Win32 functions of these names, and the
// C++ calls beneath them for callers that want the whole value or the reason of a failure.
// They are ours on every system, in this namespace: on Windows kernel32 has functions of the
// same names, which a caller that named them without the namespace would reach instead, and
// which give none of these guarantees (one atomic change, nothing lost, values that read back
// as written).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/profile/profile_edit.h"
#include "platform/profile/profile_errors.h"
#include "platform/profile/profile_file.h"
#include "win32/windef.h"

namespace platform::profile {

// The value of `key` in `section`, or `defaultText` (trailing spaces removed; null is the
// empty text), cut to `size` - 1 bytes and NUL-terminated. Returns the bytes copied.
// A null `section` lists the section names, a null `key` the key names of the section,
// each ending in a NUL, the list ending in a second one.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, DWORD size, LPCSTR file);

// The leading decimal integer of the value, or `defaultValue` when the key is missing,
// has no "=" or an empty value.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file);

// Sets the value, creating file, section and key as needed; a null `value` deletes the key,
// a null `key` the section. FALSE when the write could not be done (errno tells why); the
// file is then as it was.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// The value as the string read gives it, whole: nothing where the read gives the default.
std::optional<std::string> ReadString(const std::string& file, std::string_view section, std::string_view key);
std::optional<std::string> ReadString(const FileText& content, std::string_view section, std::string_view key);

// GetPrivateProfileStringA on a file's text read before, for a caller that reads the file
// once and must tell an unreadable file from a missing one.
DWORD CopyProfileString(const FileText& content, LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer,
                        DWORD size);

// What the integer read gives.
std::int32_t ReadInt(const std::string& file, std::string_view section, std::string_view key,
                     std::int32_t defaultValue);
std::int32_t ReadInt(const FileText& content, std::string_view section, std::string_view key,
                     std::int32_t defaultValue);

// Whether the text has a section of that name.
bool HasSection(const FileText& content, std::string_view section);

// Whether the reads of the file see its content: a missing file is fine, a file that
// exists but cannot be read is not.
std::error_code CheckReadable(const std::string& file);

// The write beneath WritePrivateProfileStringA; without a key it deletes the section, without
// a value the key. A name or value that would not read back as itself is refused with
// ProfileError::TextNotWritable.
std::error_code Write(const std::string& file, std::string_view section, std::optional<std::string_view> key,
                      std::optional<std::string_view> value, const WriteOptions& options = {});

// Several changes as one change of the file: one read, the changes in order with the same
// smallest edits as single writes make, one atomic replace and one flush. When any change
// cannot be written (ProfileError::TextNotWritable) or any step fails, nothing is written and
// the file stays exactly as it was. A failed write, of one key or of several, is also told to
// the store-failed observer (store_failed.h).
std::error_code WriteChanges(const std::string& file, std::span<const ProfileChange> changes,
                             const WriteOptions& options = {});

}  // namespace platform::profile
