// Edit boxes: text, and the read-only mark kept as the ES_READONLY style. Typing replaces the
// whole text and tells the parent.

#include "platform/text/code_page.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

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
