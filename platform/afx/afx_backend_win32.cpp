// The framework on Windows: the windows of its classes are real windows of user32, its
// graphics objects gdi32's. Dialogs from the library's templates and their modal runs come
// with the Windows front end, which builds real dialog templates from them; until then they
// fail as a failed creation does: no dialog is made, and a modal run answers -1.

#include <string>

#include "platform/afx/afx_backend.h"
#include "win32/gdi32.h"

namespace afx::backend {

namespace {

WindowGoneHook g_pfnWindowGone = nullptr;
ObjectGoneHook g_pfnObjectGone = nullptr;
HHOOK g_hWatch = nullptr;

// Sees every message sent to the thread's windows once it has been handled: WM_NCDESTROY is a
// window's last.
LRESULT CALLBACK WatchHandledMessages(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && g_pfnWindowGone) {
    const auto* handled = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (handled->message == WM_NCDESTROY) g_pfnWindowGone(handled->hwnd);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

WNDPROC SetProcedure(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

HWND RootOf(HWND window) { return GetAncestor(window, GA_ROOT); }

// Said once per process, on the debugger output (and standard error with TESSALY_DEBUG), so
// that a host whose page or dialog does not appear learns why.
void SayDialogsAreMissing() {
  static bool said = false;
  if (said) return;
  said = true;
  OutputDebugStringA("Tessaly: this Windows build cannot make dialogs from its templates yet");
}

HWND CreateDialogFromTemplate(const platform::DialogTemplate&, HWND, const std::function<void(HWND)>&) {
  SayDialogsAreMissing();
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return nullptr;
}

void FillInitialEntries(HWND dialog, const platform::DialogTemplate& dialogTemplate) {
  for (const platform::DialogControl& control : dialogTemplate.controls) {
    for (const std::string_view entry : control.initEntries) {
      const std::string text(entry);
      SendDlgItemMessageA(dialog, control.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
}

INT_PTR RunModalDialog(HWND) {
  SayDialogsAreMissing();
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return -1;
}

HWND ActiveModalDialog() { return nullptr; }

int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type, UINT) {
  return MessageBoxA(owner, text, caption, type);
}

void SetWindowGoneHook(WindowGoneHook hook) {
  g_pfnWindowGone = hook;
  if (!g_hWatch) g_hWatch = SetWindowsHookExA(WH_CALLWNDPROCRET, WatchHandledMessages, nullptr, GetCurrentThreadId());
}

void SetObjectGoneHook(ObjectGoneHook hook) { g_pfnObjectGone = hook; }

BOOL DeleteGdiObject(HGDIOBJ object) {
  const BOOL deleted = ::DeleteObject(object);
  if (deleted && g_pfnObjectGone) g_pfnObjectGone(object);
  return deleted;
}

}  // namespace afx::backend
