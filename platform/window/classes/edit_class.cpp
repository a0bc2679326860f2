// Edit boxes: text, and the read-only mark kept as the ES_READONLY style. Typing replaces the
// whole text and tells the parent. In a dialog an edit box keeps the characters and the arrow
// keys; a multi-line one keeps every key but Tab, Escape and Return, which it keeps only with
// ES_WANTRETURN (without it Return presses the dialog's default button).

#include "platform/text/code_page.h"
#include "platform/win32/structs.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

LRESULT DialogCode(DWORD style, const MSG* message) {
  const LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  if (!(style & ES_MULTILINE)) return code;
  if (message && (message->message == WM_KEYDOWN || message->message == WM_CHAR)) {
    const auto key = static_cast<int>(message->wParam);
    if (key == VK_TAB || key == VK_ESCAPE || key == '\t' || key == 0x1B) return code;
    if ((key == VK_RETURN || key == '\r') && !(style & ES_WANTRETURN)) return code;
  }
  return code | DLGC_WANTALLKEYS;
}

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* record = detail::Find(window);
  if (!record) return 0;
  switch (message) {
    case EM_SETREADONLY:
      if (wParam)
        record->style |= ES_READONLY;
      else
        record->style &= ~ES_READONLY;
      detail::NotifyChanged(window, Change::ReadOnly);
      return TRUE;
    case WM_LBUTTONDOWN:
      if (IsWindowEnabled(window)) SetFocus(window);
      return 0;
    case WM_GETDLGCODE:
      return DialogCode(record->style, reinterpret_cast<const MSG*>(lParam));
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void Describe(HWND window, WindowSnapshot& shot) {
  shot.readOnly = (GetWindowLongA(window, GWL_STYLE) & ES_READONLY) != 0;
}

input::Outcome Type(HWND edit, std::string_view text) {
  if (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) return input::Outcome::ReadOnly;
  SetFocus(edit);
  const std::string narrow = text::Utf8ToAnsi(text);
  SetWindowTextA(edit, narrow.c_str());
  NotifyParent(edit, EN_CHANGE);
  return input::Outcome::Done;
}

}  // namespace

const WindowClass& EditClass() {
  static constexpr WindowClass kClass{
      .name = kEditClass, .proc = EditProc, .describe = Describe, .actions = {.type = Type}};
  return kClass;
}

}  // namespace platform::window
