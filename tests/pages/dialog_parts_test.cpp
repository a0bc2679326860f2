// Parts of the dialogs that the library's own templates never show: the pick-list adapter over
// drop-down lists, missing controls included, and the content types dialog on a template
// without its list control.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "pages/combo_pick_list.h"
#include "pages/content_types.h"
#include "platform/afx/win_thread.h"
#include "platform/profile/profile.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/dialog_manager.h"
#include "platform/window/input.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "resources/library_resources.h"
#include "resources/resource_ids.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tessaly::res;

using platform::DialogControl;
using platform::DialogTemplate;
using tessaly::test::TempDir;
using tessaly::test::WriteFile;

// The id that CListsDialog passes to CDialog, so CreateFromTemplate picks the first entry of
// kTemplates.
constexpr UINT kListsTemplate = 7150;
// Both combo boxes start with these entries in this order. The unsorted list keeps the order. The
// CBS_SORT list orders them without regard to case, so lowercase linux lands between Kestrix and
// Windows.
constexpr std::array<std::string_view, 3> kEntries{"Windows", "linux", "Kestrix"};

// The two drop-down lists differ only in CBS_SORT, so each adapter test can compare plain and
// sorted behaviour on the same entries.
constexpr DialogControl kListsControls[] = {
    {1, "ComboBox", WS_VISIBLE | CBS_DROPDOWNLIST, "", 0, 0, 80, 60, 0, kEntries},
    {2, "ComboBox", WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, "", 0, 20, 80, 60, 0, kEntries},
};

// The content types dialog's template without the check-list control.
constexpr DialogControl kNoListControls[] = {
    {IDC_SPECIFY_TYPES, "Button", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, "&Specify", 37, 14, 199, 10},
    {IDOK, "Button", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", 241, 9, 50, 14},
    {IDCANCEL, "Button", WS_VISIBLE | WS_TABSTOP, "Cancel", 241, 26, 50, 14},
    {IDC_HINT_TITLE, "Button", WS_VISIBLE | BS_GROUPBOX, "Help Title", 7, 120, 284, 45},
    {IDC_HINT_TEXT, "Static", WS_VISIBLE, "", 11, 129, 273, 34},
    {IDC_USE_DEFAULTS, "Button", WS_VISIBLE | WS_TABSTOP, "&Use Defaults", 241, 69, 50, 14},
    {IDC_RESTORE_LIST, "Button", WS_VISIBLE | WS_TABSTOP, "&Restore List", 241, 51, 50, 14},
};

// Template 151 has the same id that CContentTypes reports as m_nIDHelp. Because kTestModule joins
// the chain ahead of the library module, the dialog is built from kNoListControls instead of the
// library's own template.
constexpr DialogTemplate kTemplates[] = {
    {kListsTemplate, WS_POPUP | DS_SETFONT, "Lists", "MS Sans Serif", 8, ANSI_CHARSET, 100, 60, kListsControls},
    {151, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, "Cache URL requiring content - advanced", "MS Sans Serif",
     8, ANSI_CHARSET, 298, 172, kNoListControls},
};
// The module has no string table and only these two dialog templates.
const platform::ResourceModule kTestModule{"test-templates", {}, kTemplates};

class DialogParts : public tessaly::test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Ours first, so that they stand in front of the library's templates of the same ids.
    platform::JoinResourceChain(kTestModule);
    platform::JoinResourceChain(tessaly::res::LibraryModule());
    // A visible overlapped window is made the thread's main window, as a host's frame would be.
    m_frame = Top(WS_OVERLAPPED | WS_VISIBLE);
    AfxGetThread()->m_pMainWnd = CWnd::FromHandle(m_frame);
  }
  // SetUp is undone in reverse: the main-window pointer is cleared first, then the modules leave
  // the chain in the opposite order to how they joined.
  void TearDown() override {
    AfxGetThread()->m_pMainWnd = nullptr;
    platform::LeaveResourceChain(tessaly::res::LibraryModule());
    platform::LeaveResourceChain(kTestModule);
    WindowTest::TearDown();
  }
  // Reads the key from the [WEB] section of m_file. An absent key comes back as the literal
  // "<missing>", so a test can tell it apart from an empty value. Longer values are cut to 255
  // characters.
  std::string Stored(const char* key) const {
    char value[256];
    platform::profile::GetPrivateProfileStringA("WEB", key, "<missing>", value, sizeof value, m_file.c_str());
    return value;
  }
  // EXPECT is non-fatal, so a failed click still lets the step go on and close the dialog. The
  // streamed id tells which click failed.
  static void Click(HWND dialog, int id) {
    EXPECT_EQ(platform::window::input::Click(GetDlgItem(dialog, id)), platform::window::input::Outcome::Done) << id;
  }

  TempDir m_folder;
  // This relies on declaration order: m_folder is initialised before this path inside it is built.
  std::string m_file = m_folder / "script.cfg";
  HWND m_frame = nullptr;
  // Holds the steps queued with Then, one run each time the modal dialog waits for input.
  tessaly::test::RecordingFrontEnd m_steps;
};

