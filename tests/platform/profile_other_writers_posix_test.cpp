// What other processes and other users can do to a write of a profile file: temporary files
// that a killed writer left or a stranger planted, the writers' lock, symbolic links in shared
// folders, and the file's owner and mode bits.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <string>

#include "platform/profile/profile.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

namespace {

namespace t = tessaly::test;
using platform::profile::ProfileError;
using t::ListFolder;
using t::ReadFile;
using t::TempDir;
using t::WriteFile;

const std::string kText = "[WEB]\nSimulateCache=1\n";
const std::string kWritten = "[WEB]\nSimulateCache=0\n";

std::error_code WriteZero(const std::string& file, const platform::profile::WriteOptions& options = {}) {
  return platform::profile::Write(file, "WEB", "SimulateCache", "0", options);
}

// A folder that every user may create files in but only remove their own, as /tmp.
std::string SharedFolder(const TempDir& dir) {
  ::chmod(dir.Path().c_str(), 0755);
  const std::string shared = dir / "shared";
  ::mkdir(shared.c_str(), 0755);
  ::chmod(shared.c_str(), 01777);
  return shared;
}

// The names an earlier writer with the process id `pid` gave its temporary files.
void PlantPidTempNames(const std::string& folder, const std::string& name, pid_t pid, int count) {
  for (int n = 1; n <= count; ++n)
    WriteFile(folder + "/." + name + ".tmp-" + std::to_string(pid) + "-" + std::to_string(n), "partial");
}

// A process killed while writing, with the process id the next writer has (as in a container,
// where the tool often runs with the same one): its temporary files are not in the way, and
// the next write removes them.
TEST(TempFiles, AKilledWritersFilesNeitherBlockTheNextWriteNorStay) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kText);
  const pid_t writer = t::StartChild([&] {
    PlantPidTempNames(dir.Path(), "default.cfg", ::getpid(), 2000);
    for (const char* name : {".default.cfg.tmp-Ab3dE6gH9jK1", ".default.cfg.tmp-zzzzzzzzzzzz"})
      WriteFile(dir / name, "partial");
    _exit(WriteZero(file) ? 1 : 0);
  });
  EXPECT_EQ(t::WaitFor(writer), 0);
  EXPECT_EQ(ReadFile(file), kWritten);
  EXPECT_EQ(ListFolder(dir.Path()), "default.cfg");
}

// Files of the temporary names' form that another user made in a shared folder: not in the
// way of a write there, and not removed by it.
TEST(TempFiles, AnotherUsersFilesOfTheNamesFormNeitherBlockNorGo) {
  if (!t::CanActAsOtherUser()) GTEST_SKIP() << "acting as another user needs root";
  TempDir dir;
  const std::string shared = SharedFolder(dir);
  const std::string file = shared + "/default.cfg";
  WriteFile(file, kText);
  t::ReadySignal go;
  const pid_t writer = t::StartChild([&] {
    if (!go.Await()) _exit(2);
    _exit(WriteZero(file) ? 1 : 0);
  });
  const pid_t stranger = t::StartAsOtherUser([&] {
    PlantPidTempNames(shared, "default.cfg", writer, 2000);
    WriteFile(shared + "/.default.cfg.tmp-Ab3dE6gH9jK1", "planted");
  });
  ASSERT_EQ(t::WaitFor(stranger), 0);
  const std::string planted = ListFolder(shared);
  go.Give();
  EXPECT_EQ(t::WaitFor(writer), 0);
  EXPECT_EQ(ReadFile(file), kWritten);
  EXPECT_EQ(ListFolder(shared), planted) << "only the stranger's files beside the settings file";
}

// A user who may only read the file and its folder takes every lock there is on both: a
// write goes through all the same, at once.
TEST(WriteLock, AUserWhoMayOnlyReadCannotHoldIt) {
  if (!t::CanActAsOtherUser()) GTEST_SKIP() << "acting as another user needs root";
  TempDir dir;
  ::chmod(dir.Path().c_str(), 0755);
  const std::string file = dir / "default.cfg";
  WriteFile(file, kText);
  ::chmod(file.c_str(), 0644);
  t::ReadySignal holding;
  const pid_t stranger = t::StartAsOtherUser([&] {
    const int folder = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    const int settings = ::open(file.c_str(), O_RDONLY);
    if (folder < 0 || settings < 0 || ::flock(folder, LOCK_EX) != 0 || ::flock(settings, LOCK_EX) != 0) _exit(3);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    (void)::fcntl(settings, F_OFD_SETLK, &whole);  // refused: the file is not open for writing
    holding.Give();
    ::pause();
  });
  ASSERT_TRUE(holding.Await());
  const pid_t writer = t::StartChild([&] {
    ::alarm(4);  // a write that waits for the stranger ends here
    _exit(WriteZero(file) ? 1 : 0);
  });
  EXPECT_EQ(t::WaitFor(writer), 0);
  t::StopChild(stranger);
  EXPECT_EQ(ReadFile(file), kWritten);
}

