// What only the real dialog manager shows of the framework's dialogs: the template's font and
// its base units, the icons of the resource chain, the check list's stand-in failing its calls
// visibly, the keyboard through IsDialogMessage in our modal loop, and the tab's page made in
// a sheet through Tessaly.dll's export.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "pages/Tessaly.h"
#include "platform/afx/dialog.h"
#include "platform/afx/exception.h"
#include "platform/afx/property_sheet.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/classes/check_list.h"
#include "resources/library_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/temp_dir.h"
#include "win32/gdi32.h"
#include "win32/user32.h"

namespace {

using namespace tessaly::res;

class CLibraryDialog : public CDialog {
 public:
  explicit CLibraryDialog(UINT id, CWnd* parent = nullptr) : CDialog(id, parent) {}
  // The tab is a child of the window given, the dialogs are pop-ups.
  BOOL Create() { return CreateFromTemplate(m_pParentWnd, m_pParentWnd != nullptr); }
};

class RealDialogs : public ::testing::Test {
 protected:
  void SetUp() override { platform::JoinResourceChain(LibraryModule()); }
  void TearDown() override { platform::LeaveResourceChain(LibraryModule()); }
};

TEST_F(RealDialogs, HaveTheTemplateFontAndItsBaseUnits) {
  CLibraryDialog dialog(IDD_BROWSER_TYPE);
  ASSERT_TRUE(dialog.Create());
  const auto font = reinterpret_cast<HFONT>(SendMessageA(dialog.m_hWnd, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  LOGFONTA described{};
  GetObjectA(font, sizeof described, &described);
  EXPECT_STREQ(described.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(described.lfHeight, -11);  // 8 points at 96 dots per inch
  // 6 by 13 with Wine's own fonts in the prefix, as our layer assumes.
  RECT units{0, 0, 4, 8};
  MapDialogRect(dialog.m_hWnd, &units);
  EXPECT_EQ(units.right, 6);
  EXPECT_EQ(units.bottom, 13);
  dialog.DestroyWindow();
}

TEST_F(RealDialogs, ShowTheIconsOfTheResourceChain) {
  for (auto [dialogId, iconId] :
       {std::pair{IDD_BROWSER_EMU, IDI_BROWSER_EMU}, std::pair{IDD_CONTENT_TYPES, IDI_CONTENT_TYPES}}) {
    SCOPED_TRACE(dialogId);
    const HWND sheet =
        CreateWindowExA(0, "#32770", "sheet", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    CLibraryDialog dialog(dialogId, dialogId == IDD_BROWSER_EMU ? CWnd::FromHandle(sheet) : nullptr);
    ASSERT_TRUE(dialog.Create());
    HICON shown = nullptr;
    for (HWND child = GetWindow(dialog.m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (const auto icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0))) shown = icon;
    ASSERT_NE(shown, nullptr);
    ICONINFO parts{};
    ASSERT_TRUE(GetIconInfo(shown, &parts));
    BITMAP colour{};
    GetObjectA(parts.hbmColor, sizeof colour, &colour);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    const platform::IconResource* resource = platform::FindIcon(iconId);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(colour.bmWidth, resource->width);
    EXPECT_EQ(colour.bmHeight, resource->height);
    dialog.DestroyWindow();
    DestroyWindow(sheet);
  }
}

TEST_F(RealDialogs, CheckListStandInHasItsInnerListButFailsItsCalls) {
  CLibraryDialog dialog(IDD_CONTENT_TYPES);
  ASSERT_TRUE(dialog.Create());
  CWnd* list = dialog.GetDlgItem(IDC_CONTENT_TYPE_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_NE(GetDlgItem(list->m_hWnd, IDC_CONTENT_TYPE_INNER_LIST), nullptr);
  LONG count = 0;
  static const BYTE kOutInt[] = {VT_I4 | 0x40, 0};
  EXPECT_THROW(list->InvokeHelper(platform::window::kDispGetCount, DISPATCH_METHOD, VT_EMPTY, nullptr, kOutInt, &count),
               COleDispatchException);
  dialog.DestroyWindow();
}

// Makes the tab inside itself while it is being initialised, as a host's dialog holding a page
// would: the parent hears of the child's creation meanwhile.
class CHolderDialog : public CDialog {
 public:
  CHolderDialog() : CDialog(IDD_BROWSER_TYPE), m_page(IDD_BROWSER_EMU, this) {}
  BOOL CreateFromTemplateForTest() { return CreateFromTemplate(nullptr, false); }
  CLibraryDialog m_page;
  BOOL m_bPageMade = FALSE;

  BOOL OnInitDialog() override {
    m_bPageMade = m_page.Create();
    return CDialog::OnInitDialog();
  }
};

TEST_F(RealDialogs, DialogMadeWhileAnotherIsInitialisedGoesToItsOwnObject) {
  CHolderDialog holder;
  ASSERT_TRUE(holder.CreateFromTemplateForTest());
  EXPECT_TRUE(holder.m_bPageMade);
  ASSERT_NE(holder.m_page.m_hWnd, nullptr);
  EXPECT_NE(holder.m_page.m_hWnd, holder.m_hWnd);
  EXPECT_EQ(GetParent(holder.m_page.m_hWnd), holder.m_hWnd);
  EXPECT_EQ(CWnd::FromHandlePermanent(holder.m_hWnd), &holder);
  holder.DestroyWindow();
}

// Ends itself by the keys the user would press, through IsDialogMessage of the modal loop.
class CKeyedDialog : public CDialog {
 public:
  explicit CKeyedDialog(UINT key) : CDialog(IDD_BROWSER_TYPE), m_nKey(key) {}
  std::string m_strEndedBy;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    const HWND edit = ::GetDlgItem(m_hWnd, IDC_CUSTOM_USER_AGENT);
    ::SetFocus(edit);
    ::PostMessageA(edit, WM_KEYDOWN, m_nKey, 1);
    return FALSE;
  }
  void OnOK() override {
    m_strEndedBy = "ok";
    CDialog::OnOK();
  }
  void OnCancel() override {
    m_strEndedBy = "cancel";
    CDialog::OnCancel();
  }

 private:
  UINT m_nKey;
};

TEST_F(RealDialogs, ReturnAndEscapeEndTheModalRunThroughTheFramework) {
  for (auto [key, expected, handler] : {std::tuple{VK_RETURN, IDOK, "ok"}, std::tuple{VK_ESCAPE, IDCANCEL, "cancel"}}) {
    CKeyedDialog dialog(key);
    EXPECT_EQ(dialog.DoModal(), expected);
    EXPECT_EQ(dialog.m_strEndedBy, handler);
  }
}

TEST(RealTab, IsMadeInASheetThroughTheExport) {
  tessaly::test::TempDir dir;
  const std::string file = dir / "default.cfg";
  SetAdditionalData(0, 0, "General-Http");
  std::unique_ptr<CPropertyPage> page(create_new_tab1(file.c_str(), "", "HTTP"));
  ASSERT_NE(page, nullptr);
  CPropertySheet sheet("Run-time settings");
  sheet.AddPage(page.get());
  ASSERT_TRUE(sheet.Create());
  ASSERT_NE(page->m_hWnd, nullptr);
  EXPECT_EQ(GetParent(page->m_hWnd), sheet.m_hWnd);
  EXPECT_NE(GetDlgItem(page->m_hWnd, IDC_CHANGE_USER_AGENT), nullptr);
  sheet.DestroyWindow();
  EXPECT_EQ(page->m_hWnd, nullptr);
}

}  // namespace
