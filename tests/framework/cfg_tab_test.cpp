// The settings tab: construction, the order of its initialisation, leaving it, the help key,
// clearing its controls and painting a picture into one.

#include <gtest/gtest.h>

#include <vector>

#include "edition/edition.h"
#include "platform/afx/collections.h"
#include "platform/gdi/gdi.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/framework/framework_test_support.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/recording_front_end.h"

namespace {

using namespace tessaly::res;

using tessaly::test::CTestTab;
using tessaly::test::FrameworkTest;
using tessaly::test::HelpRequests;

// Drives a settings tab through the shared fixture, which supplies the frame, the resources and
// the recorders. A minimal subclass checks what the base constructor stores and what its default
// queries answer. CTestTab, opened with Show, checks that settings load after the controls exist
// but before the data exchange attaches the hint panel, and that a refusal to leave runs no
// exchange. It also checks how F1 help ids are formed. The last tests clear every kind of control
// and paint a bitmap into a static frame, where the recorded draw calls show whether the picture
// is centred or stretched.
class SettingsTab : public FrameworkTest {};

// The template id passed to the base constructor also becomes the help id, so 149 appears in both
// m_nIDHelp and m_nTemplateId. Features start at 7, and the reserved-show flag and the hint timer
// start at zero.
TEST_F(SettingsTab, KeepsItsCreationStringsAndTemplateAsHelpId) {
  struct CPlainTab : CCfgTab {
    CPlainTab() : CCfgTab("C:\\scripts\\default.cfg", "extra", "SOAP", 149, 0) {}
    int LoadSettings() override { return 1; }
    void SaveSettings() override {}
    int SetDefaults() override { return 0; }
  } tab;
  EXPECT_EQ(tab.m_strSettingsFile, "C:\\scripts\\default.cfg");
  EXPECT_EQ(tab.m_strExtra, "extra");
  EXPECT_EQ(tab.m_strProtocol, "SOAP");
  EXPECT_EQ(tab.m_nIDHelp, 149u);
  EXPECT_EQ(tab.m_nTemplateId, 149);
  EXPECT_EQ(tab.m_nFeatures, 7);
  EXPECT_EQ(tab.m_nReservedShow, 0);
  EXPECT_EQ(tab.m_nHintTimer, 0);
  // The base answers validation and flag 0 with true, and GetSummary returns false without adding
  // anything to the list.
  EXPECT_TRUE(tab.ValidateSettings());
  EXPECT_TRUE(tab.QueryFlag(0));
  CObList list;
  EXPECT_FALSE(tab.GetSummary(&list));
  EXPECT_EQ(list.GetCount(), 0);
}

// CTestTab::LoadSettings records what exists when it runs and checks IDC_SIMULATE_CACHE, so a box
// still checked afterwards shows that the following exchange did not undo the load.
TEST_F(SettingsTab, LoadsSettingsWhileTheControlsExistBeforeTheDataExchange) {
  CTestTab tab;
  Show(tab);
  EXPECT_EQ(tab.m_nLoads, 1);
  EXPECT_TRUE(tab.m_bControlsAtLoad);
  EXPECT_FALSE(tab.m_bPanelAttachedAtLoad);
  EXPECT_NE(tab.m_wndHintText.m_hWnd, nullptr) << "attached by the exchange that follows";
  EXPECT_EQ(IsDlgButtonChecked(tab.m_hWnd, IDC_SIMULATE_CACHE), 1u);
}

TEST_F(SettingsTab, RefusalToBeLeftSkipsThePagesOwnValidation) {
  struct CCountingTab : CTestTab {
    int m_nExchanges = 0;
    void DoDataExchange(CDataExchange* exchange) override {
      ++m_nExchanges;
      CTestTab::DoDataExchange(exchange);
    }
  } tab;
  Show(tab);
  // Showing the tab already runs exchanges, so the count at this point serves as the baseline.
  const int exchanges = tab.m_nExchanges;
  tab.m_bCanLeave = 0;
  // With m_bCanLeave at 0 the tab refuses before any data exchange; at 1 exactly one exchange runs
  // and leaving succeeds.
  EXPECT_FALSE(tab.OnKillActive());
  EXPECT_EQ(tab.m_nExchanges, exchanges);
  tab.m_bCanLeave = 1;
  EXPECT_TRUE(tab.OnKillActive());
  EXPECT_EQ(tab.m_nExchanges, exchanges + 1);
}

// One modifier combination for the help key; name labels the instance through CaseName.
struct HelpCase {
  const char* name;
  platform::window::input::Modifiers held;
};

class TabHelpKey : public FrameworkTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(TabHelpKey, OpensTheTopicOfTheTemplateWhateverModifiersAreHeld) {
  CTestTab tab;
  Show(tab);
  SetFocus(GetDlgItem(tab.m_hWnd, IDC_SIMULATE_CACHE));
  platform::window::input::Key(tab.m_hWnd, VK_F1, GetParam().held);
  // Whatever modifiers are held, F1 yields one help request whose id is the template id plus
  // 0x20000, and the frame receives no WM_HELP.
  EXPECT_EQ(HelpRequests(), std::vector<int>{static_cast<int>(tessaly::test::kPageTemplate) + 0x20000});
  EXPECT_TRUE(tessaly::test::ReceivedOf(Frame(), WM_HELP).empty()) << "the tab answers the request itself";
}

const HelpCase kHelpCases[] = {
    {"NoModifier", {}},
    {"Shift", {true, false, false}},
    {"Ctrl", {false, true, false}},
    {"Alt", {false, false, true}},
};
INSTANTIATE_TEST_SUITE_P(Modifiers, TabHelpKey, ::testing::ValuesIn(kHelpCases), tessaly::test::CaseName());

TEST_F(SettingsTab, HelpKeyOfTheBrowserEmulationTemplateAsksForTopic131221) {
  struct CBrowserEmuLike : CTestTab {
    CBrowserEmuLike() { m_nIDHelp = 149; }
  } tab;
  tessaly::test::CompiledHelpAnswer() = FALSE;
  // 149 plus 0x20000 (131072) gives 131221. With CompiledHelpAnswer set to FALSE the request is
  // still recorded, and only the return value depends on the edition.
  EXPECT_EQ(tab.OnHelpInfo(nullptr), tessaly::kEdition == tessaly::Edition::Earlier ? FALSE : TRUE)
      << "the earlier edition reports a help file it could not open";
  EXPECT_EQ(HelpRequests(), std::vector<int>{131221});
}

// Covers every control kind in the page template: four check boxes of different styles, a radio
// button, a push button, a drop-down combo box, a bare ComboLBox list, an edit and a static label.
TEST_F(SettingsTab, ClearControlsShowsNoValueInEveryKindOfControl) {
  CTestTab tab;
  Show(tab);
  const HWND page = tab.m_hWnd;
  for (int id : {IDC_SIMULATE_CACHE, IDC_SEARCH_FOR_IMAGES, IDC_RESET_CONTEXT, IDC_CLEAR_CACHE, IDC_USE_BROWSER})
    CheckDlgButton(page, id, BST_CHECKED);
  SendDlgItemMessageA(page, IDC_BROWSER_TYPE, CB_SETCURSEL, 1, 0);
  SendDlgItemMessageA(page, IDC_BROWSER_VERSION, CB_SETCURSEL, 0, 0);
  SetDlgItemTextA(page, IDC_USER_AGENT, "Mozilla/4.0");
  // The push button's style is captured here to show that ClearControls leaves it untouched.
  const DWORD pushStyle = static_cast<DWORD>(GetWindowLongA(GetDlgItem(page, IDC_CHANGE_USER_AGENT), GWL_STYLE));
  const std::string label = "User-Agent (browser to be emulated):";

  tab.ClearControls();

  for (int id : {IDC_SIMULATE_CACHE, IDC_SEARCH_FOR_IMAGES, IDC_RESET_CONTEXT, IDC_CLEAR_CACHE}) {
    const HWND box = GetDlgItem(page, id);
    // Each check box, whatever its original style, ends indeterminate with its type switched to
    // BS_AUTO3STATE, while other style bits such as WS_TABSTOP remain.
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_INDETERMINATE) << id;
    EXPECT_EQ(GetWindowLongA(box, GWL_STYLE) & BS_TYPEMASK, static_cast<LONG>(BS_AUTO3STATE)) << id;
    EXPECT_TRUE(GetWindowLongA(box, GWL_STYLE) & WS_TABSTOP) << "window styles stay: " << id;
  }
  EXPECT_EQ(IsDlgButtonChecked(page, IDC_USE_BROWSER), 0u) << "radio buttons are unchecked";
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(GetDlgItem(page, IDC_CHANGE_USER_AGENT), GWL_STYLE)), pushStyle);
  EXPECT_EQ(SendDlgItemMessageA(page, IDC_BROWSER_TYPE, CB_GETCURSEL, 0, 0), -1);
  EXPECT_EQ(SendDlgItemMessageA(page, IDC_BROWSER_VERSION, CB_GETCURSEL, 0, 0), -1)
      << "the list part of a combo box too";
  EXPECT_EQ(GetWindowTextLengthA(GetDlgItem(page, IDC_USER_AGENT)), 0);
  char text[64] = {};
  // GetTopWindow returns the page's first child, which in the page template is the static label.
  GetWindowTextA(GetTopWindow(page), text, sizeof text);
  EXPECT_EQ(text, label) << "labels are left alone";

  const HWND box = GetDlgItem(page, IDC_SIMULATE_CACHE);
  std::vector<LRESULT> cycle;
  // From indeterminate, an auto three-state box clicks to unchecked, then checked, then back to
  // indeterminate, which shows the type change took effect.
  for (int i = 0; i < 3; ++i) {
    platform::window::input::Click(box);
    cycle.push_back(SendMessageA(box, BM_GETCHECK, 0, 0));
  }
  EXPECT_EQ(cycle, (std::vector<LRESULT>{BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE}))
      << "a cleared box cycles through three states";
}

