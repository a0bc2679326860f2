// The framework on our Linux window layer.

#include "platform/afx/afx_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/window/dialog_manager.h"
#include "platform/window/window_record.h"

namespace afx::backend {

// Each function here passes straight through to the Linux window layer.
WNDPROC SetProcedure(HWND window, WNDPROC procedure) { return SetWindowProc(window, procedure); }

HWND RootOf(HWND window) { return GetAncestorRoot(window); }

HWND CreateDialogFromTemplate(const platform::DialogTemplate& dialog, HWND parent,
                              const std::function<void(HWND)>& onCreated) {
  return platform::window::CreateDialogFromTemplate(dialog, parent, onCreated, 0);
}

void FillInitialEntries(HWND dialog, const platform::DialogTemplate& dialogTemplate) {
  platform::window::FillInitialEntries(dialog, dialogTemplate);
}

INT_PTR RunModalDialog(HWND dialog) { return platform::window::RunModalDialog(dialog); }

// This is the layer's own EndDialog, whereas the Windows backend marks its own modal run as ended.
BOOL EndDialog(HWND dialog, INT_PTR result) { return ::EndDialog(dialog, result); }

HWND ActiveModalDialog() { return platform::window::ActiveModalDialog(); }

// The help context reaches the layer here, while the Windows backend drops it.
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type, UINT helpId) {
  return platform::window::ShowMessageBox(owner, text, caption, type, helpId);
}

// Unlike on Windows, no thread message hook is installed here.
void SetWindowGoneHook(WindowGoneHook hook) { platform::window::detail::SetWindowGoneHook(hook); }

// The layer's graphics objects tell the hook themselves when they are deleted.
void SetObjectGoneHook(ObjectGoneHook hook) { platform::gdi::detail::SetObjectGoneHook(hook); }

// Calls no hook itself, unlike the Windows backend, which tells the hook after each successful
// delete.
BOOL DeleteGdiObject(HGDIOBJ object) { return ::DeleteObject(object); }

}  // namespace afx::backend
