// Buttons: push buttons, check boxes, three-state boxes, radio buttons and group boxes.
// Automatic types change their own state on a click; every click reaches the parent as a
// command. Space clicks the button that has the focus, once it is released. A radio button
// is a tab stop while it is checked, so that Tab enters its group at the checked one. A
// button's own state is its check and whether Space holds it down.

#include <utility>

#include "platform/window/classes/window_class.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

struct ButtonState final : ClassState {
  int check = 0;
  bool spaceDown = false;
};

DWORD TypeOf(HWND button) { return static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE)) & BS_TYPEMASK; }

bool HasCheckState(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
         type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

void SetTabStop(HWND button, bool tabStop) {
  const auto style = static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE));
  const DWORD wanted = tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP;
  if (wanted != style) SetWindowLongA(button, GWL_STYLE, static_cast<LONG>(wanted));
}

void SetCheck(HWND button, int check) {
  auto* state = StateOf<ButtonState>(button);
  if (!state || !HasCheckState(TypeOf(button))) return;
  if (IsRadio(TypeOf(button))) SetTabStop(button, check != BST_UNCHECKED);
  if (state->check == check) return;
  state->check = check;
  detail::NotifyChanged(button, Change::Check);
}

LRESULT DialogCode(DWORD type) {
  switch (type) {
    case BS_PUSHBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

bool StartsGroup(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_GROUP) != 0; }

// The other automatic radio buttons of the button's group lose their check.
void UncheckRadioGroup(HWND button) {
  HWND first = button;
  while (!StartsGroup(first) && GetWindow(first, GW_HWNDPREV)) first = GetWindow(first, GW_HWNDPREV);
  for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling != first && StartsGroup(sibling)) break;
    if (sibling != button && ClassNameOf(sibling) == kButtonClass && TypeOf(sibling) == BS_AUTORADIOBUTTON)
      SetCheck(sibling, BST_UNCHECKED);
  }
}

void Click(HWND button) {
  if (!IsWindowEnabled(button)) return;
  const int check = StateOf<ButtonState>(button)->check;
  switch (TypeOf(button)) {
    case BS_AUTOCHECKBOX:
      SetCheck(button, check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
      break;
    case BS_AUTO3STATE:
      SetCheck(button, (check + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      SetCheck(button, BST_CHECKED);
      UncheckRadioGroup(button);
      break;
    default:
      break;
  }
  if (IsWindow(button)) NotifyParent(button, BN_CLICKED);
}

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* record = detail::Find(window);
  auto* state = StateOf<ButtonState>(window);
  if (!record || !state) return 0;
  switch (message) {
    case BM_GETCHECK:
      return state->check;
    case BM_SETCHECK: {
      const DWORD type = record->style & BS_TYPEMASK;
      const bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
      const int check = static_cast<int>(wParam);
      SetCheck(window, check == BST_INDETERMINATE && !threeState ? BST_CHECKED : (check > 2 ? BST_CHECKED : check));
      return 0;
    }
    case BM_SETSTYLE:
      // The button styles are the low word; the window styles above it stay.
      record->style = (record->style & 0xFFFF0000u) | LOWORD(wParam);
      detail::NotifyChanged(window, Change::Style);
      return 0;
    case BM_CLICK:
    case WM_LBUTTONUP:
      Click(window);
      return 0;
    case WM_LBUTTONDOWN:
      if (IsWindowEnabled(window)) SetFocus(window);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && IsWindowEnabled(window)) state->spaceDown = true;
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && std::exchange(state->spaceDown, false)) Click(window);
      return 0;
    case WM_KILLFOCUS:
      state->spaceDown = false;
      return 0;
    case WM_GETDLGCODE:
      return DialogCode(record->style & BS_TYPEMASK);
    case WM_NCHITTEST:
      return (record->style & BS_TYPEMASK) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void Describe(HWND window, WindowSnapshot& shot) { shot.check = StateOf<ButtonState>(window)->check; }

}  // namespace

const WindowClass& ButtonClass() {
  static constexpr WindowClass kClass{
      .name = kButtonClass, .proc = ButtonProc, .makeState = MakeState<ButtonState>, .describe = Describe};
  return kClass;
}

}  // namespace platform::window
