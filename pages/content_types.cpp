/*
 * Runs the content types dialog for one script type, which the constructor picks from the
 * protocol. The list control shows m_listTypes while the Specify box is on and m_listEmpty while
 * it is off. Every switch to off first reads the control back into m_listTypes. The list control
 * is driven through InvokeHelper property puts rather than window calls. OnOK reads the box and
 * the list back and writes the settings, keeping the dialog open when the write is reported as
 * failed.
 */
#include "pages/content_types.h"

#include "pages/hover_hint.h"
#include "pages/write_failure.h"
#include "platform/afx/data_exchange.h"
#include "platform/window/classes/check_list.h"
#include "resources/resource_ids.h"
#include "settings/content_type_list.h"

namespace {

using namespace tessaly::res;

constexpr BYTE kTextParam[] = {0x0E, 0};
constexpr BYTE kIntParam[] = {0x03, 0};
// The list control's option property, given once at opening.
constexpr LONG kTypeListOption = 32;

constexpr HoverHint kHoverHints[] = {
    {IDC_SPECIFY_TYPES, IDS_HINT_SPECIFY_TYPES_TITLE, IDS_HINT_SPECIFY_TYPES_TEXT},
    {IDC_USE_DEFAULTS, IDS_HINT_USE_DEFAULTS_TITLE, IDS_HINT_USE_DEFAULTS_TEXT},
    {IDC_RESTORE_LIST, IDS_HINT_RESTORE_LIST_TITLE, IDS_HINT_RESTORE_LIST_TEXT},
    {IDC_CONTENT_TYPE_LIST, IDS_HINT_CONTENT_LIST_TITLE, IDS_HINT_CONTENT_LIST_TEXT},
    // The list's own inner window counts as the list.
    {IDC_CONTENT_TYPE_INNER_LIST, IDS_HINT_CONTENT_LIST_TITLE, IDS_HINT_CONTENT_LIST_TEXT},
};

// Sets the control's enabled property through dispatch; a nonzero value enables it.
void PutEnabled(CWnd& list, int enabled) {
  list.InvokeHelper(DISPID_ENABLED, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kIntParam, static_cast<LONG>(enabled));
}

}  // namespace

// A null settings file becomes an empty path, and the script type index comes from the protocol's
// name.
CContentTypes::CContentTypes(LPCSTR settingsFile, const CString& protocol)
    : CContentTypeSettings(settingsFile ? settingsFile : "", tessaly::ScriptTypeIndexOf(protocol.Str())) {}

CContentTypes::~CContentTypes() = default;

const MessageMap* CContentTypes::GetThisMessageMap() {
  static constexpr MessageEntry kEntries[] = {
      afx::Command<&CContentTypes::OnSpecifyTypes>(IDC_SPECIFY_TYPES),
      afx::Command<&CContentTypes::OnRestoreList>(IDC_RESTORE_LIST),
      afx::Command<&CContentTypes::OnUseDefaults>(IDC_USE_DEFAULTS),
      afx::SetCursor<&CContentTypes::OnSetCursor>(),
  };
  static constexpr MessageMap kMap{&CBaseDialog::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CContentTypes::GetMessageMap() const { return GetThisMessageMap(); }

void CContentTypes::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_HINT_TEXT, m_wndHintText);
  DDX_Control(exchange, IDC_HINT_TITLE, m_wndHintTitle);
  DDX_Check(exchange, IDC_SPECIFY_TYPES, m_bSpecifyTypes);
}

CWnd* CContentTypes::TypeList() const { return GetDlgItem(IDC_CONTENT_TYPE_LIST); }

// The list and the Restore button both follow m_bSpecifyTypes, so this must run again after every
// change to it.
void CContentTypes::ApplyInUse() {
  if (CWnd* list = TypeList()) PutEnabled(*list, m_bSpecifyTypes);
  if (CWnd* restore = GetDlgItem(IDC_RESTORE_LIST)) restore->EnableWindow(m_bSpecifyTypes ? TRUE : FALSE);
}

// ReadSettings runs first, so the stored state is in place before the base initialisation and the
// right list is filled.
BOOL CContentTypes::OnInitDialog() {
  ReadSettings();
  // Also moves m_bSpecifyTypes into its check box.
  CDialog::OnInitDialog();
  InitExtension();
  if (CWnd* list = TypeList()) {
    CString caption;
    caption.LoadString(IDS_CONTENT_TYPES_CAPTION);
    list->InvokeHelper(platform::window::kDispCaption, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kTextParam,
                       caption.GetString());
    list->InvokeHelper(platform::window::kDispOption, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kIntParam,
                       kTypeListOption);
    (m_bSpecifyTypes ? m_listTypes : m_listEmpty).FillControl(list);
  }
  ApplyInUse();
  SetHint(IDS_HINT_DEFAULT_TITLE, IDS_HINT_DEFAULT_TEXT, 0, 0);
  return TRUE;
}

void CContentTypes::OnSpecifyTypes() {
  UpdateData(TRUE);
  if (CWnd* list = TypeList()) {
    if (m_bSpecifyTypes) {
      m_listTypes.FillControl(list);
    } else {
      // The user's edits survive switching the list off and on again.
      m_listTypes.ReadControl(list);
      m_listEmpty.FillControl(list);
    }
  }
  ApplyInUse();
}

// The defaults for this dialog's script type replace the user's list outright. Restore is enabled
// only while types are specified, so the control is showing m_listTypes.
void CContentTypes::OnRestoreList() {
  UpdateData(TRUE);
  m_listTypes.LoadDefaults(m_nScriptType);
  if (CWnd* list = TypeList()) m_listTypes.FillControl(list);
}

void CContentTypes::OnUseDefaults() {
  // The box was exchanged when it was last clicked.
  if (!m_bSpecifyTypes) return;
  if (CWnd* list = TypeList()) {
    m_listTypes.ReadControl(list);
    m_listEmpty.FillControl(list);
  }
  // The flag is cleared here and then moved into the box with UpdateData(FALSE), since the box
  // itself was not clicked.
  m_bSpecifyTypes = 0;
  ApplyInUse();
  UpdateData(FALSE);
}

void CContentTypes::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The list is read back only while specifying. Otherwise the control shows m_listEmpty, and
  // m_listTypes already holds the edits read when the box was turned off.
  if (m_bSpecifyTypes) m_listTypes.ReadControl(TypeList());
  if (WriteSettings()) {
    ReportSettingsNotWritten(CString(m_strIniFile));
    return;
  }
  CDialog::OnOK();
}

BOOL CContentTypes::OnSetCursor(CWnd* window, UINT, UINT) { return FollowPointer(*this, window, kHoverHints); }
