#pragma once

// The dialog manager's keyboard, as IsDialogMessage gives it: Tab and Shift+Tab through the
// tab stops in template order (wrapping, and through the controls of a child dialog marked
// WS_EX_CONTROLPARENT in its place), the arrow keys within a group (checking automatic radio
// buttons on the way), Return for the default push button, Escape for Cancel and the
// mnemonics of buttons and labels. A control keeps the keys it wants by its answer to
// WM_GETDLGCODE. The dialog's default processing (DefDlgProcA) moves the focus on
// WM_NEXTDLGCTL and keeps the default push button (DM_GETDEFID, DM_SETDEFID).

#include <vector>

#include "platform/win32/structs.h"
#include "platform/win32/types.h"

// The next (or previous) visible, enabled control with WS_TABSTOP after `control` in tab
// order, wrapping round; `control` itself when there is no other, and for a null control the
// first (or last) one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);

// The next (or previous) visible, enabled control of the group that `control` is in (from a
// control with WS_GROUP up to the next one), wrapping round; `control` itself when there is
// no other.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Takes a message for the dialog or one of its controls: the dialog's own keys are handled
// here, any other message goes to its window, and a key that makes a character is followed
// by that character's message, as the message loop translates it. FALSE, with nothing done,
// for a message to another window.
BOOL IsDialogMessageA(HWND dialog, MSG* message);

namespace platform::window {

// Every control of the dialog in tab order: its children in Z-order, the controls of a
// visible, enabled child marked WS_EX_CONTROLPARENT standing in the child's place.
std::vector<HWND> DialogControls(HWND dialog);
// The same order, starting after `control` (or after the control it is a part of) and
// wrapping round to end with it; the whole order when it has no place in it.
std::vector<HWND> DialogControlsAfter(HWND dialog, HWND control);

// The control's answer to WM_GETDLGCODE, for the key message given (null: any).
LRESULT DialogCodeOf(HWND control, const MSG* message = nullptr);

// The character that the letter of a mnemonic ("&x") in `text` stands for, upper case; 0
// when the text has none ("&&" is an ampersand).
char MnemonicOf(const char* text);

}  // namespace platform::window
