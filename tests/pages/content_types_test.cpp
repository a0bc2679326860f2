// The content types dialog opened from the tab's "Ad&vanced..." button, through the library
// loaded by name: its two states, its buttons, what OK writes, Cancel, a file that cannot be
// written, its hints and its help key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/edition.h"
#include "platform/text/code_page.h"
#include "platform/window/classes/check_list.h"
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
using tessaly::test::HoverCase;
using tessaly::test::PageTest;
using tessaly::test::ReadFile;
using Items = std::vector<std::pair<std::string, int>>;

// True when built for the Earlier edition; only the help request's lParam depends on it here.
constexpr bool kEarlier = tessaly::kEdition == tessaly::Edition::Earlier;
const std::string kStartHint = "Hint: / Move the mouse over any item to see its description.";
// The tab's "Ad&vanced..." button is available only with both options on.
constexpr const char* kCached = "[WEB]\nCacheHtmlPages=Yes\n";

// Fixture for the content types dialog; any steps queued with Steps() run inside the dialog that
// Run opens.
class ContentTypesDialog : public PageTest {
 protected:
  // Opens the tab only if no test opened it already, so a test can open it and click something
  // before the dialog is shown. The protocol is passed to Open.
  void Run(const char* protocol = "HTTP") {
    if (!Page()) Open(protocol);
    Click(IDC_ADVANCED);
  }
  // Adds an item with a check state. State 16 is stored as 1 in the pair form and state 0 as 0;
  // for example, {"text/xml",16} becomes "text/xml;1".
  void AddItem(const char* text, int state) {
    EXPECT_EQ(platform::window::input::ListAdd(Control(IDC_CONTENT_TYPE_LIST), text, state).outcome, Outcome::Done);
  }
  void SetItem(int index, int state) {
    EXPECT_EQ(platform::window::input::ListSet(Control(IDC_CONTENT_TYPE_LIST), index, state), Outcome::Done);
  }
  // The list in use: box checked, list enabled, "&Restore List" enabled.
  void ExpectInUse(bool inUse) const {
    EXPECT_EQ(Check(IDC_SPECIFY_TYPES), inUse ? 1 : 0);
    EXPECT_EQ(Enabled(IDC_CONTENT_TYPE_LIST), inUse);
    EXPECT_EQ(Enabled(IDC_RESTORE_LIST), inUse);
    // Out of use, the list shows no items, although its contents are kept for later.
    if (!inUse) {
      EXPECT_EQ(ListItems(IDC_CONTENT_TYPE_LIST), Items{});
    }
  }
};

// With no content keys, the list is out of use, and OK writes the default list with both entries
// unchecked, an empty KeepNonTextMimeType and IgnoreContentCachingTypes=1.
TEST_F(ContentTypesDialog, OpensOutOfUseWithoutKeysAndOkWritesTheDefaults) {
  WriteSettings(kCached);
  Steps().Then([&](HWND dialog) {
    EXPECT_EQ(platform::window::DialogTemplateId(dialog), 151u);
    ExpectInUse(false);
    EXPECT_EQ(platform::window::CheckListCaption(Control(IDC_CONTENT_TYPE_LIST)), u"Content Types");
    EXPECT_EQ(platform::window::CheckListOption(Control(IDC_CONTENT_TYPE_LIST)), 32);
    EXPECT_EQ(Hint(), kStartHint);
    Click(1);
  });
  Run();
  EXPECT_EQ(Stored("KeepNonTextMimeTypeForQuillet"), "text/xml;0;text/plain;0");
  EXPECT_EQ(Stored("KeepNonTextMimeType"), "");
  EXPECT_EQ(Stored("IgnoreContentCachingTypes"), "1");
}

// Edits survive switching the list off and on within one opening, and Cancel leaves the file byte
// for byte.
TEST_F(ContentTypesDialog, CheckingShowsTheStoredListAndEditsSurviveSwitchingOffAndOn) {
  WriteSettings("[WEB]\nCacheHtmlPages=Yes\nKeepNonTextMimeTypeForQuillet=text/xml;1;image/png;0\n");
  const std::string before = ReadFile(SettingsFile());
  Steps().Then([&](HWND) {
    ExpectInUse(false);
    Click(IDC_SPECIFY_TYPES);
    ExpectInUse(true);
    EXPECT_EQ(ListItems(IDC_CONTENT_TYPE_LIST), (Items{{"text/xml", 16}, {"image/png", 0}}));
    SetItem(0, 0);
    AddItem("application/json", 16);
    Click(IDC_SPECIFY_TYPES);
    ExpectInUse(false);
    Click(IDC_SPECIFY_TYPES);
    EXPECT_EQ(ListItems(IDC_CONTENT_TYPE_LIST), (Items{{"text/xml", 0}, {"image/png", 0}, {"application/json", 16}}));
    Click(2);
  });
  Run();
  EXPECT_EQ(ReadFile(SettingsFile()), before) << "Cancel writes nothing";
}

