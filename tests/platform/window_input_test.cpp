// The input entry point: the pointer, keys with their modifiers, typing, choosing and the
// check list, each turned into the messages a user's action brings.

#include <gtest/gtest.h>

#include "platform/window/classes/check_list.h"
#include "platform/window/input.h"
#include "platform/window/key_state.h"
#include "platform/window/window.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/case_name.h"

namespace {

using platform::window::input::Outcome;
using tessaly::test::kRecorderClass;
using tessaly::test::ReceivedOf;
using tessaly::test::WindowTest;

// Tests of pointer movement onto windows.
class Pointer : public WindowTest {};

// WM_SETCURSOR reaches each ancestor once. Its wParam is the window under the pointer. The low
// word of lParam is the HTCLIENT hit-test code, and the high word is the mouse message
// WM_MOUSEMOVE.
TEST_F(Pointer, CursorMessageTravelsUpWithTheWindowUnderThePointer) {
  const HWND top = Top();
  const HWND panel = Child(top, kRecorderClass, 50);
  const HWND button = Child(panel, "Button", 1041, WS_VISIBLE | BS_AUTOCHECKBOX);
  ASSERT_EQ(platform::window::input::PointerOnto(button), Outcome::Done);
  for (HWND receiver : {panel, top}) {
    const auto cursor = ReceivedOf(receiver, WM_SETCURSOR);
    ASSERT_EQ(cursor.size(), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(cursor[0].wParam), button);
    EXPECT_EQ(LOWORD(cursor[0].lParam), HTCLIENT);
    EXPECT_EQ(HIWORD(cursor[0].lParam), WM_MOUSEMOVE);
  }
}

// takesPointer: whether the control itself counts as under the pointer, or the pointer falls
// through to its parent.
struct PassCase {
  const char* name;
  const char* className;
  DWORD style;
  bool takesPointer;
};

class PointerPassesThrough : public WindowTest, public ::testing::WithParamInterface<PassCase> {};

// When the control does not take the pointer, the top window names itself in wParam as the window
// under the pointer.
TEST_P(PointerPassesThrough, ToTheParentOverWindowsThatDoNotTakeIt) {
  const PassCase& c = GetParam();
  const HWND top = Top();
  const HWND control = Child(top, c.className, 9, c.style);
  platform::window::input::PointerOnto(control);
  const auto cursor = ReceivedOf(top, WM_SETCURSOR);
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HWND>(cursor[0].wParam), c.takesPointer ? control : top);
}

// These fall through to the parent: disabled and hidden buttons (no WS_VISIBLE), group boxes, and
// labels without SS_NOTIFY. A label with SS_NOTIFY, a push button and an edit take the pointer.
const PassCase kPassCases[] = {
    {"PushButton", "Button", WS_VISIBLE, true}, {"DisabledButton", "Button", WS_VISIBLE | WS_DISABLED, false},
    {"HiddenButton", "Button", 0, false},       {"GroupBox", "Button", WS_VISIBLE | BS_GROUPBOX, false},
    {"Label", "Static", WS_VISIBLE, false},     {"NotifyingLabel", "Static", WS_VISIBLE | SS_NOTIFY, true},
    {"Edit", "Edit", WS_VISIBLE, true},
};
INSTANTIATE_TEST_SUITE_P(Kinds, PointerPassesThrough, ::testing::ValuesIn(kPassCases), tessaly::test::CaseName());

// held is what Key is asked to press. shift, ctrl and alt are the key states expected inside the
// WM_HELP handler.
struct KeyCase {
  const char* name;
  platform::window::input::Modifiers held;
  bool shift, ctrl, alt;
};

class HelpKey : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

