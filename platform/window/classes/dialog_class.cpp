// The dialog class (#32770) and the default processing of dialogs, which the dialog
// procedures of other classes fall back on too. A dialog keeps the font of its template: it
// goes when the dialog goes. It moves the focus on WM_NEXTDLGCTL, and keeps its default push
// button: the push button that has the focus shows as the default one, and once the focus is
// on another kind of control the button DM_SETDEFID named does again.

#include "platform/gdi/gdi.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/dialog_keyboard.h"
#include "platform/window/message_loop.h"
#include "platform/window/snapshot.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

bool IsPushButton(HWND window) { return (DialogCodeOf(window) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

void ShowAsDefault(HWND button, bool isDefault) {
  const auto style = static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE));
  const DWORD type = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  if ((style & BS_TYPEMASK) == type) return;
  SendMessageA(button, BM_SETSTYLE, (style & 0xFFFF & ~BS_TYPEMASK) | type, TRUE);
}

// `shown` alone shows as the default among the push buttons of the dialog and of the dialogs
// inside it.
void MarkDefault(HWND dialog, HWND shown) {
  for (HWND window : Descendants(dialog))
    if (window != shown && IsPushButton(window)) ShowAsDefault(window, false);
  if (shown && IsPushButton(shown)) ShowAsDefault(shown, true);
}

HWND DefaultButton(const detail::WindowRecord& record) {
  return record.defaultId ? GetDlgItem(record.handle, record.defaultId) : nullptr;
}

// wParam names the control when lParam says so; otherwise the next tab stop after the focus,
// or the previous one for a non-zero wParam.
void NextControl(const detail::WindowRecord& record, WPARAM wParam, LPARAM lParam) {
  const HWND dialog = record.handle;
  const HWND target = LOWORD(static_cast<UINT_PTR>(lParam)) ? reinterpret_cast<HWND>(wParam)
                                                            : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
  if (!IsWindow(target)) return;
  SetFocus(target);
  if (const detail::WindowRecord* still = detail::Find(dialog))
    MarkDefault(dialog, IsPushButton(target) ? target : DefaultButton(*still));
}

}  // namespace

const WindowClass& DialogClass() {
  static constexpr WindowClass kClass{.name = kDialogClass, .proc = DefDlgProcA};
  return kClass;
}

}  // namespace platform::window

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* record = platform::window::detail::Find(dialog);
  if (!record) return 0;
  switch (message) {
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(record->font);
    case WM_CLOSE:
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
        EndDialog(dialog, LOWORD(wParam));
      return 0;
    case DM_GETDEFID:
      return record->defaultId ? MAKELPARAM(static_cast<WORD>(record->defaultId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
      record->defaultId = static_cast<int>(wParam);
      platform::window::MarkDefault(dialog, platform::window::DefaultButton(*record));
      return TRUE;
    case WM_NEXTDLGCTL:
      platform::window::NextControl(*record, wParam, lParam);
      return 0;
    case WM_NCDESTROY:
      if (record->dialogFont) {
        DeleteObject(reinterpret_cast<HGDIOBJ>(record->dialogFont));
        record->dialogFont = nullptr;
      }
      return 0;
    default:
      return DefWindowProcA(dialog, message, wParam, lParam);
  }
}
