// The registry stand-in: keys as sections of one per-user file, values by name, sizes as
// the Win32 calls give them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/registry/registry.h"
#include "tests/support/case_name.h"
#include "tests/support/other_user.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::test::ReadFile;
using tessaly::test::ScopedEnv;
using tessaly::test::StatOf;
using tessaly::test::TempDir;

// Fixture for the registry store. Each test gets its own temporary folder as XDG_CONFIG_HOME, so
// the store is created fresh inside it. HOME is wrapped as well, because
// LivesInTheUsersConfigFolder overwrites it with setenv.
class Registry : public ::testing::Test {
 protected:
  // The file where the store is expected: a fixed two-level folder under the config home, with
  // registry.ini inside it.
  std::string StoreFile() const { return m_config / "Corvanex/Trevalon/registry.ini"; }
  TempDir m_config;
  // Relies on m_config being declared above it. Members are initialized in declaration order, so
  // this line may read m_config.Path() only because the TempDir already exists.
  ScopedEnv m_configHome{"XDG_CONFIG_HOME", m_config.Path().c_str()};
  ScopedEnv m_home{"HOME", ::getenv("HOME")};
};

// An absolute XDG_CONFIG_HOME is used as given. A relative one is ignored and the path falls back
// to HOME plus ".config": HOME=/home/someone gives /home/someone/.config/… below.
TEST_F(Registry, LivesInTheUsersConfigFolder) {
  EXPECT_EQ(platform::registry::StoreFilePath(), StoreFile());
  ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(platform::registry::StoreFilePath(), "/home/someone/.config/Corvanex/Trevalon/registry.ini");
}

TEST_F(Registry, FileIsCreatedForItsUserOnly) {
  // SetValue gives a false result on success, as every test here uses it. Its first write creates
  // both the folder and the file.
  ASSERT_FALSE(platform::registry::SetValue("HKCU\\Software\\Corvanex", "Value", "1"));
  EXPECT_EQ(StatOf(StoreFile()).st_mode & 0777, 0600u);
  EXPECT_EQ(StatOf(m_config / "Corvanex/Trevalon").st_mode & 0777, 0700u);
  // The short root HKCU is stored under its full name as the section header, with CRLF line ends.
  EXPECT_EQ(ReadFile(StoreFile()), "[HKEY_CURRENT_USER\\Software\\Corvanex]\r\nValue=1\r\n");
}

TEST_F(Registry, RootsAreNamedInFullOrShort) {
  // Short root names expand, and the root's case is normalized. A leading or trailing backslash is
  // dropped, and the rest of the path keeps its case. A path with no root gives no value.
  EXPECT_EQ(platform::registry::CanonicalKeyPath("HKCR\\htmlfile\\shell"), "HKEY_CLASSES_ROOT\\htmlfile\\shell");
  EXPECT_EQ(platform::registry::CanonicalKeyPath("\\hkey_current_user\\Software\\"), "HKEY_CURRENT_USER\\Software");
  EXPECT_EQ(platform::registry::CanonicalKeyPath("Software\\X"), std::nullopt);
}

