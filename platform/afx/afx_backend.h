#pragma once

// What the framework asks of the window system beyond the Win32 calls that both systems
// have: taking over a window's procedure, dialogs from the library's templates and their
// modal runs, message boxes with a help context, and hearing of windows and graphics objects
// that go. On Linux our window layer answers (afx_backend_layer.cpp); on Windows user32 and
// gdi32 do (afx_backend_win32.cpp).

#include <functional>

#include "platform/resource/dialog_template.h"
#include "win32/user32.h"

namespace afx::backend {

// Replaces the window's procedure; returns the one it replaces.
WNDPROC SetProcedure(HWND window, WNDPROC procedure);

// The top-level window that the window belongs to.
HWND RootOf(HWND window);

// Creates a dialog from a template of the resource chain: a child of `parent` when the
// template says WS_CHILD, else a pop-up owned by it. `onCreated` runs once the dialog window
// exists and before any control, so that the framework takes over its messages; WM_INITDIALOG
// comes last. Null when the dialog cannot be made.
HWND CreateDialogFromTemplate(const platform::DialogTemplate& dialog, HWND parent,
                              const std::function<void(HWND)>& onCreated);

// Puts each combo box's initial entries of the template into it.
void FillInitialEntries(HWND dialog, const platform::DialogTemplate& dialogTemplate);

// Shows the dialog, disables its owner, runs its modal loop until EndDialog, re-enables the
// owner and destroys the dialog; the result given to EndDialog, -1 when it cannot run.
INT_PTR RunModalDialog(HWND dialog);

// Ends the dialog with the result: the modal run's answer, once the message being handled
// returns.
BOOL EndDialog(HWND dialog, INT_PTR result);

// The innermost dialog whose modal loop runs; null when none does.
HWND ActiveModalDialog();

// A message box with the help context the framework's boxes carry; the button pressed.
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type, UINT helpId);

// The framework's one function that hears of each window gone (after its last message), and
// of each font or bitmap deleted, so that its objects for borrowed handles go with them.
using WindowGoneHook = void (*)(HWND window);
using ObjectGoneHook = void (*)(HGDIOBJ object);
void SetWindowGoneHook(WindowGoneHook hook);
void SetObjectGoneHook(ObjectGoneHook hook);

// Deletes a graphics object, and tells the hook.
BOOL DeleteGdiObject(HGDIOBJ object);

}  // namespace afx::backend
