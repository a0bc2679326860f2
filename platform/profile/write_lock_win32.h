#pragma once

// Where writers of a profile file on Windows take turns: an exclusive LockFileEx lock of one
// byte at 2^63 - 2^32, far beyond the end of any settings file, so that the lock, which Windows
// enforces on the bytes it covers, never stands in a reader's way. Every writer, of whatever
// version, must lock the same byte.

#include "win32/kernel32.h"

namespace platform::profile {

inline constexpr DWORD kWriterLockOffsetHigh = 0x7FFFFFFF;
inline constexpr DWORD kWriterLockOffsetLow = 0;

}  // namespace platform::profile
