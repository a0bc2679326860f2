// The hint panel in both of its owners: the start hint, the delay after the pointer comes
// to rest, restarts, missing strings, no timer and a panel that is not attached.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/window/input.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "resources/library_resources.h"
#include "resources/resource_ids.h"
#include "tests/framework/framework_test_support.h"
#include "tests/platform/window_test_support.h"

namespace {

using namespace tessaly::res;

using platform::window::AdvanceClock;
using tessaly::res::LibraryString;
using tessaly::test::FrameworkTest;

// One owner with its window open, seen through what the panel shows.
class TabOwner {
 public:
  // The page is created as soon as the owner is built, so `Open` hands every test a window that
  // already exists; `attach` goes straight to the tab, and only PanelThatIsNotAttachedStaysSilent
  // passes false.
  explicit TabOwner(CWnd* frame, bool attach = true) : m_tab(tessaly::test::kPageTemplate, attach) {
    m_tab.CreatePage(frame);
  }
  CHintPanel& Panel() { return m_tab; }
  HWND Window() const { return m_tab.m_hWnd; }
  // Arguments are the title string id, the text string id, the control id and the delay in
  // milliseconds; the panel's return value is passed back, 0 when no timer could be set and 1
  // otherwise, as RequestWithoutATimerShowsNothingUntilTheNextOne expects.
  int SetHint(UINT title, UINT text, int id, UINT delay) { return m_tab.SetHint(title, text, id, delay); }
  // The two ids must differ, or the restart test would hover the same control twice and test
  // nothing.
  int HoverableControl() const { return IDC_SIMULATE_CACHE; }
  int OtherControl() const { return IDC_CHANGE_USER_AGENT; }

 private:
  tessaly::test::CTestTab m_tab;
};

class DialogOwner {
 public:
  // The frame is not used; the dialog opens without its own loop, so only `PumpPending` and
  // `AdvanceClock` deliver its messages.
  explicit DialogOwner(CWnd*, bool attach = true) : m_dialog(attach) { m_dialog.OpenWithoutLoop(); }
  CHintPanel& Panel() { return m_dialog; }
  HWND Window() const { return m_dialog.m_hWnd; }
  int SetHint(UINT title, UINT text, int id, UINT delay) { return m_dialog.SetHint(title, text, id, delay); }
  int HoverableControl() const { return IDC_SPECIFY_TYPES; }
  int OtherControl() const { return IDC_CONTENT_TYPE_LIST; }

 private:
  tessaly::test::CTestDialog m_dialog;
};

// Every TYPED_TEST below runs once with each owner, so both must behave the same on identical
// steps.
template <typename Owner>
class HintPanel : public FrameworkTest {
 protected:
  // An ASSERT in a void helper returns only from `Open`; the failure is still recorded for the
  // test.
  void Open(bool attach = true) {
    m_owner = std::make_unique<Owner>(FrameObject(), attach);
    ASSERT_NE(m_owner->Window(), nullptr);
  }
  // The owner goes first, so its window is destroyed before the base fixture's own teardown runs.
  void TearDown() override {
    m_owner.reset();
    FrameworkTest::TearDown();
  }
  std::string Title() const { return Text(IDC_HINT_TITLE); }
  std::string Description() const { return Text(IDC_HINT_TEXT); }
  // The zeroed buffer ends the string at the first NUL; texts longer than 511 characters come back
  // cut.
  std::string Text(int id) const {
    char text[512] = {};
    GetWindowTextA(GetDlgItem(m_owner->Window(), id), text, sizeof text);
    return text;
  }
  void Hover(int id) {
    // Id 0 stands for the owner's own window, the background between controls.
    const HWND target = id ? platform::window::FindDescendant(m_owner->Window(), id) : m_owner->Window();
    ASSERT_EQ(platform::window::input::PointerOnto(target), platform::window::input::Outcome::Done);
  }
  // Expected texts come from the library strings that `HintPairOf` names for the id, so no
  // control's wording is written into the tests.
  static std::string TitleOf(int id) { return LibraryString(tessaly::test::HintPairOf(id).first); }
  static std::string DescriptionOf(int id) { return LibraryString(tessaly::test::HintPairOf(id).second); }

  std::unique_ptr<Owner> m_owner;
};

using Owners = ::testing::Types<TabOwner, DialogOwner>;
class OwnerNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    // The index argument is ignored; each owner type gets one fixed name suffix.
    return std::is_same_v<T, TabOwner> ? "SettingsTab" : "FrameworkDialog";
  }
};
TYPED_TEST_SUITE(HintPanel, Owners, OwnerNames);

// One `PumpPending` delivers the start request's timer message; afterwards the control id is 0 for
// the general hint and the timer field is back to 0.
TYPED_TEST(HintPanel, StartHintShowsAtTheFirstTimerMessageWithoutMovingThePointer) {
  this->Open();
  EXPECT_EQ(this->Title(), "Help Title") << "the placeholder until the timer message";
  platform::window::PumpPending();
  EXPECT_EQ(this->Title(), "Hint:");
  EXPECT_EQ(this->Description(), "Move the mouse over any item to see its description.");
  EXPECT_EQ(this->m_owner->Panel().m_nHintCtrlId, 0);
  EXPECT_EQ(this->m_owner->Panel().m_nHintTimer, 0) << "the timer fires once for each request";
}

