// The library's dialogs made by the framework from their templates, on our layer and on the
// real dialog manager alike: every control with its id, class, text, style and place, modal
// runs ended by OnOK and OnCancel, and messages reaching the typed handlers.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/afx/dialog.h"
#include "platform/resource/resource_chain.h"
#include "resources/library_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/dialog_place.h"
#include "win32/user32.h"

namespace {

using namespace tessaly::res;

// What the real dialog manager changes in a control, and so does not count when the templates
// are compared with the windows: it trades an edit's WS_BORDER for a client edge, and a combo
// box hands WS_VSCROLL to its drop-down list.
DWORD ComparableStyle(std::string_view className, DWORD style) {
  if (className == "Edit") style &= ~DWORD{WS_BORDER};
  if (className == "ComboBox") style &= ~DWORD{WS_VSCROLL};
  return style & ~DWORD{WS_VISIBLE};
}

// Whether the control's window keeps the template's size: a combo box is as high as it is
// closed, an icon as large as its icon, a sunken static wider by its edge on the real system.
bool KeepsTemplateSize(const platform::DialogControl& control) {
  if (control.className == "ComboBox") return false;
  if (control.className == "Static" && (control.style & (SS_ICON | SS_SUNKEN))) return false;
  return true;
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string TextOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A dialog of the library, made as the tab's page (a child) or as a pop-up.
class CLibraryDialog : public CDialog {
 public:
  CLibraryDialog(UINT id, CWnd* parent) : CDialog(id, parent) {}
  BOOL Create(bool asChild) { return CreateFromTemplate(m_pParentWnd, asChild); }
};

class LibraryDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::JoinResourceChain(LibraryModule());
    m_owner = CreateWindowExA(0, "#32770", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr,
                              nullptr);
  }
  void TearDown() override {
    DestroyWindow(m_owner);
    platform::LeaveResourceChain(LibraryModule());
  }
  HWND m_owner = nullptr;
};

TEST_F(LibraryDialogs, AreMadeWithEveryControlAsTheTemplateSays) {
  for (const UINT id : {IDD_BROWSER_EMU, IDD_BROWSER_TYPE, IDD_CONTENT_TYPES}) {
    SCOPED_TRACE(id);
    const platform::DialogTemplate* dialogTemplate = platform::FindDialog(id);
    ASSERT_NE(dialogTemplate, nullptr);
    const bool asChild = (dialogTemplate->style & WS_CHILD) != 0;
    CLibraryDialog dialog(id, CWnd::FromHandle(m_owner));
    ASSERT_TRUE(dialog.Create(asChild));
    const HWND window = dialog.m_hWnd;
    EXPECT_EQ(TextOf(window), dialogTemplate->caption);
    EXPECT_EQ(asChild ? GetParent(window) : GetWindow(window, GW_OWNER), m_owner);
    HWND child = GetWindow(window, GW_CHILD);
    for (const platform::DialogControl& control : dialogTemplate->controls) {
      SCOPED_TRACE(control.id);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(GetDlgCtrlID(child), control.id);
      EXPECT_TRUE(SameName(ClassOf(child), control.className)) << ClassOf(child);
      const auto style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
      EXPECT_EQ(ComparableStyle(control.className, style), ComparableStyle(control.className, control.style | WS_CHILD))
          << std::hex << style << " " << control.style;
      if (!control.iconId) {
        EXPECT_EQ(TextOf(child), control.text);
      }
      const RECT place = tessaly::test::PlaceInDialog(window, child);
      const RECT expected = tessaly::test::TemplatePlace(window, *dialogTemplate, control);
      EXPECT_EQ(place.left, expected.left);
      EXPECT_EQ(place.top, expected.top);
      if (KeepsTemplateSize(control)) {
        EXPECT_EQ(place.right, expected.right);
        EXPECT_EQ(place.bottom, expected.bottom);
      }
      child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr) << "no control beyond the template's";
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "detached with its window";
  }
}

// A modal dialog whose handlers say what reached them, and which ends itself by the command
// it was given: IDOK goes to OnOK, IDCANCEL to OnCancel, as the user's buttons would.
class CModalProbe : public CDialog {
 public:
  CModalProbe(UINT id, CWnd* owner, int endCommand) : CDialog(id, owner), m_nEndCommand(endCommand) {}
  std::vector<std::string> m_calls;
  bool m_bOwnerEnabledDuringRun = true;

  static const MessageMap* GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        afx::Message<&CModalProbe::OnProbe>(WM_USER + 5),
        afx::Command<&CModalProbe::OnChosen>(IDC_SPECIFY_TYPES),
        afx::Command<&CModalProbe::OnChosen>(IDC_USE_CUSTOM),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
  }
  const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  BOOL OnInitDialog() override {
    m_calls.push_back("init");
    PostMessage(WM_USER + 5, 7, 0);
    return CDialog::OnInitDialog();
  }
  LRESULT OnProbe(WPARAM wParam, LPARAM) {
    m_calls.push_back("probe " + std::to_string(wParam));
    m_bOwnerEnabledDuringRun = ::IsWindowEnabled(::GetWindow(m_hWnd, GW_OWNER)) != FALSE;
    const int choice = m_nIDTemplate == IDD_BROWSER_TYPE ? IDC_USE_CUSTOM : IDC_SPECIFY_TYPES;
    ::SendMessageA(::GetDlgItem(m_hWnd, choice), BM_CLICK, 0, 0);
    PostMessage(WM_COMMAND, MAKEWPARAM(m_nEndCommand, BN_CLICKED),
                reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, m_nEndCommand)));
    return 0;
  }
  void OnChosen() { m_calls.push_back("chosen"); }
  void OnOK() override {
    m_calls.push_back("ok");
    CDialog::OnOK();
  }
  void OnCancel() override {
    m_calls.push_back("cancel");
    CDialog::OnCancel();
  }

 private:
  int m_nEndCommand;
};

TEST_F(LibraryDialogs, ModalRunsEndByOnOkAndOnCancelWithTheOwnerDisabledMeanwhile) {
  for (const UINT id : {IDD_BROWSER_TYPE, IDD_CONTENT_TYPES}) {
    for (const int command : {IDOK, IDCANCEL}) {
      SCOPED_TRACE(std::to_string(id) + " " + std::to_string(command));
      CModalProbe dialog(id, CWnd::FromHandle(m_owner), command);
      EXPECT_EQ(dialog.DoModal(), command);
      EXPECT_EQ(dialog.m_calls,
                (std::vector<std::string>{"init", "probe 7", "chosen", command == IDOK ? "ok" : "cancel"}));
      EXPECT_FALSE(dialog.m_bOwnerEnabledDuringRun);
      EXPECT_TRUE(IsWindowEnabled(m_owner)) << "the owner enabled again";
      EXPECT_EQ(dialog.m_hWnd, nullptr) << "the dialog gone and its object detached";
    }
  }
}

TEST_F(LibraryDialogs, ModalRunOfATemplateNobodyHasAnswersMinusOne) {
  CModalProbe dialog(4242, CWnd::FromHandle(m_owner), IDOK);
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_TRUE(IsWindowEnabled(m_owner));
}

}  // namespace