// Use Defaults takes the list out of use, and a second click does nothing. OK still writes the
// list out of use, including the added b;0 item. KeepNonTextMimeType keeps only the checked names:
// "a;1;b;0" gives "a".
TEST_F(ContentTypesDialog, UseDefaultsTakesTheListOutOfUseAndKeepsItForLater) {
  WriteSettings("[WEB]\nCacheHtmlPages=Yes\nKeepNonTextMimeTypeForQuillet=a;1\nIgnoreContentCachingTypes=0\n");
  Steps().Then([&](HWND) {
    ExpectInUse(true);
    AddItem("b", 0);
    Click(IDC_USE_DEFAULTS);
    ExpectInUse(false);
    Click(IDC_USE_DEFAULTS);  // out of use already: nothing happens
    ExpectInUse(false);
    Click(1);
  });
  Run();
  EXPECT_EQ(Stored("IgnoreContentCachingTypes"), "1");
  EXPECT_EQ(Stored("KeepNonTextMimeTypeForQuillet"), "a;1;b;0") << "the list out of use survives to the next opening";
  EXPECT_EQ(Stored("KeepNonTextMimeType"), "a");
}

// IgnoreContentCachingTypes=0 opens the list in use. After the second item is checked, both names
// go into KeepNonTextMimeType, and the stored trailing ";" is not written back.
TEST_F(ContentTypesDialog, OkWithTheListInUseWritesItsItemsInPairForm) {
  WriteSettings(
      "[WEB]\nCacheHtmlPages=Yes\nKeepNonTextMimeTypeForQuillet=text/xml;1;text/"
      "plain;0;\nIgnoreContentCachingTypes=0\n");
  Steps().Then([&](HWND) {
    SetItem(1, 16);
    Click(1);
  });
  Run();
  EXPECT_EQ(Stored("KeepNonTextMimeTypeForQuillet"), "text/xml;1;text/plain;1");
  EXPECT_EQ(Stored("KeepNonTextMimeType"), "text/xml;text/plain");
  EXPECT_EQ(Stored("IgnoreContentCachingTypes"), "0");
}

class RestoringTheList : public ContentTypesDialog, public ::testing::WithParamInterface<const char*> {};

// Restore List replaces the items, including the added c, with the two default types unchecked.
// The list stays in use, and Cancel leaves the file untouched, for every protocol including the
// empty one.
TEST_P(RestoringTheList, ShowsTheDefaultTypesUncheckedAndCancelLeavesTheFileAsItWas) {
  WriteSettings("[WEB]\nCacheHtmlPages=Yes\nKeepNonTextMimeTypeForQuillet=a;1;b;1\nIgnoreContentCachingTypes=0\n");
  const std::string before = ReadFile(SettingsFile());
  Steps().Then([&](HWND) {
    AddItem("c", 16);
    Click(IDC_RESTORE_LIST);
    EXPECT_EQ(ListItems(IDC_CONTENT_TYPE_LIST), (Items{{"text/xml", 0}, {"text/plain", 0}}));
    ExpectInUse(true);
    Click(2);
  });
  Run(GetParam());
  EXPECT_EQ(ReadFile(SettingsFile()), before);
}

INSTANTIATE_TEST_SUITE_P(Protocols, RestoringTheList,
                         ::testing::Values("HTTP", "WAP", "iMode", "VoiceXML", "SOAP", ""));

// As on the tab, a settings file in a missing folder makes OK fail with a warning that names the
// path, while the dialog stays open.
TEST_F(ContentTypesDialog, OkThatCannotWriteTheFileSaysSoAndKeepsTheDialogOpen) {
  const std::string file = Folder() / "gone/script.cfg";
  UseSettingsFile(file);
  Open();
  // Without a file the recorder version is 0, so "Cache URLs" is off at first.
  Click(IDC_CACHE_HTML_PAGES);
  Steps().Then([&](HWND) { Click(1); });
  Steps().Then([&](HWND dialog) {
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0].text, "Cannot open file '" + file + "'");
    EXPECT_EQ(MessageBoxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION) << "a warning";
    EXPECT_EQ(platform::window::DialogTemplateId(dialog), 151u);
    Click(2);
  });
  Run();
}

