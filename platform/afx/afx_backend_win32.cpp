// The framework on Windows: the windows of its classes are real windows of user32, its
// graphics objects gdi32's. Dialogs come from the library's templates built as real dialog
// templates in memory; their modal runs are our own loop around IsDialogMessage, ended by the
// framework's EndDialog.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/afx/afx_backend.h"
#include "platform/afx/check_list_placeholder_win32.h"
#include "platform/afx/dialog_template_win32.h"
#include "platform/resource/resource_chain.h"
#include "win32/gdi32.h"
#include "win32/kernel32.h"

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

// This DLL: the dialogs and the placeholder class belong to it.
HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

// The dialog being made: its procedure hands the window to the framework at the window's first
// message, which comes before any control is made (the font, with DS_SETFONT).
struct Creation {
  const std::function<void(HWND)>* onCreated;
  bool handedOver;
};
Creation* g_pCreation = nullptr;

// Marks a dialog already handed over, in the slot the dialog manager keeps for the dialog
// procedure's owner: a dialog made while another is initialised must not take the other's
// messages (its WM_PARENTNOTIFY, for one) for its own first.
const char kHandedOver = 0;
const LONG_PTR kHandedOverMark = reinterpret_cast<LONG_PTR>(&kHandedOver);

INT_PTR CALLBACK TemplateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Creation* creation = g_pCreation;
  if (!creation || creation->handedOver || GetWindowLongPtrA(dialog, DWLP_USER) == kHandedOverMark) return FALSE;
  creation->handedOver = true;
  SetWindowLongPtrA(dialog, DWLP_USER, kHandedOverMark);
  if (*creation->onCreated) (*creation->onCreated)(dialog);
  // Without a font the initialisation is the first message: the framework's procedure takes it.
  if (message == WM_INITDIALOG) return SendMessageA(dialog, message, wParam, lParam);
  return FALSE;
}

// The icons of the resource chain as real icons, made once each and kept for the process, as
// the system keeps the icons a module loads.
HICON IconFromChain(UINT id) {
  static std::map<UINT, HICON> icons;
  if (auto it = icons.find(id); it != icons.end()) return it->second;
  const platform::IconResource* icon = platform::FindIcon(id);
  if (!icon) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = icon->width;
  info.bmiHeader.biHeight = -icon->height;  // top-down, as the resource holds its rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!colour) return nullptr;
  // ARGB words in memory are the DIB's blue, green, red, alpha bytes.
  if (icon->pixels.size() == static_cast<std::size_t>(icon->width) * static_cast<std::size_t>(icon->height))
    std::copy(icon->pixels.begin(), icon->pixels.end(), static_cast<std::uint32_t*>(bits));
  const HBITMAP mask = CreateBitmap(icon->width, icon->height, 1, 1, nullptr);
  ICONINFO parts{TRUE, 0, 0, mask, colour};
  const HICON made = CreateIconIndirect(&parts);
  ::DeleteObject(mask);
  ::DeleteObject(colour);
  if (made) icons[id] = made;
  return made;
}

void ShowTemplateIcons(HWND dialog, const platform::DialogTemplate& dialogTemplate) {
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const platform::DialogControl& control : dialogTemplate.controls) {
    if (!child) return;
    if (control.iconId) SendMessageA(child, STM_SETICON, reinterpret_cast<WPARAM>(IconFromChain(control.iconId)), 0);
    child = GetWindow(child, GW_HWNDNEXT);
  }
}

// The modal runs, innermost last, and how each ended.
struct ModalRun {
  HWND dialog;
  bool ended;
  INT_PTR result;
};
std::vector<ModalRun>& ModalRuns() {
  static std::vector<ModalRun> runs;
  return runs;
}

ModalRun* FindRun(HWND dialog) {
  for (ModalRun& run : ModalRuns())
    if (run.dialog == dialog) return &run;
  return nullptr;
}

// Runs until the dialog ends or goes; a WM_QUIT ends the run as Cancel would and is posted
// again for the loop outside.
void PumpUntilEnded(HWND dialog) {
  MSG message{};
  for (;;) {
    const ModalRun* run = FindRun(dialog);
    if (!run || run->ended || !IsWindow(dialog)) return;
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == -1) return;
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

WNDPROC SetProcedure(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

HWND RootOf(HWND window) { return GetAncestor(window, GA_ROOT); }

HWND CreateDialogFromTemplate(const platform::DialogTemplate& dialog, HWND parent,
                              const std::function<void(HWND)>& onCreated) {
  const HINSTANCE module = ThisModule();
  RegisterCheckListPlaceholder(module);
  const std::vector<std::uint32_t> bytes = BuildDialogTemplate(dialog);
  Creation creation{&onCreated, false};
  Creation* outer = g_pCreation;
  g_pCreation = &creation;
  const HWND window = CreateDialogIndirectParamA(module, reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()), parent,
                                                 TemplateDialogProc, 0);
  g_pCreation = outer;
  if (!window) return nullptr;
  ShowTemplateIcons(window, dialog);
  return window;
}

void FillInitialEntries(HWND dialog, const platform::DialogTemplate& dialogTemplate) {
  for (const platform::DialogControl& control : dialogTemplate.controls) {
    for (const std::string_view entry : control.initEntries) {
      const std::string text(entry);
      SendDlgItemMessageA(dialog, control.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
}

INT_PTR RunModalDialog(HWND dialog) {
  if (!IsWindow(dialog)) return -1;
  const HWND owner = GetWindow(dialog, GW_OWNER);
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  ModalRuns().push_back({dialog, false, -1});
  ShowWindow(dialog, SW_SHOW);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  PumpUntilEnded(dialog);
  const ModalRun* run = FindRun(dialog);
  const INT_PTR result = run && run->ended ? run->result : -1;
  ModalRuns().erase(ModalRuns().begin() + (run - ModalRuns().data()));
  // The owner first, so that it is activated when the dialog goes.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  ModalRun* run = FindRun(dialog);
  if (!run) return ::EndDialog(dialog, result);
  // Our loop ends it; the system's EndDialog would re-enable the owner even when it was
  // disabled before the run.
  run->ended = true;
  run->result = result;
  PostMessageA(dialog, WM_NULL, 0, 0);
  return TRUE;
}

HWND ActiveModalDialog() { return ModalRuns().empty() ? nullptr : ModalRuns().back().dialog; }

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