// Control size and bitmap size, then the expected kind and rectangle of the second draw call.
struct PictureCase {
  const char* name;
  int controlWidth, controlHeight;
  int pictureWidth, pictureHeight;
  platform::gdi::DrawEvent::Kind kind;
  int x, y, width, height;
};

class DrawPicture : public FrameworkTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DrawPicture, CentresAPictureThatFitsAndStretchesOneThatDoesNot) {
  const PictureCase& c = GetParam();
  CTestTab tab;
  Show(tab);
  const HWND frame = GetDlgItem(tab.m_hWnd, tessaly::test::kPictureFrame);
  // The frame is resized so that each case sets the control size; the template's 60x30 does not
  // apply.
  MoveWindow(frame, 5, 5, c.controlWidth, c.controlHeight, TRUE);
  CBitmap picture;
  ASSERT_TRUE(picture.CreateBitmap(c.pictureWidth, c.pictureHeight, 1, 32, nullptr));
  tessaly::test::RecordingFrontEnd painted;
  const std::vector<platform::gdi::DrawEvent>& drawn = painted.draws;
  // Comparing the live GDI object count before and after the call shows that DrawPicture releases
  // every context and object it takes.
  const int objects = platform::gdi::LiveObjectCount();
  tab.DrawPicture(&picture, tessaly::test::kPictureFrame);
  painted.Detach();
  EXPECT_EQ(platform::gdi::LiveObjectCount(), objects) << "contexts are given back";
  ASSERT_EQ(drawn.size(), 2u);
  // Two draw events are expected: the control's own paint, then the bitmap blit, whose source size
  // is the full bitmap in every case.
  EXPECT_EQ(drawn[0].kind, platform::gdi::DrawEvent::Kind::Paint) << "the control paints its background first";
  EXPECT_EQ(drawn[0].window, frame);
  const auto& blit = drawn[1];
  EXPECT_EQ(blit.kind, c.kind);
  EXPECT_EQ(blit.window, frame);
  EXPECT_EQ(blit.bitmap, static_cast<HBITMAP>(picture));
  EXPECT_EQ(blit.x, c.x);
  EXPECT_EQ(blit.y, c.y);
  EXPECT_EQ(blit.width, c.width);
  EXPECT_EQ(blit.height, c.height);
  EXPECT_EQ(blit.sourceWidth, c.pictureWidth);
  EXPECT_EQ(blit.sourceHeight, c.pictureHeight);
}

