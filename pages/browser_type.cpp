/*
 * Runs the User-Agent dialog, where the user either composes a User-Agent from four combo lists
 * (type, version, platform, language) or types a custom one. m_selection holds the lists and the
 * settings. OnInitDialog loads it after the base initialisation, the two radio buttons flip
 * m_nUseCustom and with it which controls are enabled, and a new browser type refills the
 * versions. OnOK gives the custom text and the choice to m_selection and stores them. The dialog
 * closes only on success, leaving the composed User-Agent in m_strUserAgent.
 */
#include "pages/browser_type.h"

#include <array>

#include "edition/edition.h"
#include "help/help_launcher.h"
#include "pages/write_failure.h"
#include "platform/afx/afx_functions.h"
#include "resources/library_resources.h"
#include "resources/resource_ids.h"
#include "settings/user_agent_composer.h"

namespace {

using namespace tessaly::res;

// Both dialogs of the tab open the one help topic of the tab's dialogs.
constexpr int kHelpId = 131223;

// The four lists are enabled together while the composed User-Agent is chosen.
constexpr std::array<int, 4> kBrowserLists{IDC_BROWSER_TYPE, IDC_BROWSER_VERSION, IDC_BROWSER_PLATFORM,
                                           IDC_BROWSER_LANGUAGE};

void EnableControl(CWnd& dialog, int id, bool enable) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

}  // namespace

CBrowserType::CBrowserType(LPCSTR settingsFile)
    : CDialog(IDD_BROWSER_TYPE),
      m_strSettingsFile(settingsFile),
      m_wndBrowserTypes(*this, IDC_BROWSER_TYPE),
      m_wndVersions(*this, IDC_BROWSER_VERSION),
      m_wndPlatforms(*this, IDC_BROWSER_PLATFORM),
      m_wndLanguages(*this, IDC_BROWSER_LANGUAGE),
      m_selection(m_strSettingsFile.Str(), {m_wndBrowserTypes, m_wndVersions, m_wndPlatforms, m_wndLanguages}) {}

CBrowserType::~CBrowserType() = default;

const MessageMap* CBrowserType::GetThisMessageMap() {
  static constexpr MessageEntry kCurrentEntries[] = {
      afx::Command<&CBrowserType::OnUseBrowser>(IDC_USE_BROWSER),
      afx::Command<&CBrowserType::OnUseCustom>(IDC_USE_CUSTOM),
      afx::Notify<&CBrowserType::OnBrowserTypeChanged>(CBN_SELCHANGE, IDC_BROWSER_TYPE),
      afx::Help<&CBrowserType::OnHelpInfo>(),
  };
  // The earlier edition leaves the help key to the platform, which hands it to the owner.
  static constexpr MessageEntry kEarlierEntries[] = {
      afx::Command<&CBrowserType::OnUseBrowser>(IDC_USE_BROWSER),
      afx::Command<&CBrowserType::OnUseCustom>(IDC_USE_CUSTOM),
      afx::Notify<&CBrowserType::OnBrowserTypeChanged>(CBN_SELCHANGE, IDC_BROWSER_TYPE),
  };
  // kEdition is a compile-time constant, so the table is picked at compile time and the map's span
  // never changes.
  static constexpr std::span<const MessageEntry> kEntries = tessaly::kEdition == tessaly::Edition::Earlier
                                                                ? std::span<const MessageEntry>(kEarlierEntries)
                                                                : std::span<const MessageEntry>(kCurrentEntries);
  static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CBrowserType::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CBrowserType::OnInitDialog() {
  // The template's entries go into the browser type, version and platform lists first.
  CDialog::OnInitDialog();
  m_selection.Load();
  // Without the edit box the custom text is simply not shown.
  if (CWnd* custom = GetDlgItem(IDC_CUSTOM_USER_AGENT)) custom->SetWindowText(m_selection.CustomText().c_str());
  // 0 means the composed User-Agent and nonzero means the custom one; CheckUseButtons and
  // ApplyEnabling both read it.
  m_nUseCustom = m_selection.UseCustom();
  CheckUseButtons();
  ApplyEnabling();
  return TRUE;
}

void CBrowserType::CheckUseButtons() {
  CheckDlgButton(IDC_USE_BROWSER, m_nUseCustom == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_USE_CUSTOM, m_nUseCustom != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// Example: with m_nUseCustom at 1 the four lists are disabled and only the custom edit box is
// enabled; with 0 it is the reverse.
void CBrowserType::ApplyEnabling() {
  for (int id : kBrowserLists) EnableControl(*this, id, m_nUseCustom == 0);
  EnableControl(*this, IDC_CUSTOM_USER_AGENT, m_nUseCustom != 0);
}

void CBrowserType::OnUseBrowser() {
  m_nUseCustom = 0;
  ApplyEnabling();
}

void CBrowserType::OnUseCustom() {
  m_nUseCustom = 1;
  ApplyEnabling();
}

void CBrowserType::OnBrowserTypeChanged() { m_selection.FillVersions(); }

// Always reports the help request as handled; only the current edition opens kHelpId.
BOOL CBrowserType::OnHelpInfo(HELPINFO*) {
  if constexpr (tessaly::kEdition == tessaly::Edition::Current) tessaly::LaunchHelp(kHelpId);
  return TRUE;
}

CString CBrowserType::CustomText() const {
  CWnd* custom = GetDlgItem(IDC_CUSTOM_USER_AGENT);
  // Without its edit box the dialog keeps the custom text it read rather than storing none.
  if (!custom) return CString(m_selection.CustomText());
  CString text;
  custom->GetWindowText(text);
  return text;
}

void CBrowserType::OnOK() {
  // The selection gets both the text and the choice before Store composes and writes.
  m_selection.SetCustomText(CustomText().Str());
  m_selection.SetUseCustom(m_nUseCustom);
  const tessaly::BrowserSelectionStored stored = m_selection.Store();
  // Any other result is itself a library string id. It serves as both the message and the box's
  // help context, and the dialog stays open.
  if (stored.result != tessaly::kUserAgentComposed) {
    // The refusal's text is the library's own, whatever the host's strings hold.
    const UINT messageId = static_cast<UINT>(stored.result);
    AfxMessageBox(LibraryString(messageId).c_str(), MB_OK | MB_ICONEXCLAMATION, messageId);
    return;
  }
  // A failed write also keeps the dialog open, so the user can try again or cancel.
  if (stored.writeError) {
    ReportSettingsNotWritten(m_strSettingsFile);
    return;
  }
  // m_strUserAgent is set only after full success, for the caller to read.
  m_strUserAgent = stored.userAgent;
  CDialog::OnOK();
}
