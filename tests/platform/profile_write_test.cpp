// Writes of profile files on disk, on both systems: what stays, what is replaced, and that a
// write that fails, at whatever step, loses nothing and says why.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/front_end/front_end.h"
#include "platform/profile/file_faults.h"
#include "platform/profile/profile.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::test::ListFolder;
using tessaly::test::ReadFile;
using tessaly::test::TempDir;
using tessaly::test::WriteFile;
namespace faults = platform::profile::faults;

const std::string kOriginal =
    "; run-time settings\r\n"
    "[General]\r\n"
    "CannedScriptType = 0   \r\n"
    "\r\n"
    "[WEB]\n"
    "  SimulateCache=1\n"
    "SearchForImages = True ; kept as is\n"
    "\n"
    "[Other]\r\n"
    "x=1";

bool Write(const std::string& file, const char* key, const char* value) {
  return platform::profile::WritePrivateProfileStringA("WEB", key, value, file.c_str()) == TRUE;
}

// Read-only as each system marks it: no write bits, or the read-only attribute.
void MakeReadOnly(const std::string& path) {
  namespace fs = std::filesystem;
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

TEST(ProfileWrite, KeepsEveryLineItDoesNotChange) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  ASSERT_TRUE(Write(file, "simulatecache", "0"));
  ASSERT_TRUE(Write(file, "ResetContext", "False"));
  EXPECT_EQ(ReadFile(file),
            "; run-time settings\r\n"
            "[General]\r\n"
            "CannedScriptType = 0   \r\n"
            "\r\n"
            "[WEB]\n"
            "SimulateCache=0\n"
            "SearchForImages = True ; kept as is\n"
            "ResetContext=False\r\n"
            "\n"
            "[Other]\r\n"
            "x=1");
}

TEST(ProfileWrite, LeavesTheFileAloneWhenNothingChanges) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  const auto before = std::filesystem::last_write_time(file);
  ASSERT_TRUE(platform::profile::WritePrivateProfileStringA("General", "CannedScriptType", "0", file.c_str()));
  ASSERT_TRUE(Write(file, "Missing", nullptr));
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
  EXPECT_EQ(ReadFile(file), kOriginal);
}

TEST(ProfileWrite, ChangingNothingInAReadOnlyFileSucceeds) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  MakeReadOnly(file);
  EXPECT_TRUE(platform::profile::WritePrivateProfileStringA("General", "CannedScriptType", "0", file.c_str()));
  EXPECT_TRUE(Write(file, "Missing", nullptr));
  EXPECT_FALSE(Write(file, "SimulateCache", "0"));
  EXPECT_EQ(ReadFile(file), kOriginal);
}

TEST(ProfileWrite, DeletingFromAMissingFileCreatesNothing) {
  TempDir dir;
  EXPECT_TRUE(Write(dir / "none.cfg", "SimulateCache", nullptr));
  EXPECT_EQ(ListFolder(dir.Path()), "");
}

TEST(ProfileWrite, RefusesAFileOverTheSizeLimit) {
  TempDir dir;
  const std::string file = dir / "big.cfg";
  WriteFile(file, "[WEB]\n");
  constexpr std::uintmax_t kSize = std::uintmax_t{64} << 30;
  std::error_code sparse;
  std::filesystem::resize_file(file, kSize, sparse);
  if (sparse) GTEST_SKIP() << "this file system holds no 64 GiB file";
  EXPECT_EQ(platform::profile::Write(file, "WEB", "SimulateCache", "0"), platform::profile::ProfileError::FileTooLarge);
  EXPECT_EQ(std::filesystem::file_size(file), kSize);
  EXPECT_EQ(ListFolder(dir.Path()), "big.cfg");
}