using Kind = platform::gdi::DrawEvent::Kind;
// A bitmap no larger than the control on either axis is copied at its own size with the margins
// halved. 100x50 with 40x30 gives (60/2, 20/2) = (30, 10), and 101x51 gives 61/2 = 30 and 21/2 =
// 10 by integer division. If either side is larger, as 120 wide or 51 tall against 100x50,
// StretchBlt fills the whole control from (0, 0).
const PictureCase kPictureCases[] = {
    {"SmallerIsCentred", 100, 50, 40, 30, Kind::BitBlt, 30, 10, 40, 30},
    {"OddMarginsRoundDown", 101, 51, 40, 30, Kind::BitBlt, 30, 10, 40, 30},
    {"ExactFitAtTheCorner", 100, 50, 100, 50, Kind::BitBlt, 0, 0, 100, 50},
    {"WiderIsStretched", 100, 50, 120, 30, Kind::StretchBlt, 0, 0, 100, 50},
    {"TallerIsStretched", 100, 50, 40, 51, Kind::StretchBlt, 0, 0, 100, 50},
};
INSTANTIATE_TEST_SUITE_P(Sizes, DrawPicture, ::testing::ValuesIn(kPictureCases), tessaly::test::CaseName());

// An id with no control, a null bitmap pointer and a CBitmap with no handle each return without
// drawing, not even the control's background paint.
TEST_F(SettingsTab, DrawPictureWithoutPictureOrControlPaintsNothing) {
  CTestTab tab;
  Show(tab);
  tessaly::test::RecordingFrontEnd painted;
  CBitmap picture;
  picture.CreateBitmap(10, 10, 1, 32, nullptr);
  tab.DrawPicture(&picture, 4711);
  tab.DrawPicture(nullptr, tessaly::test::kPictureFrame);
  CBitmap empty;
  tab.DrawPicture(&empty, tessaly::test::kPictureFrame);
  painted.Detach();
  EXPECT_EQ(painted.draws.size(), 0u);
}

}  // namespace
