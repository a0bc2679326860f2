// The User-Agent dialog opened from the tab's "&Change..." button, through the library loaded
// by name: its lists in each edition, the radio buttons and what they enable, OK in the custom
// and the composed case, the composer's refusals, Cancel, a file that cannot be written, and
// the help key.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "platform/window/dialog_manager.h"
#include "platform/window/input.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/pages/page_fixture.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/case_name.h"

namespace {

using namespace tessaly::res;

using platform::window::input::Outcome;
using tessaly::test::PageTest;
using tessaly::test::ReadFile;

// True when built for the Earlier edition; the lists, composed strings, refusals and help route
// below branch on it at compile time.
constexpr bool kEarlier = tessaly::kEdition == tessaly::Edition::Earlier;
// The custom text the dialog shows when the file has no CustomUserAgent key; it is also written
// back unchanged when OK is pressed in the composed case.
constexpr const char* kDefaultCustom = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT)";
// The browser list in display order; its first entry is the browser selected on opening.
const std::vector<std::string> kBrowsers =
    kEarlier ? std::vector<std::string>{"Microsoft Internet Explorer", "Mozilla Firefox", "Netscape Navigator"}
             : std::vector<std::string>{"Microsoft Internet Explorer", "Google Chrome", "Mozilla Firefox"};
const std::vector<std::string> kExplorerVersions =
    kEarlier ? std::vector<std::string>{"7.0", "6.0", "5.5", "5.01", "5.0", "4.0"}
             : std::vector<std::string>{"10.0", "9.0", "8.0", "7.0", "6.0"};
// The platform names sorted alphabetically without regard to case, which is why "Windows 2003"
// sits between "Windows" and "WinNT".
const std::vector<std::string> kPlatforms =
    kEarlier
        ? std::vector<std::string>{"Kestrix", "Linux", "SunOs", "Win32", "Windows", "WinNT", "WinXP"}
        : std::vector<std::string>{"Kestrix",      "Linux",     "SunOs",         "Win32", "Windows", "Windows 2003",
                                   "Windows 2008", "Windows 7", "Windows Vista", "WinNT", "WinXP"};
// The four lists that only the composed case enables.
constexpr int kLists[] = {IDC_BROWSER_TYPE, IDC_BROWSER_VERSION, IDC_BROWSER_PLATFORM, IDC_BROWSER_LANGUAGE};

class UserAgentDialog : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // Creates the dat folder so that Languages can write lang_code.txt inside it.
    std::filesystem::create_directories(Folder() / "dat");
  }
  // Each line is "code;name". The dialog lists the names sorted by name, so German comes after
  // "English (United States)" even though the file gives de first.
  void Languages(std::string_view lines) const { tessaly::test::WriteFile(Folder() / "dat/lang_code.txt", lines); }
  // Runs the dialog from the tab with the steps given so far; what it ended with.
  INT_PTR Run() {
    // Resets the result to -1 and listens for the dialog's modal end. Click returns only after the
    // modal run is over, so the captured result can be returned straight away; -1 means the dialog
    // never ended.
    ModalEnd end(m_nResult);
    const platform::Attachment attached = platform::Attach(end);
    Click(IDC_CHANGE_USER_AGENT);
    return m_nResult;
  }
  // The resource template a dialog window was made from; the User-Agent dialog uses 150.
  static UINT Template(HWND dialog) { return platform::window::DialogTemplateId(dialog); }
  // Selects an entry by its text; a failure names both the control and the entry.
  void Choose(int id, const char* entry) {
    EXPECT_EQ(platform::window::input::Choose(Control(id), entry), Outcome::Done) << id << " " << entry;
  }
  void Type(int id, const char* text) {
    EXPECT_EQ(platform::window::input::Type(Control(id), text), Outcome::Done) << id;
  }

 private:
  // Keeps the result of the User-Agent dialog's modal run.
  struct ModalEnd final : platform::FrontEnd {
    // The constructor sets the result to -1, so a run that never reaches a matching end reports
    // -1.
    explicit ModalEnd(INT_PTR& result) : m_result(result) { m_result = -1; }
    // Copying is deleted because the object holds a reference into the fixture.
    ModalEnd(const ModalEnd&) = delete;
    ModalEnd& operator=(const ModalEnd&) = delete;
    // Only the User-Agent dialog's end is kept; the ends of message boxes and other modal windows
    // are ignored.
    void OnModalEnd(HWND, UINT templateId, INT_PTR result) override {
      if (templateId == 150) m_result = result;
    }
    INT_PTR& m_result;
  };
  INT_PTR m_nResult = -1;
};

