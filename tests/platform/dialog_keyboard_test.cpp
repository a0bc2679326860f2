// The dialog manager's keyboard on windows made by hand: mnemonics that several controls share
// or that a control taking characters keeps, and which button Return presses.

#include <gtest/gtest.h>

#include "platform/window/input.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/case_name.h"

namespace {

using tessaly::test::ReceivedOf;
using tessaly::test::WindowTest;

// kStop marks a control as visible and a tab stop. Control 13 below lacks WS_VISIBLE, and that is
// what keeps it out of mnemonic handling.
constexpr DWORD kStop = WS_VISIBLE | WS_TABSTOP;

class DialogKeys : public WindowTest {
 protected:
  // The third modifier flag is Alt; the first two stay false for every key sent here.
  void Press(int key, bool alt = false) { platform::window::input::Key(m_top, key, {false, false, alt}); }
  // Commands collects, in order, the control id (the low word of wParam) of each WM_COMMAND the
  // top window has received.
  std::vector<int> Commands() const {
    std::vector<int> ids;
    for (const auto& command : ReceivedOf(m_top, WM_COMMAND)) ids.push_back(LOWORD(command.wParam));
    return ids;
  }
  void SetUp() override {
    WindowTest::SetUp();
    m_top = Top();
  }
  HWND m_top = nullptr;
};

TEST_F(DialogKeys, ASharedMnemonicMovesTheFocusAndClicksNothing) {
  const HWND save = Child(m_top, "Button", 10, kStop | BS_AUTOCHECKBOX, "&Save");
  Child(m_top, "Button", 11, kStop | BS_PUSHBUTTON, "Cl&ose");
  const HWND send = Child(m_top, "Button", 12, kStop | BS_PUSHBUTTON, "&Send");
  const HWND hidden = Child(m_top, "Button", 13, WS_TABSTOP | BS_PUSHBUTTON, "&Stop");
  SetFocus(GetDlgItem(m_top, 11));
  // With focus on "Cl&ose", Alt+S cycles among the visible controls that share S. It moves first
  // to send (12), then wraps round to save (10), and never lands on the hidden 13.
  Press('S', true);
  EXPECT_EQ(GetFocus(), send);
  Press('S', true);
  EXPECT_EQ(GetFocus(), save);
  Press('S');  // the letter alone, while a button has the focus
  // With a button holding focus, the bare letter acts like Alt+S and moves on from save to send.
  EXPECT_EQ(GetFocus(), send);
  // A shared mnemonic only moves the focus: the checkbox stays unchecked and no WM_COMMAND is
  // sent.
  EXPECT_EQ(SendMessageA(save, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(Commands().empty());
  EXPECT_NE(GetFocus(), hidden);
  // One control alone with the letter is clicked.
  Press('O', true);
  EXPECT_EQ(Commands(), (std::vector<int>{11}));
}

TEST_F(DialogKeys, AControlThatTakesCharactersKeepsTheBareLetter) {
  const HWND edit = Child(m_top, "Edit", 10, kStop);
  Child(m_top, "Button", 11, kStop | BS_PUSHBUTTON, "&Go");
  SetFocus(edit);
  // The edit takes the bare G as a character, so focus stays put and nothing is clicked. Only
  // Alt+G reaches the button.
  Press('G');
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_TRUE(Commands().empty());
  Press('G', true);
  EXPECT_EQ(Commands(), (std::vector<int>{11}));
}

struct ReturnCase {
  const char* name;
  DWORD editStyle;
  int defaultId;  // named by DM_SETDEFID, 0 for none
  bool defaultEnabled;
  // These are the WM_COMMAND ids expected after Return, in order; an empty list means nothing was
  // pressed.
  std::vector<int> commands;
};

class ReturnKey : public DialogKeys, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnKey, PressesTheDefaultButtonUnlessTheFocusWantsIt) {
  const ReturnCase& param = GetParam();
  const HWND edit = Child(m_top, "Edit", 10, kStop | param.editStyle);
  Child(m_top, "Button", IDOK, kStop | BS_PUSHBUTTON, "OK");
  const HWND other = Child(m_top, "Button", 20, kStop | BS_PUSHBUTTON, "Other");
  // defaultEnabled enables or disables the "Other" button (id 20), which is the named default in
  // the cases that pass 20.
  EnableWindow(other, param.defaultEnabled ? TRUE : FALSE);
  if (param.defaultId) SendMessageA(m_top, DM_SETDEFID, static_cast<WPARAM>(param.defaultId), 0);
  SetFocus(edit);
  // The recorded messages are cleared before Return, so Commands should count only what the key
  // itself causes.
  tessaly::test::ReceivedMessages().clear();
  Press(VK_RETURN);
  EXPECT_EQ(Commands(), param.commands);
}

// Without DM_SETDEFID, Return presses IDOK, from a multi-line edit too. ES_WANTRETURN keeps Return
// in the edit. A named default 20 is pressed instead of IDOK, and nothing is pressed when it is
// disabled.
const ReturnCase kReturnCases[] = {
    {"SingleLineEdit", 0, 0, true, {IDOK}},
    {"MultiLineEdit", ES_MULTILINE, 0, true, {IDOK}},
    {"MultiLineEditWantsReturn", ES_MULTILINE | ES_WANTRETURN, 0, true, {}},
    {"NamedDefault", 0, 20, true, {20}},
    {"DisabledDefault", 0, 20, false, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReturnKey, ::testing::ValuesIn(kReturnCases), tessaly::test::CaseName());

}  // namespace