class HoveringInTheDialog : public ContentTypesDialog, public ::testing::WithParamInterface<HoverCase> {};

// The preparatory hover uses a different button, so that the hint under test can be seen replacing
// it.
TEST_P(HoveringInTheDialog, ShowsTheControlsPair650MillisecondsAfterThePointerCame) {
  const HoverCase& c = GetParam();
  WriteSettings("[WEB]\nCacheHtmlPages=Yes\nIgnoreContentCachingTypes=0\n");
  Steps().Then([&](HWND) {
    ExpectHintAfterDwell(c.id == IDC_USE_DEFAULTS ? IDC_RESTORE_LIST : IDC_USE_DEFAULTS, c.id, c.hint);
  });
  Run();
}

const std::string kListHint = "Content types / Add and enable content types that define URLs requiring content.";

// The OK button (id 1) and the background have no text of their own and show the start hint; the
// list and the control with id 105 share the list's hint.
const HoverCase kHoverCases[] = {
    {"SpecifyTypes", IDC_SPECIFY_TYPES,
     "Specify URLs requiring content in addition to HTML pages / Check this option to be able to specify content "
     "types of URLs  that require content in addition to HTML pages, e.g. for verification or correlation."},
    {"UseDefaults", IDC_USE_DEFAULTS,
     "Use Defaults / Disable content types list, i.e. save content only for HTML pages."},
    {"RestoreList", IDC_RESTORE_LIST,
     "Restore List / Reset the current content types list to a corresponding list of default content type filters."},
    {"TheList", IDC_CONTENT_TYPE_LIST, kListHint},
    {"TheListsInnerWindow", 105, kListHint},
    {"Ok", 1, kStartHint},
    {"Background", 0, kStartHint},
};
INSTANTIATE_TEST_SUITE_P(Controls, HoveringInTheDialog, ::testing::ValuesIn(kHoverCases), tessaly::test::CaseName());

// Two hovers inside the list, 400 ms apart, keep the first delay: the hint shows 650 ms after the
// first hover.
TEST_F(ContentTypesDialog, MovingWithinTheListDoesNotRestartItsHint) {
  WriteSettings("[WEB]\nCacheHtmlPages=Yes\nIgnoreContentCachingTypes=0\n");
  Steps().Then([&](HWND) {
    Hover(105);
    Wait(400);
    Hover(105);
    Wait(250);
    EXPECT_EQ(Hint(), kListHint);
  });
  Run();
}

// One F1 press: the modifiers held, and whether a help request reaches the host's frame.
struct HelpCase {
  const char* name;
  platform::window::input::Modifiers modifiers;
  bool toHost;
};

class HelpKey : public ContentTypesDialog, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpKey, GoesToTheHostsTopLevelWindowUnlessAModifierIsHeld) {
  const HelpCase& c = GetParam();
  WriteSettings(kCached);
  HWND shown = nullptr;
  Steps().Then([&](HWND dialog) {
    shown = dialog;
    EXPECT_EQ(platform::window::input::Key(dialog, VK_F1, c.modifiers), Outcome::Done);
  });
  Run();
  // Only WM_COMMANDHELP messages received by the frame are counted.
  const auto requests = tessaly::test::ReceivedOf(Frame(), WM_COMMANDHELP);
  EXPECT_TRUE(Spawns().empty()) << "the dialog opens no help itself";
  if (!c.toHost) {
    EXPECT_TRUE(requests.empty());
    return;
  }
  ASSERT_EQ(requests.size(), 1u);
  // The request carries topic 131223 in wParam. Its lParam is 0 in the Earlier edition and the
  // dialog's handle in the other.
  EXPECT_EQ(requests[0].wParam, 131223u);
  EXPECT_EQ(requests[0].lParam, kEarlier ? 0 : reinterpret_cast<LPARAM>(shown));
}

// The modifier fields are shift, ctrl and alt, in that order, as the case names show; any one of
// them suppresses the request.
const HelpCase kHelpCases[] = {
    {"Plain", {}, true},
    {"Shift", {true, false, false}, false},
    {"Ctrl", {false, true, false}, false},
    {"Alt", {false, false, true}, false},
};
INSTANTIATE_TEST_SUITE_P(Modifiers, HelpKey, ::testing::ValuesIn(kHelpCases), tessaly::test::CaseName());

}  // namespace