// Another writer of the file holds its lock: a write waits for it a bounded time, then fails
// and says why; once the lock is let go, writes go through again.
TEST(WriteLock, AHeldLockIsWaitedForABoundedTime) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kText);
  t::ReadySignal holding;
  const pid_t holder = t::StartChild([&] {
    const int settings = ::open(file.c_str(), O_RDWR);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(settings, F_OFD_SETLK, &whole) != 0) _exit(3);
    holding.Give();
    ::pause();
  });
  ASSERT_TRUE(holding.Await());
  platform::profile::WriteOptions options;
  options.lockWait = std::chrono::milliseconds(200);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(WriteZero(file, options), ProfileError::LockTimedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << "waited far too long";
  EXPECT_EQ(ReadFile(file), kText);
  t::StopChild(holder);
  EXPECT_FALSE(WriteZero(file, options));
  EXPECT_EQ(ReadFile(file), kWritten);
  EXPECT_EQ(ListFolder(dir.Path()), "default.cfg");
}

// A folder that its user may write and enter but not list is no obstacle to a write.
TEST(WriteLock, AFolderWithoutReadPermissionIsNoObstacle) {
  if (!t::CanActAsOtherUser()) GTEST_SKIP() << "acting as another user needs root";
  TempDir dir;
  ::chmod(dir.Path().c_str(), 0755);
  const std::string folder = dir / "unlisted";
  ::mkdir(folder.c_str(), 0700);
  const std::string file = folder + "/default.cfg";
  WriteFile(file, kText);
  ASSERT_EQ(::chown(folder.c_str(), t::kOtherUser, t::kOtherGroup), 0);
  ASSERT_EQ(::chown(file.c_str(), t::kOtherUser, t::kOtherGroup), 0);
  ::chmod(folder.c_str(), 0300);
  const pid_t writer = t::StartAsOtherUser([&] { _exit(WriteZero(file) ? 1 : 0); });
  EXPECT_EQ(t::WaitFor(writer), 0);
  EXPECT_EQ(ReadFile(file), kWritten);
}

// A symbolic link that another user planted in a shared folder, pointing at a file of the
// writer's: followed, it would let that user choose what the writer overwrites.
TEST(WriteLinks, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  if (!t::CanActAsOtherUser()) GTEST_SKIP() << "acting as another user needs root";
  TempDir dir;
  const std::string shared = SharedFolder(dir);
  const std::string target = dir / "own.cfg";
  WriteFile(target, kText);
  const pid_t stranger =
      t::StartAsOtherUser([&] { _exit(::symlink(target.c_str(), (shared + "/settings.cfg").c_str()) == 0 ? 0 : 3); });
  ASSERT_EQ(t::WaitFor(stranger), 0);
  EXPECT_EQ(WriteZero(shared + "/settings.cfg"), ProfileError::UntrustedLink);
  EXPECT_EQ(ReadFile(target), kText);
  EXPECT_EQ(ListFolder(shared), "settings.cfg");
  // The writer's own link there is followed.
  ASSERT_EQ(::symlink(target.c_str(), (shared + "/mine.cfg").c_str()), 0);
  EXPECT_FALSE(WriteZero(shared + "/mine.cfg"));
  EXPECT_EQ(ReadFile(target), kWritten);
}

// A file of another user's with its set-user-id and set-group-id bits, written by root: the
// owner and every mode bit stay.
TEST(WritePermissions, OwnerAndSetIdBitsStay) {
  if (!t::CanActAsOtherUser()) GTEST_SKIP() << "setting another owner needs root";
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kText);
  ASSERT_EQ(::chown(file.c_str(), t::kOtherUser, t::kOtherGroup), 0);
  ASSERT_EQ(::chmod(file.c_str(), 06754), 0);
  ASSERT_FALSE(WriteZero(file));
  const struct stat after = t::StatOf(file);
  EXPECT_EQ(after.st_uid, t::kOtherUser);
  EXPECT_EQ(after.st_gid, t::kOtherGroup);
  EXPECT_EQ(after.st_mode & 07777, 06754u);
  EXPECT_EQ(ReadFile(file), kWritten);
}

// The file is replaced, not rewritten in place: another hard link to it keeps the old text.
TEST(WritePermissions, AnotherHardLinkKeepsTheOldText) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kText);
  ASSERT_EQ(::link(file.c_str(), (dir / "other.cfg").c_str()), 0);
  ASSERT_FALSE(WriteZero(file));
  EXPECT_EQ(ReadFile(file), kWritten);
  EXPECT_EQ(ReadFile(dir / "other.cfg"), kText);
  EXPECT_EQ(t::StatOf(file).st_nlink, 1u);
}

}  // namespace
