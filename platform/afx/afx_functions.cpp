/*
 * Message boxes and resource texts for the framework's callers. One thread object per process
 * holds the main window. Each message box is owned by the active modal dialog, or else by that
 * main window.
 */
#include "platform/afx/afx_functions.h"

#include "platform/afx/afx_backend.h"
#include "platform/afx/win_thread.h"
#include "platform/afx/wnd.h"
#include "win32/user32.h"

namespace {
HWND MessageBoxOwner() {
  if (const HWND modal = afx::backend::ActiveModalDialog()) return modal;
  CWnd* main = AfxGetMainWnd();
  return main ? main->m_hWnd : nullptr;
}
}  // namespace

CWinThread* AfxGetThread() {
  static CWinThread thread;
  return &thread;
}

CWnd* AfxGetMainWnd() { return AfxGetThread()->m_pMainWnd; }

int AfxMessageBox(LPCSTR text, UINT type, UINT helpId) {
  return afx::backend::ShowMessageBox(MessageBoxOwner(), text, "", type, helpId);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(promptId);
  // A help id of -1, the default, makes the prompt's own id the help context.
  return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}

void AfxFormatString1(CString& result, UINT id, LPCSTR argument) {
  CString format;
  if (!format.LoadString(id)) {
    result.Empty();
    return;
  }
  format.Replace("%1", argument ? argument : "");
  result = format;
}
