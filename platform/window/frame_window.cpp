/*
 * Registers and creates the host's top-level frame window. Its procedure offers each message that
 * is not upkeep to the front ends and falls back to DefWindowProcA when none of them answers.
 */
#include "platform/window/frame_window.h"

#include <string>

#include "platform/front_end/front_ends.h"
#include "platform/win32/messages.h"
#include "platform/window/window.h"

namespace platform::window {

namespace {

LRESULT FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsUpkeepMessage(message)) {
    // An empty optional means no front end answered, so default processing takes over.
    const std::optional<LRESULT> answer =
        front_end::Ask([&](FrontEnd& frontEnd) { return frontEnd.OnFrameMessage(frame, message, wParam, lParam); });
    if (answer) return *answer;
  }
  return DefWindowProcA(frame, message, wParam, lParam);
}

}  // namespace

// Messages outside this list, such as WM_COMMAND and WM_HELP, are the ones the front ends get to
// see.
bool IsUpkeepMessage(UINT message) {
  switch (message) {
    case WM_CREATE:
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_ENABLE:
    case WM_SHOWWINDOW:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_SETICON:
    case WM_GETICON:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_GETDLGCODE:
    case WM_PAINT:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return true;
    default:
      return false;
  }
}

HWND CreateFrameWindow(std::string_view caption, int width, int height) {
  const std::string className(kFrameClass);
  // The class is registered on each call, before the window is created with it.
  RegisterWindowClass(className.c_str(), FrameProc);
  const std::string text(caption);
  return CreateWindowExA(0, className.c_str(), text.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, width,
                         height, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace platform::window