// On a file without the dialog's keys, the custom case is selected and the lists are filled but
// disabled; Click(2) is IDCANCEL.
TEST_F(UserAgentDialog, OpensOnAFileWithoutItsKeysInTheCustomCaseAndCancelWritesNothing) {
  Languages("de;German\nen-us;English (United States)\n");
  Open();
  const std::string shown = Text(IDC_USER_AGENT);
  Steps().Then([&](HWND dialog) {
    EXPECT_EQ(Template(dialog), 150u);
    EXPECT_EQ(Check(IDC_USE_CUSTOM), 1);
    EXPECT_EQ(Check(IDC_USE_BROWSER), 0);
    EXPECT_EQ(Text(IDC_CUSTOM_USER_AGENT), kDefaultCustom);
    EXPECT_TRUE(Enabled(IDC_CUSTOM_USER_AGENT));
    for (int id : kLists) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Entries(IDC_BROWSER_TYPE), kBrowsers);
    EXPECT_EQ(Text(IDC_BROWSER_TYPE), "Microsoft Internet Explorer");
    EXPECT_EQ(Entries(IDC_BROWSER_VERSION), kExplorerVersions);
    EXPECT_EQ(Text(IDC_BROWSER_VERSION), "6.0");
    EXPECT_EQ(Entries(IDC_BROWSER_PLATFORM), kPlatforms);
    EXPECT_EQ(Text(IDC_BROWSER_PLATFORM), "Windows");
    EXPECT_EQ(Entries(IDC_BROWSER_LANGUAGE), (std::vector<std::string>{"English (United States)", "German"}));
    // The language box stays empty because none of the two lines' codes matches the one the dialog
    // looks for.
    EXPECT_EQ(Text(IDC_BROWSER_LANGUAGE), "") << "no line has the code None";
    Click(2);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  // Cancel leaves the tab's User-Agent text as it was and creates no file.
  EXPECT_EQ(Text(IDC_USER_AGENT), shown);
  EXPECT_FALSE(tessaly::test::Exists(SettingsFile()));
}

TEST_F(UserAgentDialog, RadioButtonsSwitchBetweenTheListsAndTheCustomText) {
  Open();
  Steps().Then([&](HWND) {
    Click(IDC_USE_BROWSER);
    for (int id : kLists) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(IDC_CUSTOM_USER_AGENT));
    EXPECT_EQ(Check(IDC_USE_CUSTOM), 0);
    Click(IDC_USE_CUSTOM);
    for (int id : kLists) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(IDC_CUSTOM_USER_AGENT));
    EXPECT_EQ(Text(IDC_CUSTOM_USER_AGENT), kDefaultCustom) << "a disabled box keeps its text";
  });
  Run();
}

// Choosing another browser replaces the version list and selects its first entry. Coming back to
// the first browser selects its newest version, not the 6.0 it had before.
TEST_F(UserAgentDialog, ChoosingABrowserOffersItsVersionsAndChoosesTheFirst) {
  Open();
  const char* other = kEarlier ? "Mozilla Firefox" : "Google Chrome";
  const std::vector<std::string> otherVersions =
      kEarlier ? std::vector<std::string>{"1.5.0.6", "1.5.0.4", "1.5", "1.0.7", "1.0.6", "1.0"}
               : std::vector<std::string>{"15.0.860.0", "14.0.794.0"};
  Steps().Then([&](HWND) {
    Click(IDC_USE_BROWSER);
    Choose(IDC_BROWSER_TYPE, other);
    EXPECT_EQ(Entries(IDC_BROWSER_VERSION), otherVersions);
    EXPECT_EQ(Text(IDC_BROWSER_VERSION), otherVersions[0]);
    Choose(IDC_BROWSER_TYPE, "Microsoft Internet Explorer");
    EXPECT_EQ(Text(IDC_BROWSER_VERSION), kExplorerVersions[0]) << "not the version chosen before";
  });
  Run();
}

