// IsDialogMessage: the keys that the dialog manager answers itself (Tab, the arrow keys,
// Return, Escape and mnemonics), and the translation of a key into its character.

#include <string>

#include "platform/win32/messages.h"
#include "platform/window/dialog_keyboard.h"
#include "platform/window/key_state.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"

namespace platform::window {

namespace {

bool Held(int key) { return GetKeyState(key) < 0; }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

void FocusControl(HWND dialog, HWND control) {
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

// The arrow keys: the next control of the group gets the focus; an automatic radio button is
// checked as it gets it.
void MoveInGroup(HWND dialog, HWND from, bool previous) {
  const HWND next = GetNextDlgGroupItem(dialog, from, previous ? TRUE : FALSE);
  if (!next || next == from) return;
  if (DialogCodeOf(next) != (DLGC_BUTTON | DLGC_RADIOBUTTON)) {
    FocusControl(dialog, next);
    return;
  }
  SetFocus(next);
  if ((StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON && SendMessageA(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
    SendMessageA(next, BM_CLICK, 0, 0);
}

// Return: the push button that has the focus and shows as the default one, else the
// dialog's default push button (OK when it names none), unless that one is disabled.
void PressDefault(HWND dialog) {
  const HWND focus = GetFocus();
  if (focus && IsChild(dialog, focus) && (DialogCodeOf(focus) & DLGC_DEFPUSHBUTTON)) {
    SendMessageA(focus, BM_CLICK, 0, 0);
    return;
  }
  const auto answer = static_cast<UINT_PTR>(SendMessageA(dialog, DM_GETDEFID, 0, 0));
  const int id = HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : IDOK;
  const HWND button = GetDlgItem(dialog, id);
  if (button && !IsWindowEnabled(button)) return;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool TakeKeyDown(HWND dialog, const MSG& message, LRESULT code) {
  if (code & DLGC_WANTALLKEYS) return false;
  switch (static_cast<int>(message.wParam)) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      SendMessageA(dialog, WM_NEXTDLGCTL, Held(VK_SHIFT) ? 1 : 0, 0);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return false;
      MoveInGroup(dialog, message.hwnd, message.wParam == VK_LEFT || message.wParam == VK_UP);
      return true;
    case VK_RETURN:
      PressDefault(dialog);
      return true;
    case VK_ESCAPE:
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      return true;
    default:
      return false;
  }
}

bool HasMnemonic(HWND control, char wanted) {
  const LRESULT code = DialogCodeOf(control);
  if (!(code & (DLGC_BUTTON | DLGC_STATIC)) || !IsWindowVisible(control) || !IsWindowEnabled(control)) return false;
  if (ClassNameOf(control) == kStaticClass && (StyleOf(control) & SS_NOPREFIX)) return false;
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)), '\0');
  GetWindowTextA(control, text.data(), static_cast<int>(text.size() + 1));
  return MnemonicOf(text.c_str()) == wanted;
}

// A mnemonic: the one button that has it is clicked, with the focus; a label gives the focus
// to the control after it. When several controls have it, the focus moves to the next of
// them and nothing is clicked.
bool TakeMnemonic(HWND dialog, HWND from, WPARAM character) {
  const char wanted = MnemonicOf(std::string{'&', static_cast<char>(character)}.c_str());
  if (!wanted) return false;
  std::vector<HWND> found;
  for (HWND control : DialogControlsAfter(dialog, from))
    if (HasMnemonic(control, wanted)) found.push_back(control);
  if (found.empty()) return false;
  const HWND first = found.front();
  if (DialogCodeOf(first) & DLGC_STATIC) {
    const HWND after = GetNextDlgTabItem(dialog, first, FALSE);
    if (after && after != first) FocusControl(dialog, after);
    return true;
  }
  if (found.size() > 1) {
    FocusControl(dialog, first);
    return true;
  }
  SetFocus(first);
  SendMessageA(first, BM_CLICK, 0, 0);
  return true;
}

bool TakeMessage(HWND dialog, const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
      return TakeKeyDown(dialog, message, DialogCodeOf(message.hwnd, &message));
    case WM_CHAR:
      return !(DialogCodeOf(message.hwnd, &message) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) &&
             TakeMnemonic(dialog, message.hwnd, message.wParam);
    case WM_SYSCHAR:
      return TakeMnemonic(dialog, message.hwnd, message.wParam);
    default:
      return false;
  }
}

// The character a key makes, as the message loop's translation gives it; 0 for none.
WPARAM CharacterOf(WPARAM key) {
  if (key >= 'A' && key <= 'Z') {
    if (Held(VK_CONTROL)) return key - 'A' + 1;
    return Held(VK_SHIFT) ? key : key - 'A' + 'a';
  }
  if (key >= '0' && key <= '9') return key;
  switch (static_cast<int>(key)) {
    case VK_SPACE:
      return ' ';
    case VK_RETURN:
      return '\r';
    case VK_TAB:
      return '\t';
    case VK_ESCAPE:
      return 0x1B;
    default:
      return 0;
  }
}

}  // namespace

}  // namespace platform::window

BOOL IsDialogMessageA(HWND dialog, MSG* message) {
  if (!message || !IsWindow(dialog) || !IsWindow(message->hwnd)) return FALSE;
  if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
  if (platform::window::TakeMessage(dialog, *message)) return TRUE;
  const MSG sent = *message;
  SendMessageA(sent.hwnd, sent.message, sent.wParam, sent.lParam);
  if ((sent.message == WM_KEYDOWN || sent.message == WM_SYSKEYDOWN) && IsWindow(sent.hwnd)) {
    if (const WPARAM character = platform::window::CharacterOf(sent.wParam)) {
      MSG typed{sent.hwnd, sent.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, character, sent.lParam, sent.time,
                sent.pt};
      IsDialogMessageA(dialog, &typed);
    }
  }
  return TRUE;
}
