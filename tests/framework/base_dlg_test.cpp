// The framework dialog's help key: a message to the application's top-level window, or the
// platform's default when a modifier is held; the earlier edition's route through the main
// window of the user-interface thread.

#include <gtest/gtest.h>

#include "edition/edition.h"
#include "platform/afx/win_thread.h"
#include "platform/window/input.h"
#include "platform/window/key_state.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/framework/framework_test_support.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/case_name.h"

namespace {

using namespace tessaly::res;

using tessaly::test::CTestDialog;
using tessaly::test::FrameworkTest;
using tessaly::test::ReceivedOf;

// Known at compile time. It picks which window and which lParam each route must reach.
constexpr bool kEarlier = tessaly::kEdition == tessaly::Edition::Earlier;
// 151 + 0x20000 = 131223, checked literally below. 151 is the dialog's m_nIDHelp from the last
// test.
constexpr WPARAM kContextId = 151 + 0x20000;

struct HelpCase {
  const char* name;
  platform::window::input::Modifiers held;
  bool byCommand;  // the Help button's command instead of the key
  // Whether WM_COMMANDHELP must reach the frame. If not, the platform's default applies instead.
  bool sendsRequest;
};

class DialogHelp : public FrameworkTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(DialogHelp, GoesToTheHostAsAMessageUnlessAModifierIsHeld) {
  const HelpCase& c = GetParam();
  CTestDialog dialog;
  ASSERT_TRUE(dialog.OpenWithoutLoop());
  // Focus sits on a control inside the dialog, so the key arrives as it would while the user works
  // in the dialog.
  SetFocus(GetDlgItem(dialog.m_hWnd, IDC_SPECIFY_TYPES));
  if (c.byCommand) {
    // A command carries no modifiers, so Shift is set in the key state for the Help button route
    // and released at once. Later cases then start with it up.
    platform::window::SetKeyDown(VK_SHIFT, c.held.shift);
    platform::window::input::Command(dialog.m_hWnd, static_cast<int>(ID_HELP));
    platform::window::SetKeyDown(VK_SHIFT, false);
  } else
    platform::window::input::Key(dialog.m_hWnd, VK_F1, c.held);
  // ReceivedOf lists the messages of one kind that the given window has received.
  const auto requests = ReceivedOf(Frame(), WM_COMMANDHELP);
  if (!c.sendsRequest) {
    EXPECT_TRUE(requests.empty());
    // The platform's default hands the help key's request on to the owner.
    EXPECT_EQ(ReceivedOf(Frame(), WM_HELP).size(), c.byCommand ? 0u : 1u);
    return;
  }
  // Exactly one request, carrying the context id. Its lParam is the dialog in the current edition
  // and null in the earlier one.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].wParam, kContextId);
  EXPECT_EQ(requests[0].wParam, 131223u);
  EXPECT_EQ(reinterpret_cast<HWND>(requests[0].lParam), kEarlier ? nullptr : dialog.m_hWnd);
  // A request that was sent must not also arrive as WM_HELP.
  EXPECT_TRUE(ReceivedOf(Frame(), WM_HELP).empty()) << "nothing else";
}

// Only the unmodified key and the plain Help command send the request. Shift, Ctrl or Alt on the
// key, and Shift on the command, leave it to the default.
const HelpCase kHelpCases[] = {
    {"KeyWithoutModifier", {}, false, true},
    {"KeyWithShift", {true, false, false}, false, false},
    {"KeyWithCtrl", {false, true, false}, false, false},
    {"KeyWithAlt", {false, false, true}, false, false},
    {"HelpCommand", {}, true, true},
    {"HelpCommandWithShift", {true, false, false}, true, false},
};
INSTANTIATE_TEST_SUITE_P(Routes, DialogHelp, ::testing::ValuesIn(kHelpCases), tessaly::test::CaseName());

class DialogHelpRoute : public FrameworkTest {};

TEST_F(DialogHelpRoute, TopLevelIsTheEndOfTheParentChainOrTheThreadsMainWindow) {
  // A sheet of its own, apart from the application's main window, holding a page that
  // opens the dialog.
  const HWND sheet = CreateWindowExA(0, tessaly::test::kRecorderClass, "sheet", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 500,
                                     400, nullptr, nullptr, nullptr, nullptr);
  tessaly::test::CTestTab page;
  ASSERT_TRUE(page.CreatePage(CWnd::FromHandle(sheet)));
  CTestDialog dialog;
  dialog.m_pParentWnd = &page;
  ASSERT_TRUE(dialog.OpenWithoutLoop());
  // The page is only the C++ parent: the window's real parent is the sheet the page lives in.
  EXPECT_EQ(GetParent(dialog.m_hWnd), sheet);
  EXPECT_TRUE(dialog.ShowContextHelp(nullptr));
  // The current edition sends to the sheet, the end of the parent chain. The earlier one sends to
  // Frame, the main window of the thread, and the other window receives nothing.
  EXPECT_EQ(ReceivedOf(kEarlier ? Frame() : sheet, WM_COMMANDHELP).size(), 1u);
  EXPECT_TRUE(ReceivedOf(kEarlier ? sheet : Frame(), WM_COMMANDHELP).empty());
  // The windows are destroyed from the innermost outwards: dialog, then page, then sheet.
  dialog.DestroyWindow();
  page.DestroyWindow();
  DestroyWindow(sheet);
}

TEST_F(DialogHelpRoute, WithoutMainWindowTheEarlierEditionFallsBackToTheDefault) {
  CTestDialog dialog;
  ASSERT_TRUE(dialog.OpenWithoutLoop());
  // With no main window, the earlier edition has no target and falls back to WM_HELP. The current
  // edition still reaches Frame.
  AfxGetThread()->m_pMainWnd = nullptr;
  platform::window::input::Key(dialog.m_hWnd, VK_F1, {});
  EXPECT_EQ(ReceivedOf(Frame(), WM_COMMANDHELP).size(), kEarlier ? 0u : 1u);
  EXPECT_EQ(ReceivedOf(Frame(), WM_HELP).size(), kEarlier ? 1u : 0u);
}

// A dialog that was never opened has no window: ShowContextHelp returns false and sends nothing.
TEST_F(DialogHelpRoute, DialogWithoutWindowShowsNoHelp) {
  CTestDialog dialog;
  EXPECT_FALSE(dialog.ShowContextHelp(nullptr));
  EXPECT_TRUE(ReceivedOf(Frame(), WM_COMMANDHELP).empty());
}

// A freshly constructed dialog, checked before any window exists.
TEST_F(DialogHelpRoute, FrameworkDialogIsBuiltOnTemplate151WithTheExtensionsDefaults) {
  CTestDialog dialog;
  EXPECT_EQ(dialog.m_nIDHelp, 151u);
  EXPECT_EQ(dialog.m_nIDTemplate, 151u);
  EXPECT_EQ(dialog.m_pParentWnd, nullptr);
  EXPECT_EQ(dialog.m_nFeatures, 7);
  EXPECT_EQ(dialog.m_bReadOnly, 0);
  EXPECT_EQ(dialog.m_nHintTimer, 0);
}

}  // namespace
