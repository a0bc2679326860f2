// The library's own tab driven end to end: a new settings file, options changed on the tab, a
// Firefox User-Agent on Linux composed in the User-Agent dialog, two content types put in use
// in the content types dialog, the tab stored; the file then holds exactly the keys the tab and
// its dialogs write.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "platform/profile/profile.h"
#include "platform/win32/messages.h"
#include "resources/resource_ids.h"
#include "tests/host/drive_fixture.h"
#include "tests/host/library_tab_journey.h"

namespace {

using tessaly::test::kFirefoxOnLinux;
using tessaly::test::SectionOf;

using tessaly::test::DriveTest;
using tessaly::test::Events;
using tessaly::test::Json;
using tessaly::test::LinesWith;
using tessaly::test::OnControl;
using namespace tessaly::res;

class LibraryTab : public DriveTest {};

TEST_F(LibraryTab, TheTabAndItsDialogsStoreExactlyTheirKeys) {
  const std::string settings = File("new settings.cfg");
  std::string script = "create \"" + settings + "\" \"\" HTTP\nshow\n";
  script += OnControl("click", IDC_SEARCH_FOR_IMAGES);  // off
  script += OnControl("click", IDC_RESET_CONTEXT);      // off
  script += OnControl("click", IDC_CHECK_NEWER_PAGES);  // on
  script += OnControl("click", IDC_CACHE_HTML_PAGES);   // on, which offers Advanced
  script += OnControl("click", IDC_CHANGE_USER_AGENT);  // the User-Agent dialog
  script += OnControl("click", IDC_USE_BROWSER);
  script += OnControl("select", IDC_BROWSER_TYPE, "\"Mozilla Firefox\"");
  script += OnControl("select", IDC_BROWSER_PLATFORM, "Linux");
  script += OnControl("select", IDC_BROWSER_LANGUAGE, "\"English (United States)\"");
  script += OnControl("click", IDOK);
  script += OnControl("dump", IDC_USER_AGENT);
  script += OnControl("click", IDC_ADVANCED);       // the content types dialog
  script += OnControl("click", IDC_SPECIFY_TYPES);  // the list in use
  script += OnControl("list-set", IDC_CONTENT_TYPE_LIST, "0 16");
  script += OnControl("list-add", IDC_CONTENT_TYPE_LIST, "application/json 16");
  script += OnControl("click", IDOK);
  script += "save\n";
  const auto result = DriveLibrary(script);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Events(result, "modal-begin"),
            (std::vector<Json>{Json::parse(R"({"event":"modal-begin","template":150})"),
                               Json::parse(R"({"event":"modal-begin","template":151})")}));
  for (const Json& end : Events(result, "modal-end")) EXPECT_EQ(end["result"], 1) << end;
  EXPECT_TRUE(Events(result, "messagebox").empty());
  EXPECT_EQ(LinesWith(result, "text").at(0)["text"], std::string(kFirefoxOnLinux))
      << "the tab shows the composed User-Agent";

  const std::map<std::string, std::string> expected = tessaly::test::WebSectionAfterTheJourney();
  EXPECT_EQ(SectionOf(settings, "WEB"), expected);
  std::vector<char> sections(256);
  platform::profile::GetPrivateProfileStringA(nullptr, nullptr, "", sections.data(), sections.size(), settings.c_str());
  EXPECT_STREQ(sections.data(), "WEB") << "no other section";
  EXPECT_EQ(sections[4], '\0');
}

// A store that fails is an event, printed as it happens, before what the following lines
// print; the script goes on, and the exit status stays 0.
TEST_F(LibraryTab, AFailedStoreIsAnEvent) {
  const std::string settings = File("read-only.cfg");
  tessaly::test::WriteFile(settings, "[WEB]\nSimulateCache=1\n");
  ::chmod(settings.c_str(), 0444);
  const auto result = DriveLibrary("create \"" + settings +
                                   "\"\nshow\nclick 1042\nsave\nsummary\n"
                                   "click 1040\nclick 1\nkey escape\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Json failed = {{"event", "store-failed"}, {"file", settings}, {"error", "Permission denied"}};
  std::vector<std::string> kinds;
  for (const Json& line : result.lines)
    kinds.push_back(line.contains("event") ? line["event"].get<std::string>() : line.begin().key());
  EXPECT_EQ(kinds, (std::vector<std::string>{"store-failed", "summary", "modal-begin", "store-failed", "messagebox",
                                             "modal-end"}));
  EXPECT_EQ(Events(result, "store-failed"), (std::vector<Json>{failed, failed}));
  EXPECT_EQ(tessaly::test::ReadFile(settings), "[WEB]\nSimulateCache=1\n");
}

// A settings file far larger than one can be reads as the defaults, as an unreadable one does.
TEST_F(LibraryTab, AFileOverTheSizeLimitReadsAsTheDefaults) {
  const std::string settings = File("big.cfg");
  tessaly::test::WriteFile(settings, "[WEB]\nSimulateCache=0\n");
  if (::truncate(settings.c_str(), off_t{64} << 30) != 0) GTEST_SKIP() << "this file system holds no 64 GiB file";
  const auto result = DriveLibrary("create " + settings + "\nshow\nsummary\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(LinesWith(result, "summary").at(0)["summary"][0], Json::parse(R"([0,"Browser cache","Yes"])"));
}

}  // namespace
