// Dialogs made from templates: places in pixels from dialog units, the template font on
// every control, icons and initial entries, and the modal loop with its input source.

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/dialog_manager.h"
#include "platform/window/input.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/recording_front_end.h"

namespace {

using platform::DialogControl;
using platform::DialogTemplate;
using tessaly::test::WindowTest;

// The entries are listed unsorted so that the CBS_SORT combo's order can be checked: "alpha" must
// come first.
constexpr std::array<std::string_view, 3> kBrowsers = {"Zeta", "alpha", "Mid"};
// Each control gives id, class, style, text, then x, y, width and height in dialog units. The
// combo adds its initial entries; the icon static adds 9153, the id of the icon resource in
// kIcons.
constexpr DialogControl kControls[] = {
    {1064, "Button", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, "&Specify", 37, 14, 199, 10},
    {IDOK, "Button", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", 241, 9, 50, 14},
    {IDCANCEL, "Button", WS_VISIBLE | WS_TABSTOP, "Cancel", 241, 26, 50, 14},
    {1052, "ComboBox", WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, "", 78, 26, 132, 71, 0, kBrowsers},
    {-1, "Static", WS_VISIBLE | SS_ICON, "", 7, 11, 21, 20, 9153},
};
// The dialog is 298 by 172 dialog units. DS_SETFONT with 8-point MS Sans Serif gives the 6 by 13
// base units that turn these into pixels.
constexpr DialogTemplate kDialog{9151,       WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
                                 "Advanced", "MS Sans Serif",
                                 8,          ANSI_CHARSET,
                                 298,        172,
                                 kControls};
// Icon 9153 is 32 by 32, and the icon test reads that width back.
constexpr platform::IconResource kIcons[] = {{9153, 32, 32}};
constexpr DialogTemplate kDialogs[] = {kDialog};
// The module bundles the dialog and its icon. SetUp joins it to the resource chain and TearDown
// leaves it, so lookups find them only during a test.
const platform::ResourceModule kModule{"dialog-test", {}, kDialogs, kIcons};

class Dialogs : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    platform::JoinResourceChain(kModule);
  }
  void TearDown() override {
    // TearDown destroys each dialog Make created, leaves the chain, and only then runs the base
    // TearDown.
    for (HWND dialog : m_made) DestroyWindow(dialog);
    platform::LeaveResourceChain(kModule);
    WindowTest::TearDown();
  }
  // Make records every dialog it creates so that TearDown can destroy it.
  HWND Make(HWND owner = nullptr) {
    const HWND dialog = platform::window::CreateDialogFromTemplate(kDialog, owner, nullptr, 0);
    m_made.push_back(dialog);
    return dialog;
  }

 private:
  std::vector<HWND> m_made;
};

TEST_F(Dialogs, BaseUnitsOfTheClassicDialogFontAreSixByThirteen) {
  const SIZE base = platform::window::BaseUnitsOf("MS Sans Serif", 8);
  EXPECT_EQ(base.cx, 6);
  EXPECT_EQ(base.cy, 13);
}

TEST_F(Dialogs, ControlsArePlacedInPixelsInTemplateOrder) {
  const HWND dialog = Make();
  ASSERT_NE(dialog, nullptr);
  RECT rect{};
  GetClientRect(dialog, &rect);
  EXPECT_EQ(rect.right, 447);   // 298 * 6 / 4
  EXPECT_EQ(rect.bottom, 280);  // 172 * 13 / 8, rounded
  // GetTopWindow gives the first child in z order, which should be the first template control
  // (1064), with IDOK next.
  const HWND box = GetTopWindow(dialog);
  EXPECT_EQ(GetDlgCtrlID(box), 1064);
  GetWindowRect(box, &rect);
  EXPECT_EQ(rect.left, 56);  // 37 * 6 / 4 = 55.5, rounded
  EXPECT_EQ(rect.top, 23);   // 14 * 13 / 8 = 22.75
  // The width is 199 * 6 / 4 = 298.5, rounded to 299; the height is 10 * 13 / 8 = 16.25, giving
  // 16.
  EXPECT_EQ(rect.right, 56 + 299);
  EXPECT_EQ(rect.bottom, 23 + 16);
  EXPECT_EQ(GetDlgCtrlID(GetWindow(box, GW_HWNDNEXT)), IDOK);
  char caption[16] = {};
  GetWindowTextA(dialog, caption, sizeof caption);
  EXPECT_STREQ(caption, "Advanced");
}

