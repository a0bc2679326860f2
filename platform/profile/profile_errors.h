#pragma once

// The failures of profile reads and writes that the system's own error numbers do not name,
// as error codes of their own category, so that a caller can tell them apart and a user
// reads what went wrong.

#include <system_error>

namespace platform::profile {

enum class ProfileError {
  NotRegularFile = 1,  // a FIFO, a device, or a link to one, where the file should be
  FileTooLarge,        // larger than a settings file can be (kMaxFileSize)
  TextNotWritable,     // a name or value that would not read back as itself
  LockTimedOut,        // another writer held the file for longer than a write waits
  UntrustedLink,       // a symbolic link that another user planted in a shared folder
  BadEncoding,         // a UTF-16 file whose text is cut in the middle of a character
};

const std::error_category& ProfileCategory();
std::error_code make_error_code(ProfileError error);

// The errno value that says the same, for the calls that report through errno.
int ErrnoOf(std::error_code error);

}  // namespace platform::profile

template <>
struct std::is_error_code_enum<platform::profile::ProfileError> : std::true_type {};
