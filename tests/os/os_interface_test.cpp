// The OS-interface libraries: folder names, string holders, registry values (the language
// class from the Linux locale: os_language_posix_test.cpp).

#include <gtest/gtest.h>

#include <string>

#include "os/DaraDevAvivo/DaraDevAvivo.h"
#include "os/karvil32/karvil32.h"
#include "platform/registry/registry.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::test::ScopedEnv;
using tessaly::test::TempDir;

// A return of 0 means success. A trailing slash is ignored, a top-level entry gives "/", and a
// bare name gives ".". A null path and a path longer than the buffer both fail, and the failing
// call leaves the buffer empty.
TEST(OsDirName, GivesTheParentFolder) {
  char buffer[OS_DIR_NAME_BUFFER];
  const auto parent = [&](const char* path) {
    return os_get_dir_name(path, buffer) == 0 ? std::string(buffer) : std::string("<failed>");
  };
  EXPECT_EQ(parent("/opt/trevalon/bin"), "/opt/trevalon");
  EXPECT_EQ(parent("/opt/trevalon/bin/"), "/opt/trevalon");
  EXPECT_EQ(parent("/bin"), "/");
  EXPECT_EQ(parent("bin"), ".");
  EXPECT_EQ(parent("relative/bin"), "relative");
  EXPECT_EQ(parent(nullptr), "<failed>");
  EXPECT_EQ(parent(("/" + std::string(300, 'a') + "/bin").c_str()), "<failed>");
  EXPECT_STREQ(buffer, "");
}

// Changing the source string after creation does not change the holder. Destruct sets text to
// null, and a null input still gives "".
TEST(OsString, HolderOwnsACopyUntilReleased) {
  std::string text = "value";
  OsStrSb holder = xfvOsStrCreate(text.c_str());
  text[0] = 'X';
  EXPECT_STREQ(holder.text, "value");
  xfvOsStrDestruct(&holder);
  EXPECT_EQ(holder.text, nullptr);
  OsStrSb empty = xfvOsStrCreate(nullptr);
  EXPECT_STREQ(empty.text, "");
  xfvOsStrDestruct(&empty);
}

// m_env follows m_config, so the temporary folder exists before XDG_CONFIG_HOME is pointed at it
// for the fixture's lifetime, and each test's registry values land in a new folder.
class RegistryValues : public ::testing::Test {
 protected:
  TempDir m_config;
  ScopedEnv m_env{"XDG_CONFIG_HOME", m_config.Path().c_str()};
};

// The test expects SetValue to return false here. Key and value names match without regard to
// case, a missing value or key gives the default, and HKEY_CLASSES_ROOT does not see what was
// stored under HKEY_CURRENT_USER.
TEST_F(RegistryValues, GetStringKeyDataGivesTheValueOrTheDefault) {
  ASSERT_FALSE(platform::registry::SetValue("HKEY_CURRENT_USER\\Software\\T", "Name", "stored"));
  const auto read = [](const char* key, const char* name) {
    OsStrSb holder = GetStringKeyData(key, name, HKEY_CURRENT_USER, "fallback");
    std::string text = holder.text;
    xfvOsStrDestruct(&holder);
    return text;
  };
  EXPECT_EQ(read("Software\\T", "Name"), "stored");
  EXPECT_EQ(read("software\\t", "name"), "stored");
  EXPECT_EQ(read("Software\\T", "Other"), "fallback");
  EXPECT_EQ(read("Software\\Missing", "Name"), "fallback");
  OsStrSb classes = GetStringKeyData("Software\\T", "Name", HKEY_CLASSES_ROOT, "none");
  EXPECT_STREQ(classes.text, "none");
  xfvOsStrDestruct(&classes);
}

}  // namespace
