// The window tree: parents and owners, Z-order, lookups by id, destruction with its
// messages, and the notifications that front ends follow.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window/frame_window.h"
#include "platform/window/window.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/recording_front_end.h"

namespace {

using tessaly::test::ReceivedMessages;
using tessaly::test::ReceivedOf;
using tessaly::test::WindowTest;

// Declares no members of its own. It gives these tests their own suite name, and each test still
// gets the fixture's check at tear-down that no window is left behind.
class WindowTree : public WindowTest {};

// Children a, b and c are made in that order under one top window. The first one made is expected
// at the top of the Z-order and each later one after it, so GW_HWNDNEXT from c gives null.
// GetDlgItem matches the id that Child passes as the HMENU; no child has 99, so that lookup gives
// null.
TEST_F(WindowTree, ChildrenKeepCreationOrderAsZOrder) {
  const HWND top = Top();
  const HWND a = Child(top, "Button", 10);
  const HWND b = Child(top, "Edit", 11);
  const HWND c = Child(top, "Static", 12);
  EXPECT_EQ(GetTopWindow(top), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_EQ(GetWindow(c, GW_HWNDFIRST), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);
  EXPECT_EQ(GetDlgItem(top, 11), b);
  EXPECT_EQ(GetDlgItem(top, 99), nullptr);
  EXPECT_EQ(GetDlgCtrlID(c), 12);
}

// GetParent answers the parent for a child, the owner for a popup, and null for a top-level window
// with no owner. GetAncestorRoot from child stops at popup: it climbs parents only, not owners.
TEST_F(WindowTree, ParentOfAChildIsItsParentAndOfAPopupItsOwner) {
  const HWND frame = Top(WS_OVERLAPPED | WS_VISIBLE);
  const HWND popup = Top(WS_POPUP, frame);
  const HWND child = Child(popup, "Button", 1);
  EXPECT_EQ(GetParent(child), popup);
  EXPECT_EQ(GetParent(popup), frame);
  EXPECT_EQ(GetParent(frame), nullptr);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), frame);
  EXPECT_EQ(GetDlgCtrlID(popup), 0) << "only child windows have control ids";
  EXPECT_EQ(GetAncestorRoot(child), popup);
}

// The class is found whatever the case, but the name reported back is the registered "Button", 6
// characters. A 4-byte buffer holds 3 of them plus the terminator. A class that was never
// registered makes CreateWindowExA return null.
TEST_F(WindowTree, ClassNamesAreFoundWithoutCaseAndReportedAsRegistered) {
  const HWND top = Top();
  const HWND button = Child(top, "bUtToN", 1);
  char name[16] = {};
  EXPECT_EQ(GetClassNameA(button, name, sizeof name), 6);
  EXPECT_STREQ(name, "Button");
  char cut[4] = {};
  EXPECT_EQ(GetClassNameA(button, cut, sizeof cut), 3) << "a short buffer gets size - 1 characters";
  EXPECT_STREQ(cut, "But");
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_CHILD, 0, 0, 1, 1, top, reinterpret_cast<HMENU>(INT_PTR{2}),
                            nullptr, nullptr),
            nullptr);
}

// inner (105) sits inside group, and later (also 105) is a direct child made after group.
// FindDescendant returns inner, so it searches group's subtree before moving on to group's next
// sibling.
TEST_F(WindowTree, FindDescendantSearchesTheWholeTreeDepthFirst) {
  const HWND top = Top();
  const HWND group = Child(top, "Static", 1);
  const HWND inner = Child(group, "Button", 105);
  const HWND later = Child(top, "Button", 105);
  EXPECT_EQ(platform::window::FindDescendant(top, 105), inner);
  EXPECT_EQ(GetDlgItem(top, 105), later) << "GetDlgItem looks at direct children only";
  EXPECT_EQ(platform::window::FindDescendant(top, 7), nullptr);
}