// For the 36-character command below, every size query reports 37.
TEST_F(Registry, QueriesGiveSizesWithTheTerminatingNul) {
  // A command whose quotes a plain profile read would strip must come back as written.
  const std::string command = "\"/usr/bin/firefox\" --new-window \"%1\"";
  // "@" names the key's default value. It is read back below through both a null and an empty
  // value name.
  ASSERT_FALSE(platform::registry::SetValue("HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command", "@", command));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "\\htmlfile\\shell\\open\\command", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD size = 0;
  DWORD type = 0;
  // A null data pointer asks only for the type and the size.
  ASSERT_EQ(RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, command.size() + 1);
  std::string small(4, '\0');
  DWORD smallSize = 4;
  // A 4-byte buffer is too small. The call reports ERROR_MORE_DATA and rewrites smallSize to the
  // full size needed.
  EXPECT_EQ(RegQueryValueExA(key, "", nullptr, nullptr, reinterpret_cast<LPBYTE>(small.data()), &smallSize),
            ERROR_MORE_DATA);
  EXPECT_EQ(smallSize, size);
  std::string value(size, '\0');
  ASSERT_EQ(RegQueryValueExA(key, "", nullptr, nullptr, reinterpret_cast<LPBYTE>(value.data()), &size), ERROR_SUCCESS);
  // Comparing through c_str() stops at the NUL that fills the last byte of the buffer.
  EXPECT_EQ(value.c_str(), command);
  EXPECT_EQ(RegQueryValueExA(key, "missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(Registry, MissingKeysDoNotOpen) {
  // The handle is preset to a non-null value, so the test can see that a failed open writes null
  // into it.
  HKEY key = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\None", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
}

TEST_F(Registry, SetValueThroughAnOpenKey) {
  ASSERT_FALSE(platform::registry::SetValue("HKCU\\Software\\A", "x", "1"));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\A", 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  const char text[] = "two words";
  // sizeof text includes the trailing NUL, so 10 bytes are passed for 9 characters.
  ASSERT_EQ(RegSetValueExA(key, "y", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(platform::registry::GetValue("HKEY_CURRENT_USER\\Software\\A", "y"), "two words");
}

// A store that another user may write is not read, as ssh does with such a configuration:
// nobody else may choose, say, the program that the help key starts.
struct TrustCase {
  const char* name;
  mode_t mode;
  uid_t owner;
  gid_t group;  // 0: root's own group, which root is alone in here; 65534 has other members
  // Whether values are expected to be read from the store set up this way.
  bool read;
};

// The fixture gives each case its own config home.
class RegistryTrust : public Registry, public ::testing::WithParamInterface<TrustCase> {};

TEST_P(RegistryTrust, ValuesComeOnlyFromAStoreThatOnlyItsUserMayWrite) {
  // Changing a file's owner to another user needs root, so without it the test is skipped.
  if (!tessaly::test::CanActAsOtherUser()) GTEST_SKIP() << "files of other owners need root";
  const std::string key = "HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command";
  // The value is written while the store is still trusted. Ownership and mode change only
  // afterwards, so a missing value can come only from distrust.
  ASSERT_FALSE(platform::registry::SetValue(key, "@", "\"/usr/bin/planted\" \"%1\""));
  ASSERT_EQ(::chown(StoreFile().c_str(), GetParam().owner, GetParam().group), 0);
  ASSERT_EQ(::chmod(StoreFile().c_str(), GetParam().mode), 0);
  // GetValue, RegOpenKeyExA and DistrustOfStore must agree: a distrusted store reads as empty, its
  // keys do not open, and a reason is held.
  EXPECT_EQ(platform::registry::GetValue(key, "@").has_value(), GetParam().read);
  HKEY opened = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", 0, KEY_READ, &opened),
            GetParam().read ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
  if (opened) RegCloseKey(opened);
  EXPECT_EQ(platform::registry::DistrustOfStore().has_value(), !GetParam().read);
}

// 0644 lets others read but not write. 0660 lets the group write, but the group is root's own.
// 0602 lets others write. 0620 gives write to a group with other members. The last case is a file
// owned by another user.
const TrustCase kTrustCases[] = {
    {"OnlyItsUserMayWrite", 0600, 0, 0, true},        {"OthersMayRead", 0644, 0, 0, true},
    {"GroupOfItsUserAlone", 0660, 0, 0, true},        {"OthersMayWrite", 0602, 0, 0, false},
    {"GroupWithOtherMembers", 0620, 0, 65534, false}, {"AnotherUsersFile", 0600, 65534, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Stores, RegistryTrust, ::testing::ValuesIn(kTrustCases), tessaly::test::CaseName{});

// Standard error, written to a file while it lives.
class CapturedStandardError {
 public:
  // dup keeps a copy of the current standard error before dup2 points descriptor 2 at the capture
  // file. The file is truncated and created with mode 0600.
  explicit CapturedStandardError(const std::string& file)
      : m_saved(::dup(STDERR_FILENO)), m_file(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)) {
    ::dup2(m_file, STDERR_FILENO);
  }
  // The saved descriptor goes back onto descriptor 2 first. Only then are both closed, so closing
  // m_file no longer affects standard error.
  ~CapturedStandardError() {
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    ::close(m_file);
  }

 private:
  // Duplicate of standard error as it was before capture.
  int m_saved;
  // Descriptor of the capture file.
  int m_file;
};

// A store with mode 0666 is one that other users may write, so it is distrusted. Two reads fail,
// yet only one message is expected.
TEST_F(Registry, AStoreNotReadIsToldOnceWhenDebugging) {
  ASSERT_FALSE(platform::registry::SetValue("HKCU\\Software\\A", "x", "1"));
  ASSERT_EQ(::chmod(StoreFile().c_str(), 0666), 0);
  const std::string said = m_config / "stderr.txt";
  {
    const ScopedEnv debug("TESSALY_DEBUG", "1");
    // Declared after the debug variable, so capture ends first. Both end with the block, so the
    // file is closed and standard error restored before it is read below.
    const CapturedStandardError captured(said);
    EXPECT_EQ(platform::registry::GetValue("HKCU\\Software\\A", "x"), std::nullopt);
    EXPECT_EQ(platform::registry::GetValue("HKCU\\Software\\A", "x"), std::nullopt);
  }
  // The exact text, with its newline, and only once.
  EXPECT_EQ(ReadFile(said), "registry: not reading " + StoreFile() + ": other users may write it\n");
}

}  // namespace
