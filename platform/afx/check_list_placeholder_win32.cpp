/*
 * Stands in for the check-list control. Each window of the registered class creates a child list
 * box with the check list's inner id, filling its client area. It keeps that list sized to the
 * window, passes fonts on to it, and leaves every other message to the default procedure. The
 * first window created writes one line to the debugger output.
 */
#include "platform/afx/check_list_placeholder_win32.h"

#include "platform/window/classes/check_list.h"
#include "win32/kernel32.h"

namespace afx::backend {

namespace {

constexpr char kClassName[] = "TessalyCheckList";

void SayCheckListIsMissing() {
  // The flag is process-wide, so the line appears only once however many windows are made.
  static bool said = false;
  if (said) return;
  said = true;
  OutputDebugStringA("Tessaly: this Windows build has no check-list control yet; its calls fail");
}

LRESULT CALLBACK PlaceholderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      SayCheckListIsMissing();
      RECT client{};
      GetClientRect(window, &client);
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0, client.right,
                      client.bottom, window,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(platform::window::kCheckListInnerId)),
                      create->hInstance, nullptr);
      return 0;
    }
    case WM_SIZE:
      // WM_SIZE carries the new client width and height in the low and high words of lParam.
      MoveWindow(GetDlgItem(window, platform::window::kCheckListInnerId), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFONT:
      SendDlgItemMessageA(window, platform::window::kCheckListInnerId, WM_SETFONT, wParam, lParam);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

void RegisterCheckListPlaceholder(HINSTANCE module) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  // A class already registered for the module is left as it is, so repeated calls do nothing.
  if (GetClassInfoExA(module, kClassName, &existing)) return;
  WNDCLASSEXA placeholder{};
  placeholder.cbSize = sizeof placeholder;
  placeholder.style = CS_GLOBALCLASS;
  placeholder.lpfnWndProc = PlaceholderProc;
  placeholder.hInstance = module;
  placeholder.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  placeholder.lpszClassName = kClassName;
  RegisterClassExA(&placeholder);
}

}  // namespace afx::backend
