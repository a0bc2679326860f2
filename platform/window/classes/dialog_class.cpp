// The dialog class (#32770) and the default processing of dialogs, which the dialog
// procedures of other classes fall back on too. A dialog keeps the font of its template: it
// goes when the dialog goes.

#include "platform/gdi/gdi.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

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