// One change of several keys is refused whole when one of them cannot be written.
TEST(ProfileWrite, ChangesAreWrittenAllOrNone) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  const platform::profile::ProfileChange refused[] = {
      {"WEB", "SimulateCache", "0"}, {"WEB", "CustomUserAgent", "a\nb"}, {"WEB", "ResetContext", "False"}};
  EXPECT_EQ(platform::profile::WriteChanges(file, refused), platform::profile::ProfileError::TextNotWritable);
  EXPECT_EQ(ReadFile(file), kOriginal);
  const platform::profile::ProfileChange written[] = {{"WEB", "SimulateCache", "0"}, {"WEB", "ResetContext", "False"}};
  EXPECT_FALSE(platform::profile::WriteChanges(file, written));
  const std::string now = ReadFile(file);
  EXPECT_NE(now.find("SimulateCache=0\n"), std::string::npos);
  EXPECT_NE(now.find("ResetContext=False\r\n"), std::string::npos);
}

struct StoreFailure {
  std::string file;
  std::error_code error;
};

class StoreFailureRecorder : public platform::FrontEnd {
 public:
  void OnStoreFailed(std::string_view file, std::error_code error) override {
    heard.push_back({std::string(file), error});
  }
  std::vector<StoreFailure> heard;
};

// A front end hears of each write that failed, once, with the file and the reason; a write
// that had nothing to change did not fail.
TEST(StoreFailed, EachFailedWriteIsToldWithItsFileAndReason) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  MakeReadOnly(file);
  StoreFailureRecorder frontEnd;
  platform::Attachment attached = platform::Attach(frontEnd);
  const auto& heard = frontEnd.heard;
  EXPECT_FALSE(Write(file, "SimulateCache", "0"));
  EXPECT_TRUE(platform::profile::WritePrivateProfileStringA("General", "CannedScriptType", "0", file.c_str()));
  const platform::profile::ProfileChange changes[] = {{"WEB", "A", "1"}, {"WEB", "B", "2"}};
  EXPECT_TRUE(platform::profile::WriteChanges(file, changes));
  EXPECT_FALSE(Write(dir / "other.cfg", "Bad", "a\nb"));
  attached.Reset();
  EXPECT_FALSE(Write(file, "SimulateCache", "0"));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].file, file);
  EXPECT_EQ(heard[0].error, std::errc::permission_denied);
  EXPECT_EQ(heard[1].file, file);
  EXPECT_EQ(heard[2].file, dir / "other.cfg");
  EXPECT_EQ(heard[2].error, platform::profile::ProfileError::TextNotWritable);
}

std::string Utf16Le(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) bytes += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

// A UTF-16 file stays one: the new value in Unicode, every other character as it was, an
// unpaired surrogate included.
TEST(ProfileWrite, KeepsAUtf16FileUtf16) {
  TempDir dir;
  const std::string file = dir / "unicode.cfg";
  WriteFile(file, Utf16Le(u"[WEB]\r\nSimulateCache=1\r\nName=\u65e5\U0001F600\xD800!\r\n"));
  ASSERT_TRUE(Write(file, "SimulateCache", "caf\xE9"));
  ASSERT_TRUE(Write(file, "New", "1"));
  EXPECT_EQ(ReadFile(file), Utf16Le(u"[WEB]\r\nSimulateCache=caf\u00e9\r\nName=\u65e5\U0001F600\xD800!\r\nNew=1\r\n"));
}

TEST(ProfileWrite, RefusesAUtf16FileCutInTheMiddleOfACharacter) {
  TempDir dir;
  const std::string file = dir / "cut.cfg";
  const std::string cut = Utf16Le(u"[WEB]\r\n") + "x";
  WriteFile(file, cut);
  EXPECT_EQ(platform::profile::Write(file, "WEB", "SimulateCache", "0"), platform::profile::ProfileError::BadEncoding);
  EXPECT_EQ(ReadFile(file), cut);
}