// F1 presses the chosen modifiers around the key. GetKeyState sees them as down while help is
// handled, and they are released once Key returns.
TEST_P(HelpKey, AsksForHelpAtTheFocusWithTheModifiersHeldMeanwhile) {
  const KeyCase& c = GetParam();
  const HWND top = Top();
  const HWND edit = Child(top, kRecorderClass, 1056, WS_VISIBLE);
  bool seen[3] = {};
  // The window procedure is a captureless lambda passed as a plain function pointer, so it cannot
  // capture seen. A function-local static pointer carries the array to it instead.
  struct Probe {
    static bool*& Slots() {
      static bool* slots = nullptr;
      return slots;
    }
  };
  // Set before the probe window exists, so the handler writes into this test's array.
  Probe::Slots() = seen;
  RegisterWindowClass("HelpProbe", [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_HELP) {
      // GetKeyState is negative when the key's high bit is set, that is, while the key is down.
      Probe::Slots()[0] = GetKeyState(VK_SHIFT) < 0;
      Probe::Slots()[1] = GetKeyState(VK_CONTROL) < 0;
      Probe::Slots()[2] = GetKeyState(VK_MENU) < 0;
    }
    // Every message, WM_HELP included, goes on to DefWindowProcA. Default handling passes WM_HELP
    // from a child to its parent, which is how it reaches edit and then top.
    return DefWindowProcA(w, m, wp, lp);
  });
  // The probe is a child of edit and a grandchild of top. It holds the focus, so help starts
  // there, not at top.
  const HWND probe = Child(edit, "HelpProbe", 7, WS_VISIBLE);
  SetFocus(probe);
  ASSERT_EQ(platform::window::input::Key(top, VK_F1, c.held), Outcome::Done);
  EXPECT_EQ(seen[0], c.shift);
  EXPECT_EQ(seen[1], c.ctrl);
  EXPECT_EQ(seen[2], c.alt);
  // After Key returns, Shift reads as up again, even in cases that held it.
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "released after the key";
  const auto help = ReceivedOf(edit, WM_HELP);
  ASSERT_EQ(help.size(), 1u) << "the request travels up from the focus";
  EXPECT_EQ(ReceivedOf(top, WM_HELP).size(), 1u);
}

// The order of held is shift, ctrl, alt, matching the three expected flags that follow it.
const KeyCase kKeyCases[] = {
    {"NoModifier", {}, false, false, false},
    {"Shift", {true, false, false}, true, false, false},
    {"Ctrl", {false, true, false}, false, true, false},
    {"Alt", {false, false, true}, false, false, true},
    {"All", {true, true, true}, true, true, true},
};
INSTANTIATE_TEST_SUITE_P(Modifiers, HelpKey, ::testing::ValuesIn(kKeyCases), tessaly::test::CaseName());

class Keys : public WindowTest {};

// Escape and Return reach the window given to Key as WM_COMMAND with IDCANCEL and then IDOK, in
// the order pressed.
TEST_F(Keys, EscapeAndReturnAreCancelAndOkOfTheActiveWindow) {
  const HWND top = Top();
  platform::window::input::Key(top, VK_ESCAPE, {});
  platform::window::input::Key(top, VK_RETURN, {});
  const auto commands = ReceivedOf(top, WM_COMMAND);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(LOWORD(commands[0].wParam), IDCANCEL);
  EXPECT_EQ(LOWORD(commands[1].wParam), IDOK);
}

TEST_F(Keys, HelpAtTheActiveWindowWhenTheFocusIsElsewhere) {
  const HWND top = Top();
  // A second, separate top-level window, which takes the focus away from top.
  const HWND elsewhere = Top();
  SetFocus(elsewhere);
  platform::window::input::Key(top, VK_F1, {});
  EXPECT_EQ(ReceivedOf(top, WM_HELP).size(), 1u);
  EXPECT_TRUE(ReceivedOf(elsewhere, WM_HELP).empty());
}

class Choosing : public WindowTest {};

