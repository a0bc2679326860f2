// A framework dialog built from its template and used as a user would, with no display:
// it opens modally, the pointer rests on controls, the clock moves, the user clicks, asks
// for help and closes it.

#include <gtest/gtest.h>

#include <string>

#include "edition/edition.h"
#include "platform/window/classes/check_list.h"
#include "platform/window/input.h"
#include "platform/window/message_loop.h"
#include "platform/window/snapshot.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/framework/framework_test_support.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/recording_front_end.h"

namespace {

using namespace tessaly::res;

using platform::window::AdvanceClock;
using platform::window::input::Outcome;
using tessaly::test::FrameworkTest;

// Runs CTestDialog modally with no display and plays a user through it. Steps queued with
// RecordingFrontEnd::Then run from inside DoModal. In them the pointer moves, the virtual clock
// advances so hover hints appear, a check box is clicked, an item is added to the check list, F1
// is pressed, and Escape ends the run. Snapshots read text, check state, font and position from
// the windows, and the recorder's modalRuns shows the begin and end of the modal loop.
class HeadlessDialog : public FrameworkTest {};

TEST_F(HeadlessDialog, OpensHoversClicksAndClosesOnTheVirtualClock) {
  tessaly::test::CTestDialog dialog;
  tessaly::test::RecordingFrontEnd steps;
  // Joins the hint title and hint text the way the panel shows them.
  auto hint = [&] {
    return platform::window::Snapshot(GetDlgItem(dialog.m_hWnd, IDC_HINT_TITLE), dialog.m_hWnd).text + " / " +
           platform::window::Snapshot(GetDlgItem(dialog.m_hWnd, IDC_HINT_TEXT), dialog.m_hWnd).text;
  };
  // FindDescendant also reaches the inner window of the check list, which is not a direct child of
  // the dialog.
  auto control = [&](int id) { return platform::window::FindDescendant(dialog.m_hWnd, id); };

  steps.Then([&] {
    EXPECT_EQ(hint(), "Hint: / Move the mouse over any item to see its description.");
    EXPECT_EQ(platform::window::input::PointerOnto(control(IDC_SPECIFY_TYPES)), Outcome::Done);
    // Advancing the virtual clock by 650 ms passes the hover delay that Hover sets, so the hint
    // changes without real waiting.
    AdvanceClock(650);
    EXPECT_EQ(hint(),
              "Specify URLs requiring content in addition to HTML pages / Check this option to be able to specify "
              "content types of URLs  that require content in addition to HTML pages, e.g. for verification or "
              "correlation.");
  });
  steps.Then([&] {
    // The check list's inner window maps to the content types hint.
    platform::window::input::PointerOnto(control(platform::window::kCheckListInnerId));
    AdvanceClock(650);
    EXPECT_EQ(hint(), "Content types / Add and enable content types that define URLs requiring content.");
    EXPECT_EQ(platform::window::input::Click(control(IDC_SPECIFY_TYPES)), Outcome::Done);
    EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, IDC_SPECIFY_TYPES), 1u);
    EXPECT_EQ(platform::window::input::ListAdd(control(IDC_CONTENT_TYPE_LIST), "text/xml", 16).outcome, Outcome::Done);
  });
  steps.Then([&] {
    // Unlike the settings tab, the dialog passes F1 on as one WM_COMMANDHELP to the frame.
    platform::window::input::Key(dialog.m_hWnd, VK_F1, {});
    EXPECT_EQ(tessaly::test::ReceivedOf(Frame(), WM_COMMANDHELP).size(), 1u);
    const auto shot = platform::window::Snapshot(control(IDC_SPECIFY_TYPES), dialog.m_hWnd);
    EXPECT_EQ(shot.className, "Button");
    EXPECT_EQ(shot.check, 1);
    EXPECT_TRUE(shot.enabled);
    EXPECT_EQ(shot.font->face, "MS Sans Serif");
    EXPECT_EQ(shot.rect.left, 56);
    const auto list = platform::window::Snapshot(control(IDC_CONTENT_TYPE_LIST), dialog.m_hWnd);
    ASSERT_TRUE(list.listItems);
    EXPECT_EQ(*list.listItems, (std::vector<std::pair<std::string, int>>{{"text/xml", 16}}));
    // While DoModal runs, the owner frame is disabled.
    EXPECT_FALSE(IsWindowEnabled(Frame())) << "the owner waits while the dialog runs";
    platform::window::input::Key(dialog.m_hWnd, VK_ESCAPE, {});
  });
  // Escape in the last step ends the loop with IDCANCEL; afterwards the frame is enabled again and
  // the dialog window is gone.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  steps.Detach();
  EXPECT_EQ(steps.modalRuns, (std::vector<std::string>{"begin 151", "end 151 2"}));
  EXPECT_TRUE(IsWindowEnabled(Frame()));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

}  // namespace