TEST(ProfileWrite, RefusesLineBreaksAndLeavesTheFile) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kOriginal);
  EXPECT_FALSE(Write(file, "CustomUserAgent", "x\r\n[General]\r\nCannedScriptType=5"));
  EXPECT_FALSE(Write(file, "a=b", "1"));
  EXPECT_EQ(ReadFile(file), kOriginal);
}

// A write that cannot be done: it reports failure, the original stays byte for byte and
// nothing is left beside it.
struct Obstacle {
  const char* name;
  const char* file;
  void (*arrange)(const TempDir& dir);
};

class FailedWrite : public ::testing::TestWithParam<Obstacle> {};

TEST_P(FailedWrite, LeavesTheOriginalAsItWas) {
  const Obstacle& obstacle = GetParam();
  TempDir dir;
  const std::string original = dir / "default.cfg";
  WriteFile(original, kOriginal);
  if (obstacle.arrange) obstacle.arrange(dir);
  const std::string listing = ListFolder(dir.Path());
  EXPECT_FALSE(Write(dir / obstacle.file, "SimulateCache", std::string(4096, '0').c_str()));
  EXPECT_EQ(ListFolder(dir.Path()), listing);
  EXPECT_EQ(ReadFile(original), kOriginal);
}

const Obstacle kObstacles[] = {
    {"MissingFolder", "missing/default.cfg", nullptr},
    {"ReadOnlyFile", "default.cfg", [](const TempDir& dir) { MakeReadOnly(dir / "default.cfg"); }},
    {"FolderInPlaceOfTheFile", "folder.cfg", [](const TempDir& dir) { tessaly::test::MakeFolder(dir / "folder.cfg"); }},
};

INSTANTIATE_TEST_SUITE_P(Obstacles, FailedWrite, ::testing::ValuesIn(kObstacles), tessaly::test::CaseName{});

// Every step of a write is failed in turn, for a file that is there and for a new one: the
// write then reports the step's error and leaves the folder as it was, or (for the flush of
// the folder entry, which comes after the rename on POSIX) reports success with the new text
// in place. `minSteps`: lock, read, create, write, permissions, flush, rename at least.
struct StepsCase {
  const char* name;
  bool existing;
  int minSteps;
};

class InterruptedWrite : public ::testing::TestWithParam<StepsCase> {};

TEST_P(InterruptedWrite, AFailureAtAnyStepLosesNothing) {
  const StepsCase& c = GetParam();
  TempDir dir;
  const std::string file = dir / "default.cfg";
  int steps = 0;
  for (int nth = 1;; ++nth) {
    if (c.existing) WriteFile(file, kOriginal);
    const std::string listing = ListFolder(dir.Path());
    faults::Arm(nth, faults::Action::Fail);
    const std::error_code error = platform::profile::Write(file, "WEB", "SimulateCache", "0");
    const int taken = faults::StepsTaken();
    faults::Disarm();
    if (taken < nth) break;  // the write needed fewer steps: every one has been failed
    steps = nth;
    if (error) {
      EXPECT_EQ(error, std::errc::io_error) << "step " << nth;
      EXPECT_EQ(ListFolder(dir.Path()), listing) << "step " << nth;
      if (c.existing) {
        EXPECT_EQ(ReadFile(file), kOriginal) << "step " << nth;
      }
    } else {
      EXPECT_EQ(ListFolder(dir.Path()), "default.cfg") << "step " << nth;
      EXPECT_NE(ReadFile(file).find("SimulateCache=0"), std::string::npos) << "step " << nth;
    }
    std::error_code ignored;
    if (!c.existing) std::filesystem::remove(file, ignored);
  }
  EXPECT_GE(steps, c.minSteps);
}

const StepsCase kStepsCases[] = {{"ExistingFile", true, 7}, {"NewFile", false, 4}};

INSTANTIATE_TEST_SUITE_P(Files, InterruptedWrite, ::testing::ValuesIn(kStepsCases), tessaly::test::CaseName{});

}  // namespace