TEST_F(Dialogs, EveryControlGetsTheTemplateFont) {
  const HWND dialog = Make();
  const auto font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  const auto record = platform::gdi::FontRecord(font);
  ASSERT_TRUE(record);
  EXPECT_STREQ(record->lfFaceName, "MS Sans Serif");
  // A negative LOGFONT height asks for a character height rather than a cell height.
  EXPECT_EQ(record->lfHeight, -11);
  EXPECT_EQ(record->lfCharSet, ANSI_CHARSET);
  for (HWND child = GetTopWindow(dialog); child; child = GetWindow(child, GW_HWNDNEXT))
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)), font);
  // The live GDI object count is taken before destroying. A drop of exactly one shows the dialog
  // owned the shared font and deleted it, while controls left it alone.
  const int objects = platform::gdi::LiveObjectCount();
  DestroyWindow(dialog);
  EXPECT_EQ(platform::gdi::LiveObjectCount(), objects - 1) << "the font goes with the dialog";
}

TEST_F(Dialogs, IconsComeFromTheChainAndEntriesWaitForTheDialogsInitialisation) {
  const HWND dialog = Make();
  // Going to GW_HWNDLAST from the first child reaches the last one, the icon static with id -1.
  const HWND icon = GetWindow(GetTopWindow(dialog), GW_HWNDLAST);
  const auto size = platform::gdi::IconSize(reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0)));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->cx, 32);
  const HWND combo = GetDlgItem(dialog, 1052);
  // The combo starts empty; its entries arrive only when FillInitialEntries runs.
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
  platform::window::FillInitialEntries(dialog, kDialog);
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
  char first[8] = {};
  SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
  EXPECT_STREQ(first, "alpha") << "a sorted list sorts its initial entries";
}

TEST_F(Dialogs, ModalRunEndsWithTheButtonTheUserPressesAndFreesItsOwnerAgain) {
  const HWND owner = Top(WS_OVERLAPPED | WS_VISIBLE);
  const HWND dialog = Make(owner);
  tessaly::test::RecordingFrontEnd events;
  bool ownerDisabledMeanwhile = false;
  // Each Then queues a step that runs while the modal loop waits for input. The first step notes
  // whether the owner is disabled; the second clicks OK.
  events.Then([&] { ownerDisabledMeanwhile = !IsWindowEnabled(owner); });
  events.Then([&] { platform::window::input::Click(GetDlgItem(dialog, IDOK)); });
  EXPECT_EQ(platform::window::RunModalDialog(dialog), IDOK);
  // Detach comes before the checks so that no further scripted step can run.
  events.Detach();
  EXPECT_TRUE(ownerDisabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_FALSE(IsWindow(dialog));
  // The front end hears both the beginning and the end of the run, with the dialog's template id;
  // the end also carries the result (IDOK is 1).
  EXPECT_EQ(events.modalRuns, (std::vector<std::string>{"begin 9151", "end 9151 1"}));
}

TEST_F(Dialogs, ModalRunWithoutInputIsCancelledRatherThanHanging) {
  const HWND dialog = Make();
  // With no scripted input the loop has nothing to wait for, so it returns IDCANCEL.
  EXPECT_EQ(platform::window::RunModalDialog(dialog), IDCANCEL);
}

TEST_F(Dialogs, TimersRunWhileTheModalLoopWaits) {
  const HWND dialog = Make();
  const HWND ticking = Child(dialog, tessaly::test::kRecorderClass, 77);
  // The timer fires every 100 ms. Advancing the clock by 250 ms gives ticks at 100 and 200, so two
  // WM_TIMER messages arrive before Escape cancels.
  SetTimer(ticking, 1, 100, nullptr);
  tessaly::test::RecordingFrontEnd script;
  script.Then([] { platform::window::AdvanceClock(250); });
  script.Then([&] { platform::window::input::Key(dialog, VK_ESCAPE, {}); });
  EXPECT_EQ(platform::window::RunModalDialog(dialog), IDCANCEL);
  EXPECT_EQ(tessaly::test::ReceivedOf(ticking, WM_TIMER).size(), 2u);
}

}  // namespace
