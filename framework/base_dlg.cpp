/*
 * A modal dialog that fills in the dialog extension's fields in its constructor and runs the
 * extension's initialisation after the platform's. Its message map sends the help key, the ID_HELP
 * command and timer messages to its own handlers, and everything else to CDialog's map. Both help
 * routes end in ShowContextHelp, which the edition fixed at build time steers either to the
 * thread's main window or to the dialog's own top-level ancestor.
 */
#include "framework/base_dlg.h"

#include "edition/edition.h"
#include "framework/help_context.h"
#include "platform/afx/win_thread.h"
#include "win32/user32.h"

namespace {

// GetKeyState returns a negative value while the key is down, so any held Shift, Ctrl or Alt
// counts.
bool ModifierHeld() { return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0; }

// Follows GetParent up until a window has no parent; a window without a parent is returned as it
// is.
HWND TopLevelOf(HWND window) {
  HWND top = window;
  while (const HWND up = GetParent(top)) top = up;
  return top;
}

}  // namespace

CBaseDialog::CBaseDialog() : CBaseDialog(kTemplateId) {}

// Not read-only, the reserved controls hidden, and the read-only, reserved range and class font
// features switched on.
CBaseDialog::CBaseDialog(UINT templateId) : CHintPanelWindow(templateId, nullptr) {
  m_bReadOnly = 0;
  m_nReservedShow = SW_HIDE;
  m_nFeatures = kFeatureReadOnly | kFeatureReservedRange | kFeatureClassFonts;
}

const MessageMap* CBaseDialog::GetThisMessageMap() {
  static constexpr MessageEntry kEntries[] = {
      afx::Help<&CBaseDialog::OnHelpInfo>(),
      afx::Command<&CBaseDialog::OnHelp>(ID_HELP),
      afx::Timer<&CBaseDialog::OnTimer>(),
  };
  // Messages that none of these entries handle are looked up in CDialog's map next.
  static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CBaseDialog::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CBaseDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The extension's result, not the platform's, becomes the return value of OnInitDialog.
  return InitExtension();
}

BOOL CBaseDialog::OnHelpInfo(HELPINFO* info) { return ShowContextHelp(info); }

void CBaseDialog::OnHelp() { ShowContextHelp(nullptr); }

BOOL CBaseDialog::ShowContextHelp(HELPINFO* info) {
  // The same help context goes to the host in both editions.
  const WPARAM contextId = HelpContextOf(m_nIDHelp);
  if constexpr (tessaly::kEdition == tessaly::Edition::Earlier) {
    // The request goes to the main window of the application's user-interface thread.
    CWinThread* thread = AfxGetThread();
    CWnd* main = thread ? thread->m_pMainWnd : nullptr;
    // Without the dialog's window, a main window with its own handle, or with a modifier held, the
    // message gets the platform's default handling instead of being sent.
    if (!m_hWnd || !main || !main->m_hWnd || ModifierHeld()) return static_cast<BOOL>(Default());
    ::SendMessageA(main->m_hWnd, WM_COMMANDHELP, contextId, 0);
    return TRUE;
  } else {
    // The current edition sends to the dialog's topmost ancestor and passes the dialog's own
    // handle with the request.
    if (!m_hWnd || ModifierHeld()) return CWnd::OnHelpInfo(info);
    ::SendMessageA(TopLevelOf(m_hWnd), WM_COMMANDHELP, contextId, reinterpret_cast<LPARAM>(m_hWnd));
    return TRUE;
  }
}
