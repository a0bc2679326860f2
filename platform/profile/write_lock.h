#pragma once

// The lock that writers of a profile file take turns with. It is an open-file-description
// write lock on the file itself, which the system grants only through a descriptor open for
// writing: a user who may merely read the file or its folder cannot hold it. Readers take no
// lock and never wait, since a write replaces the file whole.

#include <chrono>
#include <system_error>

namespace platform::profile {

// Locks the whole file open as `fd` for writing, waiting until `deadline` for another writer
// to let go; ProfileError::LockTimedOut after that. The lock goes with the last descriptor of
// that open file.
std::error_code LockForWriting(int fd, std::chrono::steady_clock::time_point deadline);

// Locks at once or not at all: false when another process holds a lock on the file.
bool TryLockForWriting(int fd);

}  // namespace platform::profile