// Matching is exact and case-sensitive. A wrong-case text gives NoSuchEntry and sends nothing, so
// only one WM_COMMAND arrives. The selection is index 1, the second string added.
TEST_F(Choosing, AnEntryByItsExactTextTellsTheParent) {
  const HWND top = Top();
  const HWND combo = Child(top, "ComboBox", 1052, WS_VISIBLE | CBS_DROPDOWNLIST);
  for (const char* text : {"Mozilla Firefox", "Google Chrome"})
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(platform::window::input::Choose(combo, "google chrome"), Outcome::NoSuchEntry);
  EXPECT_EQ(platform::window::input::Choose(combo, "Google Chrome"), Outcome::Done);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  const auto commands = ReceivedOf(top, WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  // The parent hears CBN_SELCHANGE with the combo box's own id, 1052, in the low word.
  EXPECT_EQ(commands[0].wParam, MAKEWPARAM(1052, CBN_SELCHANGE));
  EXPECT_EQ(platform::window::input::Choose(Child(top, "Edit", 3), "x"), Outcome::WrongKind);
}

// The edit itself is enabled. Its parent being disabled is enough to make typing, clicking and the
// pointer unreachable. A null window is reported as NoWindow instead.
TEST_F(Choosing, NothingReachesAWindowUnderADisabledParent) {
  const HWND top = Top();
  const HWND edit = Child(top, "Edit", 1);
  EnableWindow(top, FALSE);
  EXPECT_EQ(platform::window::input::Type(edit, "x"), Outcome::Unreachable);
  EXPECT_EQ(platform::window::input::Click(edit), Outcome::Unreachable);
  EXPECT_EQ(platform::window::input::PointerOnto(edit), Outcome::Unreachable);
  EXPECT_EQ(platform::window::input::Click(nullptr), Outcome::NoWindow);
}

class CheckListInput : public WindowTest {};

// After two adds the indexes are 0 and 1, so ListSet on index 2 has no entry. Removing index 0
// leaves the second item, keeping the state set on it.
TEST_F(CheckListInput, UserEditsTheItemsWhileTheListIsEnabled) {
  const HWND top = Top();
  const HWND list = Child(top, "TessalyCheckList", 1068, WS_VISIBLE, "", {0, 0, 200, 100});
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(platform::window::input::ListAdd(list, "text/xml", 16).outcome, Outcome::Done);
  EXPECT_EQ(platform::window::input::ListAdd(list, "application/json", 0).outcome, Outcome::Done);
  EXPECT_EQ(platform::window::input::ListSet(list, 1, 7), Outcome::Done);
  EXPECT_EQ(platform::window::input::ListSet(list, 2, 16), Outcome::NoSuchEntry);
  EXPECT_EQ(platform::window::input::ListRemove(list, 0), Outcome::Done);
  const auto items = platform::window::CheckListItems(list);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, u"application/json");
  EXPECT_EQ(items[0].state, 7) << "any integer state is kept";
  EnableWindow(list, FALSE);
  // Once disabled, the list refuses user input, and its item count stays at 1. A plain ListBox is
  // the wrong kind for ListAdd.
  EXPECT_EQ(platform::window::input::ListAdd(list, "text/plain", 0).outcome, Outcome::Unreachable);
  EXPECT_EQ(platform::window::CheckListItems(list).size(), 1u);
  EXPECT_EQ(platform::window::input::ListAdd(Child(top, "ListBox", 2), "x", 0).outcome, Outcome::WrongKind);
}

// The refusal is the layer's, so that every front end keeps the list's stored form whole;
// the calls a dialog makes itself (its own stored items) are not the user's and pass.
TEST_F(CheckListInput, AUserItemTheStoredFormCannotHoldIsRefusedWithItsReason) {
  // CheckListAppend is the dialog's own call, not routed through the input layer. It stores
  // mixed-case "Text/XML" without checks.
  const HWND list = Child(Top(), "TessalyCheckList", 1068, WS_VISIBLE, "", {0, 0, 200, 100});
  ASSERT_TRUE(platform::window::CheckListAppend(list, u"Text/XML", 16));
  struct Attempt {
    const char* typed;
    const char* reason;
  };
  // A ";" is refused, and so is text that is empty or only blanks. Duplicates are found after
  // trimming and without regard to case, and the reason quotes the stored spelling.
  for (const Attempt& attempt :
       {Attempt{"a;b", "A content type cannot contain \";\"."}, Attempt{"", "Type a content type first."},
        Attempt{" \t ", "Type a content type first."}, Attempt{" text/xml", "\"Text/XML\" is already in the list."}}) {
    const auto added = platform::window::input::ListAdd(list, attempt.typed, 0);
    EXPECT_EQ(added.outcome, Outcome::Refused) << attempt.typed;
    EXPECT_EQ(added.refusal, attempt.reason) << attempt.typed;
  }
  EXPECT_EQ(platform::window::CheckListItems(list).size(), 1u);
  // Accepted text is trimmed of spaces and tabs, and an empty refusal goes with success.
  const auto added = platform::window::input::ListAdd(list, "  image/*\t", 0);
  EXPECT_EQ(added.outcome, Outcome::Done);
  EXPECT_EQ(added.refusal, "");
  EXPECT_EQ(platform::window::CheckListItems(list).back().text, u"image/*");
}

// The inner window is found by its id inside the control. Its client area is 200 by 100, the size
// that the given rectangle spans.
TEST_F(CheckListInput, InnerListWindowCoversTheControlAndLetsTheCursorMessageUp) {
  const HWND top = Top();
  const HWND list = Child(top, "TessalyCheckList", 1068, WS_VISIBLE, "", {10, 10, 210, 110});
  const HWND inner = GetDlgItem(list, platform::window::kCheckListInnerId);
  ASSERT_NE(inner, nullptr);
  RECT rect{};
  GetClientRect(inner, &rect);
  EXPECT_EQ(rect.right, 200);
  EXPECT_EQ(rect.bottom, 100);
  // Top still hears exactly one WM_SETCURSOR when the pointer is on the inner window. Its wParam
  // names the window with id 105.
  platform::window::input::PointerOnto(inner);
  const auto cursor = ReceivedOf(top, WM_SETCURSOR);
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_EQ(GetDlgCtrlID(reinterpret_cast<HWND>(cursor[0].wParam)), 105);
}

}  // namespace