// Click(1) is IDOK. In the custom case, OK writes the custom pair and removes BrowserUserAgent.
// The older BrowserType key is removed too, while Browser_Type keeps only the browser name.
TEST_F(UserAgentDialog, OkInTheCustomCaseHandsTheTypedTextToTheTab) {
  WriteSettings("[WEB]\nBrowserType=Mozilla Firefox 5.0\n");
  Open();
  Steps().Then([&](HWND) {
    Type(IDC_CUSTOM_USER_AGENT, "Agent/1.0 (custom)");
    Click(1);
  });
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Text(IDC_USER_AGENT), "Agent/1.0 (custom)");
  EXPECT_EQ(Stored("BrowserType"), "<missing>");
  EXPECT_EQ(Stored("CustomUserAgent"), "Agent/1.0 (custom)");
  EXPECT_EQ(Stored("UseCustomAgent"), "1");
  EXPECT_EQ(Stored("UseBrowserAgent"), "0");
  EXPECT_EQ(Stored("BrowserUserAgent"), "<missing>");
  EXPECT_EQ(Stored("Browser_Type"), "Mozilla Firefox");
}

// An empty custom text is accepted as it is, and the tab then shows an empty User-Agent.
TEST_F(UserAgentDialog, OkWithAnEmptyCustomTextShowsAnEmptyUserAgent) {
  Open();
  Steps().Then([&](HWND) {
    Type(IDC_CUSTOM_USER_AGENT, "");
    Click(1);
  });
  EXPECT_EQ(Run(), IDOK);
  EXPECT_EQ(Text(IDC_USER_AGENT), "");
  EXPECT_EQ(Stored("CustomUserAgent"), "");
  EXPECT_EQ(Stored("UseCustomAgent"), "1");
}

// In the composed case, the tab shows and stores the composed string, which differs by edition.
// The language is stored by its code from lang_code.txt, not by its name.
TEST_F(UserAgentDialog, OkInTheComposedCaseStoresAndShowsTheComposedUserAgent) {
  Languages("de;German\nen-us;English (United States)\n");
  Open();
  const char* version = kEarlier ? "1.5.0.6" : "5.0";
  Steps().Then([&](HWND) {
    Click(IDC_USE_BROWSER);
    Choose(IDC_BROWSER_TYPE, "Mozilla Firefox");
    Choose(IDC_BROWSER_VERSION, version);
    Choose(IDC_BROWSER_PLATFORM, "WinXP");
    Choose(IDC_BROWSER_LANGUAGE, "German");
    Click(1);
  });
  EXPECT_EQ(Run(), IDOK);
  const std::string composed =
      kEarlier ? "Mozilla/5.0 (Windows; U; Windows NT 5.1; de; rv:1.8.0.6) Gecko/20060728 Firefox/1.5.0.6"
               : "Mozilla/5.0 (Windows NT 5.1; rv:5.0; de) Gecko/20110619 Firefox/5.0";
  EXPECT_EQ(Text(IDC_USER_AGENT), composed);
  EXPECT_EQ(Stored("BrowserUserAgent"), composed);
  EXPECT_EQ(Stored("BrowserLanguage"), "de");
  EXPECT_EQ(Stored("BrowserVer"), version);
  EXPECT_EQ(Stored("UseCustomAgent"), "0");
  EXPECT_EQ(Stored("UseBrowserAgent"), "1");
  EXPECT_EQ(Stored("CustomUserAgent"), kDefaultCustom);
}

// One refusal by the composer: the starting file, an optional platform to choose, and the warning
// expected.
struct RefusalCase {
  const char* name;
  const char* settings;
  const char* platform;  // chosen before OK; null keeps the stored one
  std::string message;
  // The help id carried by the warning message box.
  UINT helpId;
};

class Refusal : public UserAgentDialog, public ::testing::WithParamInterface<RefusalCase> {};