// A dialog of two drop-down lists, without a modal loop.
class CListsDialog : public CDialog {
 public:
  CListsDialog() : CDialog(kListsTemplate) {}
  // Builds the window from the template without a modal loop, so the tests can read its controls
  // while it stays open.
  BOOL Open() { return CreateFromTemplate(nullptr, false); }
};

TEST_F(DialogParts, PickListsWorkInTheDropDownListsInTheirOwnOrder) {
  CListsDialog dialog;
  ASSERT_TRUE(dialog.Open());
  CComboPickList plain(dialog, 1);
  CComboPickList sorted(dialog, 2);
  EXPECT_FALSE(plain.Sorts());
  EXPECT_TRUE(sorted.Sorts());
  EXPECT_EQ(plain.Entries(), (std::vector<std::string>{"Windows", "linux", "Kestrix"}));
  EXPECT_EQ(sorted.Entries(), (std::vector<std::string>{"Kestrix", "linux", "Windows"}));
  // Compared without case, Mac falls after Kestrix and linux, so the sorted list inserts it at
  // index 2 rather than at the end.
  EXPECT_EQ(sorted.Add("Mac"), 2u) << "the position the list put it at";
  EXPECT_EQ(sorted.Selection(), std::nullopt);
  // The prefix match ignores case: WIN finds Windows.
  sorted.SelectByBeginning("WIN");
  EXPECT_EQ(sorted.Text(), "Windows");
  // std::nullopt clears the selection, which also empties the shown text.
  sorted.Select(std::nullopt);
  EXPECT_EQ(sorted.Text(), "");
  plain.Reset();
  EXPECT_EQ(plain.Count(), 0u);
  plain.Add("only");
  // After Reset the list holds only "only", so index 5 is out of range.
  plain.Select(5);
  EXPECT_EQ(plain.Selection(), std::nullopt) << "an index out of range selects nothing";
}

TEST_F(DialogParts, PickListWithoutItsControlIsEmptyAndTakesNothing) {
  CListsDialog dialog;
  ASSERT_TRUE(dialog.Open());
  // Id 99 names no control, so every call falls back to an empty result instead of failing.
  CComboPickList missing(dialog, 99);
  EXPECT_EQ(missing.Count(), 0u);
  EXPECT_EQ(missing.Add("entry"), 0u);
  missing.Select(0);
  EXPECT_EQ(missing.Selection(), std::nullopt);
  EXPECT_EQ(missing.Entry(0), "");
  EXPECT_FALSE(missing.Sorts());
  CListsDialog closed;
  // The second dialog was never opened, so there is no window for the adapter to search.
  EXPECT_EQ(CComboPickList(closed, 1).Count(), 0u) << "no window yet";
}

TEST_F(DialogParts, ContentTypesDialogWithoutItsListStillSwitchesAndWritesTheListAsRead) {
  // The file starts with IgnoreContentCachingTypes=0, which the dialog shows as IDC_SPECIFY_TYPES
  // checked. The stored value is the inverse of the box: after Use Defaults clears the box, OK
  // writes 1.
  WriteFile(m_file, "[WEB]\nKeepNonTextMimeTypeForQuillet=a;1;b\nIgnoreContentCachingTypes=0\n");
  CContentTypes dialog(m_file.c_str(), "HTTP");
  m_steps.Then([&](HWND shown) {
    EXPECT_EQ(IsDlgButtonChecked(shown, IDC_SPECIFY_TYPES), 1u);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(shown, IDC_RESTORE_LIST)));
    Click(shown, IDC_SPECIFY_TYPES);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(shown, IDC_RESTORE_LIST)));
    // The second click re-checks the box, so the later unchecked state can only come from Use
    // Defaults.
    Click(shown, IDC_SPECIFY_TYPES);
    Click(shown, IDC_USE_DEFAULTS);
    EXPECT_EQ(IsDlgButtonChecked(shown, IDC_SPECIFY_TYPES), 0u);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(shown, IDC_RESTORE_LIST)));
    Click(shown, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // With no list control to edit it, the list read from the file goes back unchanged.
  // KeepNonTextMimeType receives only the leading a.
  EXPECT_EQ(Stored("KeepNonTextMimeTypeForQuillet"), "a;1;b");
  EXPECT_EQ(Stored("KeepNonTextMimeType"), "a");
  EXPECT_EQ(Stored("IgnoreContentCachingTypes"), "1");
}

TEST_F(DialogParts, ContentTypesDialogTakesItsScriptTypeFromTheProtocolName) {
  // wap gives 0 while WAP gives 1, so the match depends on case. The empty name also gives 0.
  for (const auto& [protocol, index] :
       {std::pair{"WAP", 1}, {"iMode", 2}, {"VoiceXML", 3}, {"SOAP", 4}, {"wap", 0}, {"", 0}}) {
    CContentTypes dialog(m_file.c_str(), protocol);
    EXPECT_EQ(dialog.m_nScriptType, index) << protocol;
    // Construction alone sets these fields; no window is made in this test.
    EXPECT_EQ(dialog.m_nIDHelp, 151u);
    EXPECT_EQ(dialog.m_strIniFile, m_file);
    EXPECT_EQ(dialog.m_bSpecifyTypes, 0);
    EXPECT_TRUE(dialog.m_listTypes.m_str.empty() && dialog.m_listEmpty.m_str.empty());
  }
}

}  // namespace
