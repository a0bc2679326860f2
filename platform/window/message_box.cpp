/*
 * Routes a message box to the front ends and, when none answers, returns the first button of its
 * type, as if that button had been pressed at once.
 */
#include "platform/window/message_box.h"

#include "platform/front_end/front_ends.h"
#include "platform/win32/messages.h"

namespace platform::window {

namespace {

// Headless, a box is answered at once with its first button.
int FirstButton(UINT type) {
  switch (type & MB_TYPEMASK) {
    case 2:  // abort, retry, ignore
      return IDABORT;
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return IDYES;
    case 5:  // retry, cancel
      return IDRETRY;
    default:
      return IDOK;
  }
}

}  // namespace

// A null text or caption reaches the front ends as an empty view. A Yes/No/Cancel box that nobody
// answers returns IDYES.
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type, UINT helpId) {
  const std::string_view shown = text ? text : "";
  const std::string_view title = caption ? caption : "";
  const std::optional<int> answer =
      front_end::Ask([&](FrontEnd& frontEnd) { return frontEnd.OnMessageBox(owner, shown, title, type, helpId); });
  return answer ? *answer : FirstButton(type);
}

}  // namespace platform::window

// The plain Win32 entry carries no help context, so it passes 0.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  return platform::window::ShowMessageBox(owner, text, caption, type, 0);
}
