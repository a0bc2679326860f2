#include "platform/profile/write_lock.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/profile/file_faults.h"
#include "platform/profile/file_system.h"
#include "platform/profile/profile_errors.h"

namespace platform::profile {

namespace {

// Polled rather than waited for in the kernel, so that the wait ends at the deadline without
// a signal. Writers of the file hold the lock for a few milliseconds and let it go between
// writes only briefly, so a waiter looks often at first, lest it never find the gap; a lock
// held longer is someone else's business and is looked at less often.
constexpr std::chrono::microseconds kShortPause{200};
constexpr std::chrono::milliseconds kLongPause{5};
constexpr std::chrono::milliseconds kShortWait{100};

int TryLock(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &whole);
}

bool HeldByAnother(int error) { return error == EAGAIN || error == EACCES; }

}  // namespace

bool TryLockForWriting(int fd) { return TryLock(fd) == 0; }

std::error_code LockForWriting(int fd, std::chrono::steady_clock::time_point deadline) {
  if (!faults::Step()) return LastError();
  const auto started = std::chrono::steady_clock::now();
  for (;;) {
    if (TryLock(fd) == 0) return {};
    if (errno == EINTR) continue;
    if (!HeldByAnother(errno)) return LastError();
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return ProfileError::LockTimedOut;
    const std::chrono::steady_clock::duration pause =
        now - started < kShortWait ? std::chrono::steady_clock::duration(kShortPause) : kLongPause;
    std::this_thread::sleep_for(std::min(pause, deadline - now));
  }
}

}  // namespace platform::profile
