/*
 * The base of each settings tab: it keeps the settings file, protocol and extra text, and fills in
 * the extension's fields in its constructor. Initialisation loads the settings before the
 * platform's own initialisation and the extension's. Leaving the page goes through
 * ValidateSettings, whose base answer is m_bCanLeave. Help opens according to the built edition,
 * ClearControls blanks every child control by its window class, and DrawPicture puts a bitmap into
 * a control, centred or stretched.
 */
#include "framework/cfg_tab.h"

#include <string>

#include "edition/edition.h"
#include "framework/help_context.h"
#include "help/compiled_help.h"
#include "help/help_launcher.h"
#include "platform/afx/dc.h"
#include "win32/user32.h"

namespace {

// Only the four check box types count; radio and push buttons do not.
bool IsCheckBoxType(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

// The class name decides what blanking means; a child of any other class is left as it is, and a
// longer name is cut to the 128-byte buffer.
void ClearControl(CWnd& control) {
  char buffer[128] = {};
  GetClassNameA(control.m_hWnd, buffer, sizeof buffer);
  const std::string name = buffer;
  if (name == "ComboBox" || name == "ComboLBox") {
    // Selection -1 leaves the combo box with no item selected.
    control.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1));
  } else if (name == "Edit") {
    control.SetWindowText("");
  } else if (name == "Button") {
    const DWORD style = control.GetStyle();
    if (IsCheckBoxType(style & BS_TYPEMASK)) {
      // A check box that shows no value is an automatic three-state box left indeterminate.
      control.SendMessage(BM_SETSTYLE, (style & 0xF0) | BS_AUTO3STATE, TRUE);
      control.SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    } else {
      // Radio and push buttons are simply unchecked.
      control.SendMessage(BM_SETCHECK, BST_UNCHECKED);
    }
  }
}

}  // namespace

CCfgTab::CCfgTab(CString settingsFile, CString extra, CString protocol, UINT templateId, UINT captionId)
    : CHintPanelWindow(templateId, captionId),
      m_strSettingsFile(std::move(settingsFile)),
      m_strProtocol(std::move(protocol)),
      m_strExtra(std::move(extra)),
      m_nTemplateId(static_cast<int>(templateId)) {
  m_bReadOnly = 0;
  m_nReservedShow = SW_HIDE;
  m_nFeatures = kFeatureReadOnly | kFeatureReservedRange | kFeatureClassFonts;
}

// The strings are removed when the tab is destroyed.
CCfgTab::~CCfgTab() { m_listStrings.RemoveAll(); }

const MessageMap* CCfgTab::GetThisMessageMap() {
  static constexpr MessageEntry kEntries[] = {
      afx::Help<&CCfgTab::OnHelpInfo>(),
      afx::Timer<&CCfgTab::OnTimer>(),
  };
  static constexpr MessageMap kMap{&CBasePropertyPage::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CCfgTab::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCfgTab::OnInitDialog() {
  // The settings are loaded first, so they are in place when the platform's initialisation runs.
  LoadSettings();
  CDialog::OnInitDialog();
  return InitExtension();
}

// Returning FALSE keeps the page active, so a tab whose settings fail validation cannot be left.
BOOL CCfgTab::OnKillActive() {
  if (!ValidateSettings()) return FALSE;
  return CBasePropertyPage::OnKillActive();
}

int CCfgTab::ValidateSettings() { return m_bCanLeave; }

BOOL CCfgTab::OnHelpInfo(HELPINFO*) {
  const int helpId = static_cast<int>(HelpContextOf(m_nIDHelp));
  // The earlier edition opens the compiled help itself; the current one has the launcher.
  if constexpr (tessaly::kEdition == tessaly::Edition::Earlier) {
    return tessaly::OpenCompiledHelp(static_cast<DWORD>(helpId)) ? TRUE : FALSE;
  } else {
    tessaly::LaunchHelp(helpId);
    return TRUE;
  }
}

void CCfgTab::ClearControls() {
  // Every child window is visited, from the top of the order down.
  for (CWnd* child = GetTopWindow(); child; child = child->GetNextWindow()) ClearControl(*child);
}

void CCfgTab::DrawPicture(CBitmap* picture, int ctrlId) {
  CWnd* control = GetDlgItem(ctrlId);
  // A missing control, a null picture or a picture without a handle leaves the control untouched.
  if (!control || !picture || !picture->GetSafeHandle()) return;
  RECT rect{};
  control->GetClientRect(&rect);
  // The picture's size in pixels: the size a bitmap records for itself is 0 x 0 for most.
  BITMAP size{};
  picture->GetBitmap(&size);
  CDC* dc = control->GetDC();
  if (!dc) return;
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* previous = memory.SelectObject(picture);
  // The control is erased and repainted first, so the picture is drawn over a fresh background.
  control->Invalidate(TRUE);
  control->UpdateWindow();
  // Example: a client area of 100 x 60 and a bitmap of 80 x 40 give dx 20 and dy 20, so it is
  // drawn at (10, 10); a bitmap 120 wide gives dx -20 and is stretched over the whole area.
  const int dx = rect.right - size.bmWidth - rect.left;
  const int dy = rect.bottom - rect.top - size.bmHeight;
  if (dx < 0 || dy < 0)
    dc->StretchBlt(0, 0, rect.right, rect.bottom, &memory, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
  else
    dc->BitBlt(dx / 2, dy / 2, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
  // The previous bitmap goes back into the memory context before it is deleted, so the picture is
  // not left selected in it.
  memory.SelectObject(previous);
  memory.DeleteDC();
  control->ReleaseDC(dc);
}