// These windows are made without Top, so the fixture does not destroy them a second time at
// tear-down.
TEST_F(WindowTree, DestroyingAWindowDestroysItsChildrenAndOwnedPopupsWithTheirMessages) {
  const HWND frame = CreateWindowExA(0, tessaly::test::kRecorderClass, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                     nullptr, nullptr, nullptr);
  const HWND child = CreateWindowExA(0, tessaly::test::kRecorderClass, "", WS_CHILD, 0, 0, 5, 5, frame,
                                     reinterpret_cast<HMENU>(INT_PTR{3}), nullptr, nullptr);
  const HWND owned =
      CreateWindowExA(0, tessaly::test::kRecorderClass, "", WS_POPUP, 0, 0, 5, 5, frame, nullptr, nullptr, nullptr);
  // Drops the creation messages, so only the destruction sequence is compared.
  ReceivedMessages().clear();
  ASSERT_TRUE(DestroyWindow(frame));
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(owned));
  std::vector<std::pair<HWND, UINT>> order;
  for (const auto& received : ReceivedMessages())
    if (received.message == WM_DESTROY || received.message == WM_NCDESTROY)
      order.emplace_back(received.window, received.message);
  // The owned popup is destroyed completely first. The frame then gets WM_DESTROY before its
  // child, but WM_NCDESTROY after the child's, so the child's destruction is nested inside the
  // frame's.
  const std::vector<std::pair<HWND, UINT>> expected = {{owned, WM_DESTROY},   {owned, WM_NCDESTROY},
                                                       {frame, WM_DESTROY},   {child, WM_DESTROY},
                                                       {child, WM_NCDESTROY}, {frame, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(DestroyWindow(frame)) << "a gone window cannot be destroyed again";
}

// The recorder is made before the windows so that it sees edit's creation. EnableWindow answers
// whether the window was already disabled. The second call changes nothing and adds no Enabled
// entry.
TEST_F(WindowTree, EnableShowAndTextAnswerWhatTheyWereAndNotifyObservers) {
  tessaly::test::RecordingFrontEnd changes;
  const HWND top = Top();
  const HWND edit = Child(top, "Edit", 5);
  EXPECT_FALSE(EnableWindow(edit, FALSE)) << "was enabled";
  EXPECT_TRUE(EnableWindow(edit, FALSE)) << "was disabled; no change";
  EXPECT_TRUE(ShowWindow(edit, SW_HIDE)) << "was visible";
  EXPECT_FALSE(IsWindowVisible(edit));
  SetWindowTextA(edit, "abc");
  char text[8] = {};
  EXPECT_EQ(GetWindowTextA(edit, text, sizeof text), 3);
  EXPECT_STREQ(text, "abc");
  DestroyWindow(edit);
  // Stops recording, so the fixture destroying top at tear-down adds nothing to destroyed.
  changes.Detach();
  using platform::window::Change;
  const std::vector<std::pair<HWND, Change>> expected = {
      {edit, Change::Enabled}, {edit, Change::Visible}, {edit, Change::Text}};
  EXPECT_EQ(changes.changes, expected);
  // created also holds top, so only the presence of edit is checked.
  EXPECT_TRUE(std::count(changes.created.begin(), changes.created.end(), edit));
  EXPECT_EQ(changes.destroyed, std::vector<HWND>{edit});
}

// top lacks WS_VISIBLE, so its child, which has WS_VISIBLE from Child's default, still reports
// invisible until top is shown.
TEST_F(WindowTree, VisibilityNeedsEveryAncestorVisible) {
  const HWND top = Top(WS_POPUP);
  const HWND child = Child(top, "Button", 1);
  EXPECT_FALSE(IsWindowVisible(child));
  ShowWindow(top, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));
}

// top sits at 0,0. frame is at (10,20) in top and inner at (5,6) in frame, 20 by 10. So inner's
// window rect is left 15, top 26, right 35, bottom 36. Its client rect is 20 by 10 from 0: these
// controls have no non-client area.
TEST_F(WindowTree, RectanglesOfNestedWindowsAddUpToTheirTopLevelWindow) {
  const HWND top = Top();
  const HWND frame = Child(top, "Static", 1, WS_VISIBLE, "", {10, 20, 110, 120});
  const HWND inner = Child(frame, "Button", 2, WS_VISIBLE, "", {5, 6, 25, 16});
  RECT rect{};
  ASSERT_TRUE(GetWindowRect(inner, &rect));
  EXPECT_EQ(rect.left, 15);
  EXPECT_EQ(rect.top, 26);
  EXPECT_EQ(rect.right, 35);
  EXPECT_EQ(rect.bottom, 36);
  ASSERT_TRUE(GetClientRect(inner, &rect));
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.right, 20);
  EXPECT_EQ(rect.bottom, 10);
}

}  // namespace

namespace {

class FrameWindow : public tessaly::test::WindowTest {};

// The sink answers TRUE to WM_COMMANDHELP and declines everything else. Only WM_COMMANDHELP and
// WM_HELP are expected in heard, so renaming the frame, creating and destroying page, and other
// upkeep must not reach it. WM_HELP sent to the child page still arrives at the frame's sink.
TEST_F(FrameWindow, RequestsToTheApplicationReachTheSinkAndUpkeepDoesNot) {
  struct Sink : tessaly::test::RecordingFrontEnd {
    std::vector<UINT> heard;
    std::optional<LRESULT> OnFrameMessage(HWND, UINT message, WPARAM, LPARAM) override {
      heard.push_back(message);
      if (message == WM_COMMANDHELP) return TRUE;
      return std::nullopt;
    }
  } sink;
  const HWND frame = platform::window::CreateFrameWindow("Run-time settings", 640, 480);
  ASSERT_NE(frame, nullptr);
  const HWND page = Child(frame, "Button", 1);
  SetWindowTextA(frame, "renamed");
  // The TRUE returned here is the sink's answer.
  EXPECT_EQ(SendMessageA(frame, WM_COMMANDHELP, 131223, 0), TRUE);
  // A window-type HELPINFO naming control 1, page.
  HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, 1, page, 0, {0, 0}};
  SendMessageA(page, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  DestroyWindow(frame);
  EXPECT_EQ(sink.heard, (std::vector<UINT>{WM_COMMANDHELP, WM_HELP}));
}

}  // namespace