// The hint must not appear at 649 ms and must appear at exactly 650, pinning the boundary of the
// delay.
TYPED_TEST(HintPanel, ControlsHintShowsAfter650Milliseconds) {
  this->Open();
  platform::window::PumpPending();
  const int id = this->m_owner->HoverableControl();
  this->Hover(id);
  AdvanceClock(649);
  EXPECT_EQ(this->Title(), "Hint:");
  AdvanceClock(1);
  EXPECT_EQ(this->Title(), this->TitleOf(id));
  EXPECT_EQ(this->Description(), this->DescriptionOf(id));
}

// First control at t=0, second at t=400: had the first timer survived it would fire at 650, inside
// the 649 ms wait, so "Hint:" there proves it was replaced; the second shows at 400+650=1050.
TYPED_TEST(HintPanel, CrossingControlsRestartsTheWaitAndShowsOnlyTheLast) {
  this->Open();
  platform::window::PumpPending();
  const int first = this->m_owner->HoverableControl();
  const int second = this->m_owner->OtherControl();
  this->Hover(first);
  AdvanceClock(400);
  this->Hover(second);
  AdvanceClock(649);
  EXPECT_EQ(this->Title(), "Hint:") << "the first control's hint never shows";
  AdvanceClock(1);
  EXPECT_EQ(this->Title(), this->TitleOf(second));
}

// Hovering at 0 and again at 400, the hint shows at 650; had the second hover restarted the wait,
// it would not show before 1050.
TYPED_TEST(HintPanel, StayingOnAControlRequestsNothingNew) {
  this->Open();
  platform::window::PumpPending();
  const int id = this->m_owner->HoverableControl();
  this->Hover(id);
  AdvanceClock(400);
  this->Hover(id);
  AdvanceClock(250);
  EXPECT_EQ(this->Title(), this->TitleOf(id)) << "the delay runs from the first arrival";
}

TYPED_TEST(HintPanel, BackgroundAfterAControlShowsTheGeneralHintAgain) {
  this->Open();
  platform::window::PumpPending();
  // With no control hovered yet, timer id 1 must not be set even after 1000 ms.
  this->Hover(0);
  AdvanceClock(1000);
  EXPECT_EQ(this->Title(), "Hint:") << "the background asks for nothing before a control";
  EXPECT_FALSE(platform::window::HasTimer(this->m_owner->Window(), 1));
  this->Hover(this->m_owner->HoverableControl());
  AdvanceClock(650);
  this->Hover(0);
  AdvanceClock(649);
  EXPECT_NE(this->Title(), "Hint:");
  AdvanceClock(1);
  EXPECT_EQ(this->Title(), "Hint:");
  EXPECT_EQ(this->Description(), "Move the mouse over any item to see its description.");
}

// Delay 0 with a text id that has no string: the title changes, the description keeps the general
// hint.
TYPED_TEST(HintPanel, MissingStringKeepsThePreviousText) {
  this->Open();
  platform::window::PumpPending();
  this->m_owner->SetHint(3503, 9999, IDC_SIMULATE_CACHE, 0);
  platform::window::PumpPending();
  EXPECT_EQ(this->Title(), "Simulate browser cache");
  EXPECT_EQ(this->Description(), "Move the mouse over any item to see its description.");
}

TYPED_TEST(HintPanel, RequestWithoutATimerShowsNothingUntilTheNextOne) {
  this->Open();
  platform::window::PumpPending();
  // Timer creation is made to fail only around this one request, so the next request gets a
  // working timer.
  platform::window::faults::SetTimersFail(true);
  EXPECT_EQ(this->m_owner->SetHint(3503, 3504, IDC_SIMULATE_CACHE, 650), 0);
  platform::window::faults::SetTimersFail(false);
  EXPECT_EQ(this->m_owner->Panel().m_nHintTimer, 0);
  AdvanceClock(5000);
  EXPECT_EQ(this->Title(), "Hint:");
  EXPECT_EQ(this->m_owner->SetHint(3509, 3510, IDC_CHANGE_USER_AGENT, 650), 1);
  AdvanceClock(650);
  EXPECT_EQ(this->Title(), "Change");
  EXPECT_EQ(this->Description(), "Specify browser details such as browser type, version or language");
}

// Unattached, the controls keep the template's placeholder texts, yet the panel's title field
// already holds the hovered control's title.
TYPED_TEST(HintPanel, PanelThatIsNotAttachedStaysSilent) {
  this->Open(false);
  platform::window::PumpPending();
  this->Hover(this->m_owner->HoverableControl());
  AdvanceClock(650);
  EXPECT_EQ(this->Title(), "Help Title");
  EXPECT_EQ(this->Description(), "This is item description, with operational instructions");
  EXPECT_EQ(this->m_owner->Panel().m_strHintTitle, CString(this->TitleOf(this->m_owner->HoverableControl())))
      << "the texts stay pending";
}

// No `PumpPending` before hovering; after the owner is destroyed, timer 1 must be gone, and the
// clock still runs past the 650 ms delay with the window gone.
TYPED_TEST(HintPanel, TimerGoesWithTheWindow) {
  this->Open();
  const HWND window = this->m_owner->Window();
  this->Hover(this->m_owner->HoverableControl());
  this->m_owner.reset();
  EXPECT_FALSE(platform::window::HasTimer(window, 1));
  AdvanceClock(1000);
}

}  // namespace
