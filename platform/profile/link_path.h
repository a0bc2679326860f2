#pragma once

// The file that a write through a path replaces: symbolic links followed as the system would
// follow them for the writer, so that nobody can redirect a write with a planted link.

#include <string>
#include <system_error>

namespace platform::profile {

// Follows the symbolic links of the path's last part to the file a write must replace, which
// may not exist yet. A link in a folder that everyone may write but only owners may clean up
// (sticky and world-writable, as /tmp) is followed only when the writer or the folder's owner
// owns it, as the kernel's protected_symlinks rule has it: another user's link there gives
// ProfileError::UntrustedLink.
std::error_code ResolveLinks(const std::string& path, std::string& target);

}  // namespace platform::profile