// The first step presses OK. The second step runs while the dialog is still up after the warning,
// and checks that the flag keys are already written while BrowserUserAgent keeps its stored "kept"
// value.
TEST_P(Refusal, ShowsTheLibrarysMessageKeepsTheDialogOpenAndLeavesTheKeysWritten) {
  const RefusalCase& c = GetParam();
  WriteSettings(c.settings);
  Open();
  const std::string shown = Text(IDC_USER_AGENT);
  Steps().Then([&](HWND) {
    Click(IDC_USE_BROWSER);
    if (c.platform) Choose(IDC_BROWSER_PLATFORM, c.platform);
    Click(1);
  });
  Steps().Then([&](HWND dialog) {
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, c.message);
    EXPECT_EQ(MessageBoxes()[0].helpId, c.helpId);
    EXPECT_EQ(MessageBoxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION) << "a warning";
    EXPECT_EQ(Template(dialog), 150u) << "the dialog stays open";
    EXPECT_EQ(Stored("UseCustomAgent"), "0");
    EXPECT_EQ(Stored("UseBrowserAgent"), "1");
    EXPECT_EQ(Stored("BrowserUserAgent"), "kept") << "the last composed User-Agent stays";
    if (c.platform) {
      EXPECT_EQ(Stored("BrowserPlatform"), c.platform);
    }
    Click(2);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(Text(IDC_USER_AGENT), shown);
}

// The supported-browser list named in the warning differs by edition.
const std::string kNotSupported =
    kEarlier ? "Trevalon supports the following standard browsers: Microsoft Internet Explorer, Netscape Navigator"
             : "Trevalon supports the following standard browsers: Microsoft Internet Explorer, Google Chrome, Mozilla "
               "Firefox";

// The first case keeps the default browser and picks a Unix platform. The second stores a browser
// that only the other edition offers, so the stored platform is kept. The two refusals carry help
// ids 14 and 13.
const RefusalCase kRefusalCases[] = {
    {"ExplorerOnAUnixPlatform", "[WEB]\nBrowserUserAgent=kept\n", "Linux",
     "You cannot use Microsoft Internet Explorer on a Unix machine", 14},
    {"BrowserOfTheOtherEdition",
     kEarlier ? "[WEB]\nBrowser_Type=Google Chrome\nBrowserUserAgent=kept\n"
              : "[WEB]\nBrowser_Type=Netscape Navigator\nBrowserUserAgent=kept\n",
     nullptr, kNotSupported, 13},
};
INSTANTIATE_TEST_SUITE_P(Composer, Refusal, ::testing::ValuesIn(kRefusalCases), tessaly::test::CaseName());

// The settings file lies in a folder that does not exist, so OK cannot write it. The warning names
// the full path and carries help id 11, and the dialog stays open until Cancel.
TEST_F(UserAgentDialog, OkThatCannotWriteTheFileSaysSoAndKeepsTheDialogOpen) {
  const std::string file = Folder() / "gone/script.cfg";
  UseSettingsFile(file);
  Open();
  const std::string shown = Text(IDC_USER_AGENT);
  Steps().Then([&](HWND) {
    Type(IDC_CUSTOM_USER_AGENT, "Agent/2.0");
    Click(1);
  });
  Steps().Then([&](HWND dialog) {
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, "Cannot open file '" + file + "'");
    EXPECT_EQ(MessageBoxes()[0].helpId, 11u);
    EXPECT_EQ(MessageBoxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION) << "a warning";
    EXPECT_EQ(Template(dialog), 150u);
    Click(2);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(Text(IDC_USER_AGENT), shown);
}

// F1 pressed while the custom text box has focus is still handled, and the dialog remains the
// active modal window afterwards.
TEST_F(UserAgentDialog, HelpKeyAsksForTheDialogsTopicWhereverTheFocusIs) {
  Open();
  Steps().Then([&](HWND dialog) {
    Click(IDC_USE_CUSTOM);
    SetFocus(Control(IDC_CUSTOM_USER_AGENT));
    EXPECT_EQ(platform::window::input::Key(dialog, VK_F1, {}), Outcome::Done);
    EXPECT_EQ(Template(platform::window::ActiveModalDialog()), 150u);
  });
  Run();
  if constexpr (kEarlier) {
    // No help of its own: the request goes up to the dialog's owner, the host's frame.
    EXPECT_TRUE(Spawns().empty());
    EXPECT_TRUE(CompiledHelp().empty());
    EXPECT_EQ(tessaly::test::ReceivedOf(Frame(), WM_HELP).size(), 1u);
  } else {
    // The later edition spawns its web help itself, with the dialog's topic id.
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_TRUE(Spawns()[0].commandLine.ends_with("Old_CSH_Invoker.htm?topicId=131223\"")) << Spawns()[0].commandLine;
  }
}

}  // namespace
