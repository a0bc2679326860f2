/*
 * Provides a tab page built on CCfgTab whose settings live in the profile section kSection of the
 * page's own settings file. LoadSettings fills the controls from that file and from the creation
 * state the exports record, SaveSettings writes them back, SetDefaults resets them, and
 * ValidateSettings lets the page be left only while the kMayLeave box is checked. The message map
 * sends cursor moves to the hint logic and three buttons to their handlers, and falls back to
 * CCfgTab's map. The colour combo box is set and read through window messages, so these calls need
 * m_hWnd and the entries filled in during OnInitDialog.
 */
#include "tests/host/tab_double/double_page.h"

#include <string>

#include "pages/summary_item.h"
#include "platform/afx/afx_functions.h"
#include "platform/afx/data_exchange.h"
#include "platform/profile/profile.h"
#include "platform/window/window.h"
#include "tests/host/tab_double/double_dialog.h"
#include "tests/host/tab_double/double_module.h"

namespace tessaly::test::double_tab {

namespace {

// The buffer starts zeroed and holds 256 bytes, so a longer value comes back cut short; the
// fallback is returned when the key is absent.
CString ReadText(const CString& file, const char* key, const char* fallback) {
  char buffer[256] = {};
  platform::profile::GetPrivateProfileStringA(kSection, key, fallback, buffer, sizeof buffer, file);
  return buffer;
}

// Any state other than unchecked, such as an indeterminate box, is reported as "on".
const char* OnOff(UINT check) { return check != BST_UNCHECKED ? "on" : "off"; }

}  // namespace

CDoublePage::CDoublePage(CString settingsFile, CString extra, CString protocol)
    : CCfgTab(std::move(settingsFile), std::move(extra), std::move(protocol), kPageTemplate, 0) {}

// The table is static, so every call returns the same map, and its link to
// CCfgTab::GetThisMessageMap lets messages not listed here reach the base page.
const MessageMap* CDoublePage::GetThisMessageMap() {
  static constexpr MessageEntry kEntries[] = {
      afx::SetCursor<&CDoublePage::OnSetCursor>(),
      afx::Command<&CDoublePage::OnKeep>(kKeep),
      afx::Command<&CDoublePage::OnOpen>(kOpen),
      afx::Command<&CDoublePage::OnWarn>(kWarn),
  };
  static constexpr MessageMap kMap{&CCfgTab::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CDoublePage::GetMessageMap() const { return GetThisMessageMap(); }

// The base initialisation runs first; the colour is read from the file here rather than in
// LoadSettings.
BOOL CDoublePage::OnInitDialog() {
  CCfgTab::OnInitDialog();
  // The combo box has its entries only once the dialog's initialisation has run.
  SelectColour(ReadText(m_strSettingsFile, "Colour", "Green"));
  // Control id 0 and delay 0 show the start hint at once, the same hint OnSetCursor shows over any
  // control without a hint of its own.
  SetHint(kStartTitle, kStartText, 0, 0);
  return TRUE;
}

// Keep defaults to on and Follow to off. kMayLeave is checked on every load, so a freshly loaded
// page may always be left. The creation line joins the recorded state: for example, script types
// "js", application 7, an empty extra and protocol "WAP" give
// "types=js;app=7;extra=;protocol=WAP".
int CDoublePage::LoadSettings() {
  const UINT keep = platform::profile::GetPrivateProfileIntA(kSection, "Keep", 1, m_strSettingsFile);
  CheckDlgButton(kKeep, keep ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kFollow,
                 platform::profile::GetPrivateProfileIntA(kSection, "Follow", 0, m_strSettingsFile) ? BST_CHECKED : 0);
  CheckDlgButton(kMayLeave, BST_CHECKED);
  SetDlgItemTextA(m_hWnd, kName, ReadText(m_strSettingsFile, "Name", ""));
  const std::string creation = "types=" + State().scriptTypes + ";app=" + std::to_string(State().activeApp) +
                               ";extra=" + m_strExtra.Str() + ";protocol=" + m_strProtocol.Str();
  SetDlgItemTextA(m_hWnd, kCreation, creation.c_str());
  // Run after the boxes are set, so that Follow's enabled state matches the Keep value that was
  // just loaded.
  UpdateControlStates();
  return TRUE;
}

// Name is stored empty when the edit control cannot be found, and Colour is stored empty when
// nothing is selected.
void CDoublePage::SaveSettings() {
  platform::profile::WritePrivateProfileStringA(kSection, "Keep", IsDlgButtonChecked(kKeep) ? "1" : "0",
                                                m_strSettingsFile);
  platform::profile::WritePrivateProfileStringA(kSection, "Follow", IsDlgButtonChecked(kFollow) ? "1" : "0",
                                                m_strSettingsFile);
  CString name;
  if (CWnd* edit = GetDlgItem(kName)) edit->GetWindowText(name);
  platform::profile::WritePrivateProfileStringA(kSection, "Name", name, m_strSettingsFile);
  platform::profile::WritePrivateProfileStringA(kSection, "Colour", SelectedColour(), m_strSettingsFile);
}

// kMayLeave is left as it was, so resetting to defaults does not change whether the page may be
// left.
int CDoublePage::SetDefaults() {
  CheckDlgButton(kKeep, BST_CHECKED);
  CheckDlgButton(kFollow, BST_UNCHECKED);
  SetDlgItemTextA(m_hWnd, kName, "");
  SelectColour("Green");
  UpdateControlStates();
  return 0;
}

// Only BST_CHECKED passes; an indeterminate box counts as a refusal.
int CDoublePage::ValidateSettings() { return IsDlgButtonChecked(kMayLeave) == BST_CHECKED; }

// Even values give true: 2 gives true and 3 gives false.
bool CDoublePage::QueryFlag(DWORD value) { return value % 2 == 0; }

// Fails without a window or a list; otherwise it appends three entries in the order Keep, Name,
// Colour, and only the Keep entry has 1 in its first field.
bool CDoublePage::GetSummary(CObList* list) {
  if (!m_hWnd || !list) return false;
  CString name;
  if (CWnd* edit = GetDlgItem(kName)) edit->GetWindowText(name);
  list->AddTail(AsListEntry(new SummaryItem{1, "Keep", OnOff(IsDlgButtonChecked(kKeep))}));
  list->AddTail(AsListEntry(new SummaryItem{0, "Name", name}));
  list->AddTail(AsListEntry(new SummaryItem{0, "Colour", SelectedColour()}));
  return true;
}

// Only the two hint controls are bound here; every other control is read and written through
// dialog-item calls.
void CDoublePage::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, kHintText, m_wndHintText);
  DDX_Control(exchange, kHintTitle, m_wndHintTitle);
}

// A null window or the page itself maps to id 0. The hint is set only when the id changes, so
// moving the cursor within one control does not restart the hover delay, and Default() still lets
// the normal cursor handling run.
BOOL CDoublePage::OnSetCursor(CWnd* window, UINT, UINT) {
  const int id = window && window->m_hWnd != m_hWnd ? window->GetDlgCtrlID() : 0;
  if (id != m_nHintCtrlId) {
    if (id == kKeep)
      SetHint(kKeepTitle, kKeepText, id, kHoverDelayMs);
    else if (id == kOpen)
      SetHint(kOpenTitle, kOpenText, id, kHoverDelayMs);
    else
      SetHint(kStartTitle, kStartText, id, kHoverDelayMs);
  }
  return static_cast<BOOL>(Default());
}

void CDoublePage::OnKeep() { UpdateControlStates(); }

// The name is copied into the page only when the dialog closes with IDOK.
void CDoublePage::OnOpen() {
  CDoubleDialog dialog;
  if (dialog.DoModal() == IDOK) SetDlgItemTextA(m_hWnd, kName, dialog.m_strName);
}

void CDoublePage::OnWarn() { AfxMessageBox(kWarning); }

// Follow can be changed only while Keep is checked.
void CDoublePage::UpdateControlStates() {
  if (CWnd* follow = GetDlgItem(kFollow)) follow->EnableWindow(IsDlgButtonChecked(kKeep) == BST_CHECKED);
}

// CB_FINDSTRINGEXACT with -1 searches the whole list; for an unknown colour it returns CB_ERR, and
// passing that to CB_SETCURSEL clears the selection.
void CDoublePage::SelectColour(const CString& colour) {
  SendDlgItemMessageA(
      m_hWnd, kColour, CB_SETCURSEL,
      static_cast<WPARAM>(SendDlgItemMessageA(m_hWnd, kColour, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(colour.GetString()))),
      0);
}

// A negative index means nothing is selected and gives "". Otherwise the string is sized from
// CB_GETLBTEXTLEN before the item's text is copied into it.
CString CDoublePage::SelectedColour() {
  const auto index = SendDlgItemMessageA(m_hWnd, kColour, CB_GETCURSEL, 0, 0);
  if (index < 0) return "";
  const auto at = static_cast<WPARAM>(index);
  std::string text(static_cast<std::size_t>(SendDlgItemMessageA(m_hWnd, kColour, CB_GETLBTEXTLEN, at, 0)), '\0');
  SendDlgItemMessageA(m_hWnd, kColour, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(text.data()));
  return text;
}

}  // namespace tessaly::test::double_tab
