// Each store of the tab or a dialog is one change of the settings file: all of its keys are
// written or, whatever step of it fails, none, and it costs what one key's write costs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "platform/profile/file_faults.h"
#include "platform/profile/profile.h"
#include "settings/browser_emu_settings.h"
#include "settings/browser_selection.h"
#include "settings/content_type_settings.h"
#include "settings/memory_browser_lists.h"
#include "tests/support/case_name.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::test::ReadFile;
using tessaly::test::TempDir;
using tessaly::test::WriteFile;
namespace faults = platform::profile::faults;

const std::string kBefore =
    "[General]\r\nCannedScriptType=0\r\n[WEB]\r\nSimulateCache=1\r\nSearchForImages=True\r\n"
    "BrowserType=Microsoft Internet Explorer 6.0\r\nKeepNonTextMimeTypeForQuillet=text/xml;1\r\n";

// A store, once its tab or dialog has been opened on the file (which reads it).
using Store = std::function<std::error_code()>;

struct StoreCase {
  const char* name;
  Store (*open)(const std::string& file);
};

class StoreChange : public ::testing::TestWithParam<StoreCase> {
 protected:
  // What the store gives when nothing fails.
  std::string After() {
    WriteFile(m_file, kBefore);
    EXPECT_FALSE(GetParam().open(m_file)());
    return ReadFile(m_file);
  }

  TempDir m_dir;
  std::string m_file = m_dir / "default.cfg";
};

TEST_P(StoreChange, AFailureAtAnyStepLeavesTheFileAsItWas) {
  const std::string after = After();
  ASSERT_NE(after, kBefore);
  for (int nth = 1;; ++nth) {
    WriteFile(m_file, kBefore);
    const Store store = GetParam().open(m_file);
    faults::Arm(nth, faults::Action::Fail);
    const std::error_code error = store();
    const int taken = faults::StepsTaken();
    faults::Disarm();
    if (taken < nth) break;  // every step has been failed once
    EXPECT_EQ(ReadFile(m_file), error ? kBefore : after) << "step " << nth;
  }
}

TEST_P(StoreChange, CostsWhatOneKeysWriteCosts) {
  WriteFile(m_file, kBefore);
  faults::Arm(1000, faults::Action::Fail);
  ASSERT_FALSE(platform::profile::Write(m_file, "WEB", "SimulateCache", "0"));
  const int oneKey = faults::StepsTaken();
  WriteFile(m_file, kBefore);
  const Store store = GetParam().open(m_file);
  faults::Arm(1000, faults::Action::Fail);
  ASSERT_FALSE(store());
  EXPECT_EQ(faults::StepsTaken(), oneKey) << "one read, one replace, one flush";
  faults::Disarm();
}

Store OpenTab(const std::string& file) {
  return [file] {
    tessaly::BrowserEmuOptions options;
    options[tessaly::BrowserEmuOption::CacheHtmlPages] = true;
    return tessaly::CBrowserEmuSettings(file).Store(options);
  };
}

Store OpenUserAgentDialog(const std::string& file) {
  struct Opened {
    explicit Opened(const std::string& file) : selection(file, lists.Bind()) {}
    tessaly::MemoryBrowserLists lists;
    tessaly::CBrowserSelection selection;
  };
  auto dialog = std::make_shared<Opened>(file);
  dialog->selection.FillTemplateEntries();
  dialog->selection.Load();
  dialog->selection.SetUseCustom(0);
  return [dialog] { return dialog->selection.Store().writeError; };
}

Store OpenContentTypesDialog(const std::string& file) {
  auto settings = std::make_shared<tessaly::CContentTypeSettings>(file, 0);
  settings->ReadSettings();
  settings->m_bSpecifyTypes = 1;
  settings->m_listTypes.m_str = "text/xml;1;application/json;1";
  return [settings] { return settings->WriteSettings(); };
}

const StoreCase kStores[] = {
    {"Tab", OpenTab},
    {"UserAgentDialog", OpenUserAgentDialog},
    {"ContentTypesDialog", OpenContentTypesDialog},
};

INSTANTIATE_TEST_SUITE_P(Stores, StoreChange, ::testing::ValuesIn(kStores), tessaly::test::CaseName{});

// A tab store with every option on or every option off.
std::error_code StoreAll(const std::string& file, bool on) {
  tessaly::BrowserEmuOptions options;
  for (tessaly::BrowserEmuOption option : tessaly::kLoadOrder) options[option] = on;
  return tessaly::CBrowserEmuSettings(file).Store(options);
}

// A process storing the tab over and over is killed at random moments: the file is always
// whole, the old one or one of the two stores, never a store half applied, and the next write
// leaves no temporary file behind.
TEST(KilledStores, LeaveAWholeFileAndNoTemporaryFileAfterTheNextWrite) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, kBefore);
  ASSERT_FALSE(StoreAll(file, true));
  const std::string allOn = ReadFile(file);
  ASSERT_FALSE(StoreAll(file, false));
  const std::string allOff = ReadFile(file);
  WriteFile(file, kBefore);
  std::mt19937 random(2027);  // the same moments on every run
  std::uniform_int_distribution<int> pauseMicroseconds(0, 4000);
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t writer = tessaly::test::StartChild([&] {
      for (bool on = true;; on = !on) (void)StoreAll(file, on);
    });
    ::usleep(static_cast<useconds_t>(pauseMicroseconds(random)));
    tessaly::test::StopChild(writer);
    const std::string now = ReadFile(file);
    EXPECT_TRUE(now == kBefore || now == allOn || now == allOff) << "after kill " << kill << ":\n" << now;
    ASSERT_FALSE(StoreAll(file, kill % 2 == 0));
    EXPECT_EQ(tessaly::test::ListFolder(dir.Path()), "default.cfg") << "after kill " << kill;
  }
}

}  // namespace
