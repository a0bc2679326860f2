// Writers of one profile file on both systems: the writers' lock, held by another writer, is
// waited for a bounded time; writers at the same time lose no update; the temporary files that
// killed writers left go with the next write. The writers are threads with their own handles of
// the file: the lock belongs to the open file (an open file description on POSIX, a handle on
// Windows), so threads take turns as processes do.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/profile/profile_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace t = tessaly::test;
using platform::profile::ProfileError;
using std::chrono::milliseconds;

const std::string kText = "[WEB]\r\nSimulateCache=1\r\n";
const std::string kWritten = "[WEB]\r\nSimulateCache=0\r\n";

std::error_code WriteZero(const std::string& file, milliseconds lockWait) {
  platform::profile::WriteOptions options;
  options.lockWait = lockWait;
  return platform::profile::Write(file, "WEB", "SimulateCache", "0", options);
}

// A writer that holds the file's lock until it is let go: its change, made under the lock,
// waits for `release` and then changes nothing.
class LockHolder {
 public:
  explicit LockHolder(const std::string& file)
      : m_thread([this, file] {
          m_result = platform::profile::UpdateFile(file, [this](std::string_view) -> std::optional<std::string> {
            m_holding.set_value();
            m_release.get_future().wait();
            return std::nullopt;
          });
        }) {
    m_holding.get_future().wait();
  }
  ~LockHolder() { Release(); }

  std::error_code Release() {
    if (m_thread.joinable()) {
      m_release.set_value();
      m_thread.join();
    }
    return m_result;
  }

 private:
  std::promise<void> m_holding;
  std::promise<void> m_release;
  std::error_code m_result;
  std::thread m_thread;
};

TEST(WriteLock, AnotherWritersLockIsWaitedForItsBoundThenTheWriteFailsAndSaysWhy) {
  t::TempDir dir;
  const std::string file = dir / "default.cfg";
  t::WriteFile(file, kText);
  LockHolder holder(file);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(WriteZero(file, milliseconds(300)), ProfileError::LockTimedOut);
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_GE(waited, milliseconds(300));
  EXPECT_LT(waited, std::chrono::seconds(5)) << "waited far beyond its bound";
  EXPECT_EQ(t::ReadFile(file), kText);
  EXPECT_FALSE(holder.Release());
  EXPECT_FALSE(WriteZero(file, milliseconds(300)));
  EXPECT_EQ(t::ReadFile(file), kWritten);
  EXPECT_EQ(t::ListFolder(dir.Path()), "default.cfg");
}

// Writers in several threads, each setting keys of its own in one file at the same time:
// every update survives.
TEST(ConcurrentWrites, LoseNoUpdate) {
  t::TempDir dir;
  const std::string file = dir / "default.cfg";
  t::WriteFile(file, kText);
  constexpr int kWriters = 4;
  constexpr int kKeysEach = 25;
  std::vector<std::thread> writers;
  std::vector<int> failures(kWriters, 0);
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      for (int k = 0; k < kKeysEach; ++k) {
        const std::string key = "Key" + std::to_string(w) + "_" + std::to_string(k);
        if (platform::profile::Write(file, "Writer", key, std::to_string(k))) ++failures[w];
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, std::vector<int>(kWriters, 0));
  for (int w = 0; w < kWriters; ++w) {
    for (int k = 0; k < kKeysEach; ++k) {
      const std::string key = "Key" + std::to_string(w) + "_" + std::to_string(k);
      EXPECT_EQ(static_cast<int>(platform::profile::GetPrivateProfileIntA("Writer", key.c_str(), -1, file.c_str())), k)
          << key;
    }
  }
  EXPECT_EQ(t::ListFolder(dir.Path()), "default.cfg");
  EXPECT_EQ(t::ReadFile(file).substr(0, kText.size()), kText);
}

// Temporary files of the file's name form that are older than the write (a killed writer's)
// go with it; a newer one (a live writer's), another file's and one of another form stay.
TEST(TempFiles, AKilledWritersFilesGoWithTheNextWrite) {
  t::TempDir dir;
  const std::string file = dir / "default.cfg";
  t::WriteFile(file, kText);
  const auto now = std::filesystem::file_time_type::clock::now();
  const struct {
    const char* name;
    std::filesystem::file_time_type written;
  } planted[] = {{".default.cfg.tmp-Ab3dE6gH9jK1", now - std::chrono::hours(1)},
                 {".default.cfg.tmp-Zy9xW8vU7tS6", now + std::chrono::hours(1)},
                 {".default.cfg.tmp-short", now - std::chrono::hours(1)},
                 {".other.cfg.tmp-Ab3dE6gH9jK1", now - std::chrono::hours(1)}};
  for (const auto& p : planted) {
    t::WriteFile(dir / p.name, "partial");
    std::filesystem::last_write_time(dir / p.name, p.written);
  }
  EXPECT_FALSE(WriteZero(file, platform::profile::kLockWait));
  EXPECT_EQ(t::ListFolder(dir.Path()),
            ".default.cfg.tmp-Zy9xW8vU7tS6 .default.cfg.tmp-short .other.cfg.tmp-Ab3dE6gH9jK1 default.cfg");
  EXPECT_EQ(t::ReadFile(file), kWritten);
}

}  // namespace
