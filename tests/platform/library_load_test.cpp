// Loading libraries: a bare name only from the host executable's folder, a path as given.

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/context/layer_context.h"
#include "platform/module/library.h"
#include "platform/process/module_path.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::test::Exists;
using tessaly::test::TempDir;

// Both folders hold a copy under this one name, so only the folder chosen decides which library
// loads.
constexpr char kName[] = "libtessaly-test-answer.so";

// A host folder with the answering library, and a current folder with a planted one of the
// same name.
class LibraryLoad : public ::testing::Test {
 protected:
  // The answering library goes into "host" and the planted one into "here", which becomes the
  // current folder. A search of the current folder would therefore find the planted copy, which
  // signals its loading through the marker file named in TESSALY_TEST_PLANTED_MARKER.
  void SetUp() override {
    std::filesystem::create_directories(m_dir / "host");
    std::filesystem::create_directories(m_dir / "here");
    std::filesystem::copy_file(TESSALY_ANSWERING_LIBRARY, m_dir / "host" + "/" + kName);
    std::filesystem::copy_file(TESSALY_PLANTED_LIBRARY, m_dir / "here" + "/" + kName);
    ::setenv("TESSALY_TEST_PLANTED_MARKER", m_marker.c_str(), 1);
    // The current folder is saved so that TearDown can return to it.
    ASSERT_TRUE(::getcwd(m_previous, sizeof m_previous));
    ASSERT_EQ(::chdir((m_dir / "here").c_str()), 0);
  }
  void TearDown() override {
    EXPECT_EQ(::chdir(m_previous), 0);
    platform::ResetLayerContext();
    ::unsetenv("TESSALY_TEST_PLANTED_MARKER");
  }

  TempDir m_dir;
  const std::string m_marker = m_dir / "planted-was-loaded";
  char m_previous[4096] = {};
};

TEST_F(LibraryLoad, BareNameComesFromTheHostFolder) {
  // Only the executable path is set; the bare name is then looked up in its folder, "host".
  platform::process::SetExecutablePath(m_dir / "host/tessaly-host");
  HMODULE library = LoadLibraryA(kName);
  ASSERT_NE(library, nullptr) << platform::module::LastLoadError();
  const FARPROC entry = GetProcAddress(library, "TessalyTestAnswer");
  ASSERT_NE(entry, nullptr);
  // The answering copy's entry turns 20 into 41.
  EXPECT_EQ(platform::module::EntryAs<int (*)(int)>(entry)(20), 41);
  EXPECT_EQ(GetProcAddress(library, "NoSuchEntry"), nullptr);
  EXPECT_TRUE(FreeLibrary(library));
  // No marker means the planted copy in the current folder was never loaded.
  EXPECT_FALSE(Exists(m_marker));
}

struct RefusedCase {
  const char* name;
  const char* executable;  // below the test folder; "" is a path without a folder
};

class LibraryRefused : public LibraryLoad, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(LibraryRefused, NeverTakesThePlantedOne) {
  // An empty executable field gives the bare "tessaly-host", which has no folder to search.
  // Otherwise the path lies below the test folder.
  const std::string executable = *GetParam().executable ? m_dir / GetParam().executable : std::string("tessaly-host");
  platform::process::SetExecutablePath(executable);
  // The load is refused even though the current folder holds a library of that name.
  EXPECT_EQ(LoadLibraryA(kName), nullptr);
  EXPECT_FALSE(platform::module::LastLoadError().empty());
  EXPECT_FALSE(Exists(m_marker));
}

const RefusedCase kRefusedCases[] = {
    {"HostFolderWithoutTheLibrary", "elsewhere/tessaly-host"},
    {"ExecutablePathWithoutFolder", ""},
};
INSTANTIATE_TEST_SUITE_P(Library, LibraryRefused, ::testing::ValuesIn(kRefusedCases), tessaly::test::CaseName{});

TEST_F(LibraryLoad, PathWithSlashIsTakenAsGiven) {
  platform::process::SetExecutablePath(m_dir / "elsewhere/tessaly-host");
  // A name containing a slash is taken as a path, so "./" loads the planted copy from the current
  // folder and bypasses the host folder.
  HMODULE library = LoadLibraryA((std::string("./") + kName).c_str());
  ASSERT_NE(library, nullptr);
  EXPECT_TRUE(Exists(m_marker));
  EXPECT_TRUE(FreeLibrary(library));
}

TEST(Library, RefusesNullsAndEmptyNames) {
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(LoadLibraryA(""), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "x"), nullptr);
  EXPECT_FALSE(FreeLibrary(nullptr));
}

}  // namespace
