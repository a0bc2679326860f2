/*
 * Turns user actions into the messages windows receive. Each action checks that the handle is a
 * window and that it and its parents, up to the first one that is not a child, are enabled and
 * visible. It then sends messages and, on success, calls PumpPending to deliver whatever fell due.
 * Keys go to the dialog that KeyboardRoot finds, first through PSM_ISDIALOGMESSAGE, then
 * IsDialogMessageA, then a plain send, while the modifiers are held in the shared key state.
 * Class-specific actions go through the window class's UserActions member pointers.
 */
#include "platform/window/input.h"

#include <string>

#include "platform/win32/structs.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/dialog_keyboard.h"
#include "platform/window/key_state.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"

namespace platform::window::input {

namespace {

// A window the user can reach: it and everything above it enabled and visible.
bool Reachable(HWND window) {
  for (HWND up = window; up; up = GetParent(up)) {
    if (!IsWindowEnabled(up) || !(GetWindowLongA(up, GWL_STYLE) & WS_VISIBLE)) return false;
    // The walk stops at the first window that is not a child, so owners of pop-ups are not
    // checked.
    if (!(GetWindowLongA(up, GWL_STYLE) & WS_CHILD)) break;
  }
  return true;
}

bool TakesPointer(HWND window) {
  // A window answering HTTRANSPARENT lets the pointer fall through to its parent.
  return IsWindowEnabled(window) && (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) &&
         SendMessageA(window, WM_NCHITTEST, 0, 0) != HTTRANSPARENT;
}

Outcome Check(HWND window) {
  if (!IsWindow(window)) return Outcome::NoWindow;
  return Reachable(window) ? Outcome::Done : Outcome::Unreachable;
}

Outcome Finish(Outcome outcome) {
  PumpPending();
  return outcome;
}

// An action that only some classes take: the window's class does it (classes/), or the
// window is of the wrong kind for it.
template <typename Action, typename... Args>
Outcome Act(HWND window, Action UserActions::*action, Args... args) {
  if (Outcome outcome = Check(window); outcome != Outcome::Done) return outcome;
  const WindowClass* windowClass = ClassOf(window);
  // WrongKind covers both a window without a known class and a class that leaves this action null.
  if (!windowClass || !(windowClass->actions.*action)) return Outcome::WrongKind;
  const Outcome outcome = (windowClass->actions.*action)(window, args...);
  // A failed outcome returns without pumping pending messages.
  return outcome == Outcome::Done ? Finish(outcome) : outcome;
}

// Marks the modifier keys as down in the key state for its lifetime. The keys are released on
// every return path from Key, including the F1 path.
class HeldModifiers {
 public:
  explicit HeldModifiers(Modifiers modifiers) : m_modifiers(modifiers) { Set(true); }
  ~HeldModifiers() { Set(false); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  void Set(bool down) {
    if (m_modifiers.shift) SetKeyDown(VK_SHIFT, down);
    if (m_modifiers.ctrl) SetKeyDown(VK_CONTROL, down);
    if (m_modifiers.alt) SetKeyDown(VK_MENU, down);
  }
  Modifiers m_modifiers;
};

HWND KeyTarget(HWND active) {
  const HWND focus = GetFocus();
  // The focus counts only when it is `active` itself or inside it and reachable; otherwise the key
  // goes to `active`.
  return focus && (focus == active || IsChild(active, focus)) && Reachable(focus) ? focus : active;
}

// The dialog whose message loop the keys go through: `active`, or the dialog that `active`
// lends its controls to (WS_EX_CONTROLPARENT), as a page marked so does to its sheet.
HWND KeyboardRoot(HWND active) {
  HWND root = active;
  // Climbs while the window is a child lending its controls with WS_EX_CONTROLPARENT, stopping at
  // a window without a parent.
  while ((GetWindowLongA(root, GWL_STYLE) & WS_CHILD) &&
         (static_cast<DWORD>(GetWindowLongA(root, GWL_EXSTYLE)) & WS_EX_CONTROLPARENT) && GetParent(root))
    root = GetParent(root);
  return root;
}

// One message of a key, as the loop of a modeless dialog hands it on.
void Deliver(HWND root, UINT message, int virtualKey, bool alt) {
  if (!IsWindow(root)) return;
  // In the keystroke lParam, the repeat count is 1 and bit 29 is the Alt context code. A key-up
  // also sets the previous-state and transition bits (0xC0000000).
  const LPARAM flags = alt ? (1 << 29) : 0;
  const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
  MSG msg{KeyTarget(root), message, static_cast<WPARAM>(virtualKey), 1 | flags | (up ? 0xC0000000 : 0), 0, {0, 0}};
  // Only windows of the dialog class are asked. A nonzero answer means the dialog took the key
  // itself.
  if (ClassNameOf(root) == kDialogClass && SendMessageA(root, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(&msg)))
    return;
  // A key the dialog manager does not take goes straight to its target window.
  if (!IsDialogMessageA(root, &msg)) SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void HelpKey(HWND active) {
  const HWND target = KeyTarget(active);
  // The help request names the target as a window, with its control id.
  HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, GetDlgCtrlID(target), target, 0, {0, 0}};
  SendMessageA(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

const char* Describe(Outcome outcome) {
  switch (outcome) {
    case Outcome::Done:
      return "done";
    case Outcome::NoWindow:
      return "no such window";
    case Outcome::Unreachable:
      return "window is disabled or hidden";
    case Outcome::WrongKind:
      return "not applicable to this kind of window";
    case Outcome::ReadOnly:
      return "edit box is read-only";
    case Outcome::NoSuchEntry:
      return "no such entry";
    case Outcome::Refused:
      return "refused";
  }
  return "unknown";
}

Outcome PointerOnto(HWND window) {
  if (!IsWindow(window)) return Outcome::NoWindow;
  HWND target = window;
  while (!TakesPointer(target) && (GetWindowLongA(target, GWL_STYLE) & WS_CHILD)) target = GetParent(target);
  if (!TakesPointer(target) || !Reachable(target)) return Outcome::Unreachable;
  // The hit code HTCLIENT goes in the low word and the mouse message in the high word.
  SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  SendMessageA(target, WM_MOUSEMOVE, 0, 0);
  return Finish(Outcome::Done);
}

Outcome Click(HWND window) {
  if (Outcome outcome = Check(window); outcome != Outcome::Done) return outcome;
  SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
  SendMessageA(window, WM_LBUTTONUP, 0, 0);
  return Finish(Outcome::Done);
}

Outcome Key(HWND active, int virtualKey, Modifiers modifiers) {
  if (Outcome outcome = Check(active); outcome != Outcome::Done) return outcome;
  HeldModifiers held(modifiers);
  // F1 bypasses the dialog's keyboard handling and goes straight to the help request.
  if (virtualKey == VK_F1) {
    HelpKey(active);
    return Finish(Outcome::Done);
  }
  const HWND root = KeyboardRoot(active);
  // With Alt held, both messages are system keys carrying bit 29.
  Deliver(root, modifiers.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, modifiers.alt);
  Deliver(root, modifiers.alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey, modifiers.alt);
  return Finish(Outcome::Done);
}

Outcome Type(HWND edit, std::string_view text) { return Act(edit, &UserActions::type, text); }

Outcome Choose(HWND combo, std::string_view text) { return Act(combo, &UserActions::choose, text); }

Outcome Command(HWND window, int id) {
  if (Outcome outcome = Check(window); outcome != Outcome::Done) return outcome;
  // Notification code 0 with no control handle, as a menu or accelerator sends it.
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
  return Finish(Outcome::Done);
}

Added ListAdd(HWND list, std::string_view text, int state) {
  Added added{Outcome::Done, {}};
  // The class action writes its reason into the returned refusal through the pointer.
  added.outcome = Act(list, &UserActions::listAdd, text, state, &added.refusal);
  return added;
}

Outcome ListSet(HWND list, int index, int state) { return Act(list, &UserActions::listSet, index, state); }

Outcome ListRemove(HWND list, int index) { return Act(list, &UserActions::listRemove, index); }

}  // namespace platform::window::input

namespace platform::window {

void NotifyParent(HWND control, UINT code) {
  // Only child windows notify, sending their id in the low word, the code in the high word and
  // their own handle as lParam.
  if (!(GetWindowLongA(control, GWL_STYLE) & WS_CHILD)) return;
  SendMessageA(GetParent(control), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), static_cast<WORD>(code)),
               reinterpret_cast<LPARAM>(control));
}

}  // namespace platform::window
