#pragma once

// The turn that this session's writers of one profile file take before they open it. Where
// the system cannot rename over a file that anybody holds open (Wine, systems before Windows
// 10, file systems other than NTFS), a writer waiting for the file's lock with the file open
// would keep the lock's holder from putting its new text in place, and writers would push each
// other back until they all ran out of time. Waiting here, with nothing open, they do not. The
// file's lock still keeps apart the writers of other sessions and machines.

#include <chrono>
#include <system_error>

#include "platform/text/wide_string.h"
#include "win32/kernel32.h"

namespace platform::profile {

class WriterTurn {
 public:
  WriterTurn() = default;
  ~WriterTurn();
  WriterTurn(const WriterTurn&) = delete;
  WriterTurn& operator=(const WriterTurn&) = delete;

  // Waits until `deadline` for the other writers of `target` in this session;
  // ProfileError::LockTimedOut after that. A turn that cannot be had at all (its name taken by
  // an object that we may not use) is gone without: the file's lock alone then keeps writers
  // apart, so nobody can stop a write by taking the name.
  std::error_code Take(const WideString& target, std::chrono::steady_clock::time_point deadline);

 private:
  HANDLE m_hMutex = nullptr;
  bool m_bOwned = false;
};

}  // namespace platform::profile
