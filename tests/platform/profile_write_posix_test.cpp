// Writes of profile files that only the POSIX back end has to get right: modes and the umask,
// symbolic links, FIFOs, file size limits and writers in child processes.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/profile/file_faults.h"
#include "platform/profile/profile.h"
#include "tests/support/case_name.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::test::ListFolder;
using tessaly::test::ReadFile;
using tessaly::test::StatOf;
using tessaly::test::TempDir;
using tessaly::test::WriteFile;
namespace faults = platform::profile::faults;

const std::string kOriginal = "[General]\r\nCannedScriptType = 0   \r\n\r\n[WEB]\n  SimulateCache=1\nx=1";

bool Write(const std::string& file, const char* key, const char* value) {
  return platform::profile::WritePrivateProfileStringA("WEB", key, value, file.c_str()) == TRUE;
}

// Runs `body` in a child process and gives its exit status (-1 when it did not exit).
template <typename Body>
int InChild(Body body) {
  return tessaly::test::WaitFor(tessaly::test::StartChild(body));
}

TEST(ProfileWritePosix, LeavesTheFileItselfAloneWhenNothingChanges) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  const struct stat before = StatOf(file);
  ASSERT_TRUE(platform::profile::WritePrivateProfileStringA("General", "CannedScriptType", "0", file.c_str()));
  EXPECT_EQ(StatOf(file).st_ino, before.st_ino);
}

TEST(ProfileWritePosix, CreatesANewFileWithTheUmaskApplied) {
  TempDir dir;
  const std::string file = dir / "new.cfg";
  const mode_t previous = ::umask(027);
  ASSERT_TRUE(Write(file, "SimulateCache", "1"));
  ::umask(previous);
  EXPECT_EQ(ReadFile(file), "[WEB]\r\nSimulateCache=1\r\n");
  EXPECT_EQ(StatOf(file).st_mode & 0777, 0640u);
}

TEST(ProfileWritePosix, KeepsThePermissionsOfTheFile) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  ::chmod(file.c_str(), 0604);
  ASSERT_TRUE(Write(file, "SimulateCache", "0"));
  EXPECT_EQ(StatOf(file).st_mode & 07777, 0604u);
}

TEST(ProfileWritePosix, WritesThroughSymbolicLinksAtTheirTarget) {
  TempDir dir;
  ::mkdir((dir / "real").c_str(), 0700);
  const std::string target = dir / "real/default.cfg";
  WriteFile(target, kOriginal);
  ASSERT_EQ(::symlink("real/default.cfg", (dir / "hop").c_str()), 0);
  ASSERT_EQ(::symlink("hop", (dir / "link.cfg").c_str()), 0);
  ASSERT_TRUE(Write(dir / "link.cfg", "SimulateCache", "0"));
  struct stat link {};
  ASSERT_EQ(::lstat((dir / "link.cfg").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode));
  EXPECT_NE(ReadFile(target).find("SimulateCache=0\n"), std::string::npos);
  EXPECT_EQ(ListFolder(dir / "real"), "default.cfg");
}

// A FIFO, a device or a link to one is not a settings file: the write says so and leaves it.
TEST(ProfileWritePosix, RefusesWhatIsNotARegularFile) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("fifo", (dir / "link.cfg").c_str()), 0);
  for (const std::string& file : {dir / "fifo", dir / "link.cfg", std::string("/dev/null")}) {
    EXPECT_EQ(platform::profile::Write(file, "WEB", "SimulateCache", "0"),
              platform::profile::ProfileError::NotRegularFile)
        << file;
  }
  EXPECT_EQ(ListFolder(dir.Path()), "fifo link.cfg");
}

// A write that cannot be done for reasons of the folder's mode or of the process's limits: it
// reports failure, the original stays byte for byte and nothing is left beside it. The write
// runs in a child, so that a file size limit stays there.
struct Obstacle {
  const char* name;
  void (*arrange)(const TempDir& dir);
  void (*inWriter)();
};

class FailedWritePosix : public ::testing::TestWithParam<Obstacle> {};

TEST_P(FailedWritePosix, LeavesTheOriginalAsItWas) {
  const Obstacle& obstacle = GetParam();
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  if (obstacle.arrange) obstacle.arrange(dir);
  const int status = InChild([&] {
    if (obstacle.inWriter) obstacle.inWriter();
    _exit(Write(file, "SimulateCache", std::string(4096, '0').c_str()) ? 1 : 0);
  });
  ::chmod(dir.Path().c_str(), 0700);
  EXPECT_EQ(status, 0) << "the write reported success";
  EXPECT_EQ(ListFolder(dir.Path()), "default.cfg");
  EXPECT_EQ(ReadFile(file), kOriginal);
}

const Obstacle kObstacles[] = {
    {"ReadOnlyFolder", [](const TempDir& dir) { ::chmod(dir.Path().c_str(), 0555); }, nullptr},
    {"DiskFull", nullptr,
     [] {
       std::signal(SIGXFSZ, SIG_IGN);
       const rlimit limit{1024, RLIM_INFINITY};
       ::setrlimit(RLIMIT_FSIZE, &limit);
     }},
};

INSTANTIATE_TEST_SUITE_P(Obstacles, FailedWritePosix, ::testing::ValuesIn(kObstacles), tessaly::test::CaseName{});

// The process ends right before each step in turn: the file is then the whole old text or
// the whole new one, never anything in between.
TEST(InterruptedWrite, ACrashAtAnyStepLeavesTheOldOrTheNewFile) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  std::string expectedNew = kOriginal;
  expectedNew.replace(expectedNew.find("  SimulateCache=1"), 17, "SimulateCache=0");
  for (int nth = 1; nth < 100; ++nth) {
    WriteFile(file, kOriginal);
    const int status = InChild([&] {
      faults::Arm(nth, faults::Action::Crash);
      _exit(Write(file, "SimulateCache", "0") ? 0 : 1);
    });
    const std::string now = ReadFile(file);
    EXPECT_TRUE(now == kOriginal || now == expectedNew) << "crash before step " << nth;
    if (status != faults::kCrashExitStatus) {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(now, expectedNew);
      return;
    }
  }
  FAIL() << "the write never got past its crashes";
}

// Writers in several processes, each setting keys of its own in one file at the same time:
// every update survives.
TEST(ConcurrentWrites, LoseNoUpdateAcrossProcesses) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  constexpr int kWriters = 4;
  constexpr int kKeysEach = 40;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.push_back(tessaly::test::StartChild([&] {
      bool ok = true;
      for (int k = 0; k < kKeysEach; ++k) {
        const std::string key = "Key" + std::to_string(w) + "_" + std::to_string(k);
        ok = platform::profile::WritePrivateProfileStringA("Writer", key.c_str(), std::to_string(k).c_str(),
                                                           file.c_str()) &&
             ok;
      }
      _exit(ok ? 0 : 1);
    }));
  }
  for (pid_t writer : writers) EXPECT_EQ(tessaly::test::WaitFor(writer), 0);
  for (int w = 0; w < kWriters; ++w) {
    for (int k = 0; k < kKeysEach; ++k) {
      const std::string key = "Key" + std::to_string(w) + "_" + std::to_string(k);
      EXPECT_EQ(static_cast<int>(platform::profile::GetPrivateProfileIntA("Writer", key.c_str(), -1, file.c_str())), k)
          << key;
    }
  }
  EXPECT_EQ(ListFolder(dir.Path()), "default.cfg");
  EXPECT_EQ(ReadFile(file).substr(0, kOriginal.size()), kOriginal);
}

}  // namespace
