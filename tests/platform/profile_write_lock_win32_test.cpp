// What another program that holds a profile file can do to a write on Windows: a writer of
// another session holding the writers' lock, or a program holding the file open without
// letting others write it. The write waits its bound, fails and says why, leaves the file as
// it was, and goes through once the file is let go.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/error/win32_error.h"
#include "platform/profile/profile.h"
#include "platform/profile/write_lock_win32.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"
#include "win32/kernel32.h"

namespace {

namespace t = tessaly::test;
using std::chrono::milliseconds;

const std::string kText = "[WEB]\r\nSimulateCache=1\r\n";
const std::string kWritten = "[WEB]\r\nSimulateCache=0\r\n";

struct Holder {
  const char* name;
  DWORD share;            // what the holder lets others do with the file
  bool writersLock;       // whether it holds the writers' lock
  std::error_code error;  // what the write reports after its wait
};

class HeldFile : public ::testing::TestWithParam<Holder> {};

TEST_P(HeldFile, IsWaitedForItsBoundThenTheWriteFailsAndSaysWhy) {
  const Holder& holder = GetParam();
  t::TempDir dir;
  const std::string file = dir / "default.cfg";
  t::WriteFile(file, kText);
  const HANDLE held = CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, holder.share, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  OVERLAPPED place{};
  place.Offset = platform::profile::kWriterLockOffsetLow;
  place.OffsetHigh = platform::profile::kWriterLockOffsetHigh;
  if (holder.writersLock) {
    ASSERT_TRUE(LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place));
  }
  platform::profile::WriteOptions options;
  options.lockWait = milliseconds(300);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::profile::Write(file, "WEB", "SimulateCache", "0", options), holder.error);
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_GE(waited, milliseconds(300));
  EXPECT_LT(waited, std::chrono::seconds(5)) << "waited far beyond its bound";
  CloseHandle(held);
  EXPECT_EQ(t::ReadFile(file), kText);
  EXPECT_FALSE(platform::profile::Write(file, "WEB", "SimulateCache", "0", options));
  EXPECT_EQ(t::ReadFile(file), kWritten);
  EXPECT_EQ(t::ListFolder(dir.Path()), "default.cfg");
}

const Holder kHolders[] = {
    {"WritersLock", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true,
     platform::profile::ProfileError::LockTimedOut},
    {"OpenForReadingOnly", FILE_SHARE_READ, false, platform::Win32Error(ERROR_SHARING_VIOLATION)},
};

INSTANTIATE_TEST_SUITE_P(Holders, HeldFile, ::testing::ValuesIn(kHolders), t::CaseName{});

}  // namespace
