/*
 * Runs dialogs built from the resource chain's templates. DoModal creates the window under a
 * chosen owner, then runs the backend's modal loop until EndDialog. WM_INITDIALOG fills the
 * initial entries and pushes members into controls. OK pulls the values back and closes only when
 * that exchange succeeds. Messages the map does not handle go on to CWnd's map.
 */
#include "platform/afx/dialog.h"

#include "platform/afx/afx_backend.h"
#include "platform/afx/win_thread.h"
#include "platform/resource/resource_chain.h"
#include "win32/user32.h"

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId), m_nIDTemplate(templateId), m_pParentWnd(parent) {}

const MessageMap* CDialog::GetThisMessageMap() {
  static constexpr MessageEntry kEntries[] = {
      afx::Message<&CDialog::HandleInitDialog>(WM_INITDIALOG),
      afx::Command<&CDialog::OnOK>(IDOK),
      afx::Command<&CDialog::OnCancel>(IDCANCEL),
  };
  static constexpr MessageMap kMap{&CWnd::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CDialog::GetMessageMap() const { return GetThisMessageMap(); }

// The owner is the root of the parent's window, else the active modal dialog, else the root of the
// main window, else none.
HWND CDialog::ModalOwner() const {
  if (m_pParentWnd && m_pParentWnd->m_hWnd) return afx::backend::RootOf(m_pParentWnd->m_hWnd);
  if (const HWND modal = afx::backend::ActiveModalDialog()) return modal;
  CWnd* main = AfxGetMainWnd();
  return main && main->m_hWnd ? afx::backend::RootOf(main->m_hWnd) : nullptr;
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, bool asChild) {
  const platform::DialogTemplate* found = platform::FindDialog(m_nIDTemplate);
  // Fails on an unknown template id, or when this object already has a window.
  if (!found || m_hWnd) return FALSE;
  platform::DialogTemplate dialog = *found;
  // Only the copy is changed, so the shared template keeps its popup style.
  if (asChild) dialog.style = (dialog.style & ~WS_POPUP) | WS_CHILD;
  const HWND owner = asChild ? (parent ? parent->m_hWnd : nullptr) : ModalOwner();
  const HWND window =
      afx::backend::CreateDialogFromTemplate(dialog, owner, [this](HWND created) { AttachCreated(created); });
  return window ? TRUE : FALSE;
}

INT_PTR CDialog::DoModal() {
  if (!CreateFromTemplate(nullptr, false)) return -1;
  return afx::backend::RunModalDialog(m_hWnd);
}

void CDialog::EndDialog(int result) { afx::backend::EndDialog(m_hWnd, result); }

BOOL CDialog::OnInitDialog() {
  if (const platform::DialogTemplate* dialog = platform::FindDialog(m_nIDTemplate))
    afx::backend::FillInitialEntries(m_hWnd, *dialog);
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// TRUE asks the dialog manager for the focus on the first tab stop.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }
