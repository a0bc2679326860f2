/*
 * Runs the Browser Emulation tab, where each option lives in its own check box. Small tables link
 * each option to its box, list the controls that need some options on, fix the order defaults go
 * in and name the hover hints. LoadSettings has the settings model push each stored option into
 * its box through SetOption, then enables the dependent controls and shows the User-Agent.
 * SaveSettings and GetSummary read the boxes back through OptionsToStore. Clicks on boxes
 * re-enable the dependants, and two buttons open the User-Agent and content types dialogs on the
 * same settings file.
 */
#include "pages/browser_emu.h"

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "pages/browser_type.h"
#include "pages/content_types.h"
#include "pages/hover_hint.h"
#include "pages/summary_item.h"
#include "pages/summary_strings.h"
#include "platform/afx/data_exchange.h"
#include "resources/resource_ids.h"
#include "settings/browser_selection.h"
#include "settings/module_state.h"

namespace {

using namespace tessaly::res;
using tessaly::BrowserEmuOption;
using tessaly::BrowserEmuOptions;

// Links an option to the id of its check box; kOptionBoxes holds six such pairs.
struct OptionBox {
  BrowserEmuOption option;
  int ctrlId;
};

// A control that may be used only while some options are on: a dependent option's box, or
// the content types button.
struct Follower {
  int ctrlId;
  std::span<const BrowserEmuOption> needs;
};

constexpr OptionBox kOptionBoxes[] = {
    {BrowserEmuOption::SimulateCache, IDC_SIMULATE_CACHE},
    {BrowserEmuOption::SearchForImages, IDC_SEARCH_FOR_IMAGES},
    {BrowserEmuOption::ResetContext, IDC_RESET_CONTEXT},
    {BrowserEmuOption::ClearCacheForSimulateNewUser, IDC_CLEAR_CACHE},
    {BrowserEmuOption::CacheAlwaysCheckForNewerPages, IDC_CHECK_NEWER_PAGES},
    {BrowserEmuOption::CacheHtmlPages, IDC_CACHE_HTML_PAGES},
};

// Linear search over kOptionBoxes. An option with no box gives 0, so SetOption and FollowOption
// would then address control id 0.
int BoxOf(BrowserEmuOption option) {
  for (const OptionBox& box : kOptionBoxes)
    if (box.option == option) return box.ctrlId;
  return 0;
}

// In the order the page enables them.
const Follower kFollowers[] = {
    {IDC_CHECK_NEWER_PAGES, tessaly::NeedsOf(BrowserEmuOption::CacheAlwaysCheckForNewerPages)},
    {IDC_CACHE_HTML_PAGES, tessaly::NeedsOf(BrowserEmuOption::CacheHtmlPages)},
    {IDC_ADVANCED, tessaly::kContentTypesButtonNeeds},
    {IDC_CLEAR_CACHE, tessaly::NeedsOf(BrowserEmuOption::ClearCacheForSimulateNewUser)},
};

// The order in which defaults go into the boxes.
constexpr BrowserEmuOption kDefaultsOrder[] = {
    BrowserEmuOption::SimulateCache,
    BrowserEmuOption::SearchForImages,
    BrowserEmuOption::CacheAlwaysCheckForNewerPages,
    BrowserEmuOption::ClearCacheForSimulateNewUser,
    BrowserEmuOption::ResetContext,
    BrowserEmuOption::CacheHtmlPages,
};

// Hint title and text for each control the pointer can rest on; OnSetCursor hands this table to
// FollowPointer.
constexpr HoverHint kHoverHints[] = {
    {IDC_CHANGE_USER_AGENT, IDS_HINT_CHANGE_TITLE, IDS_HINT_CHANGE_TEXT},
    {IDC_SIMULATE_CACHE, IDS_HINT_SIMULATE_CACHE_TITLE, IDS_HINT_SIMULATE_CACHE_TEXT},
    {IDC_SEARCH_FOR_IMAGES, IDS_HINT_DOWNLOAD_TITLE, IDS_HINT_DOWNLOAD_TEXT},
    {IDC_RESET_CONTEXT, IDS_HINT_NEW_USER_TITLE, IDS_HINT_NEW_USER_TEXT},
    {IDC_CACHE_HTML_PAGES, IDS_HINT_CACHE_HTML_TITLE, IDS_HINT_CACHE_HTML_TEXT},
    {IDC_CHECK_NEWER_PAGES, IDS_HINT_CHECK_NEWER_TITLE, IDS_HINT_CHECK_NEWER_TEXT},
    {IDC_ADVANCED, IDS_HINT_ADVANCED_TITLE, IDS_HINT_ADVANCED_TEXT},
    {IDC_CLEAR_CACHE, IDS_HINT_CLEAR_CACHE_TITLE, IDS_HINT_CLEAR_CACHE_TEXT},
};

// A control missing from the template is skipped rather than treated as an error.
void EnableControl(CWnd& page, int id, bool enable) {
  if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

CString LoadedString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

CBrowserEmu::CBrowserEmu(CString settingsFile, CString extra, CString protocol)
    : CCfgTab(std::move(settingsFile), std::move(extra), std::move(protocol), IDD_BROWSER_EMU, 0) {}

// Compile-time tables whose map names CCfgTab's map as its base. There are five command entries
// and the cursor message. The search, clear-cache and check-newer boxes have no entry in this
// table, so clicking them changes no control's availability.
const MessageMap* CBrowserEmu::GetThisMessageMap() {
  static constexpr MessageEntry kEntries[] = {
      afx::Command<&CBrowserEmu::OnChangeUserAgent>(IDC_CHANGE_USER_AGENT),
      afx::SetCursor<&CBrowserEmu::OnSetCursor>(),
      afx::Command<&CBrowserEmu::OnSimulateCache>(IDC_SIMULATE_CACHE),
      afx::Command<&CBrowserEmu::OnAdvanced>(IDC_ADVANCED),
      afx::Command<&CBrowserEmu::OnCacheHtmlPages>(IDC_CACHE_HTML_PAGES),
      afx::Command<&CBrowserEmu::OnNewUser>(IDC_RESET_CONTEXT),
  };
  static constexpr MessageMap kMap{&CCfgTab::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CBrowserEmu::GetMessageMap() const { return GetThisMessageMap(); }

// Binds only the two hint controls. The option boxes are never exchanged; they are written with
// CheckDlgButton and read with IsDlgButtonChecked.
void CBrowserEmu::DoDataExchange(CDataExchange* exchange) {
  DDX_Control(exchange, IDC_HINT_TEXT, m_wndHintText);
  DDX_Control(exchange, IDC_HINT_TITLE, m_wndHintTitle);
}

// The stored settings go into the boxes before the base initialisation runs, and the default hint
// is shown last, after InitExtension.
BOOL CBrowserEmu::OnInitDialog() {
  LoadSettings();
  CDialog::OnInitDialog();
  InitExtension();
  SetHint(IDS_HINT_DEFAULT_TITLE, IDS_HINT_DEFAULT_TEXT, 0, 0);
  return TRUE;
}

// A new settings object is built on every call, bound to the tab's settings file, so nothing is
// kept between loads and stores.
tessaly::CBrowserEmuSettings CBrowserEmu::Settings() const {
  return tessaly::CBrowserEmuSettings(m_strSettingsFile.Str());
}

void CBrowserEmu::SetOption(BrowserEmuOption option, bool on) {
  CheckDlgButton(BoxOf(option), on ? BST_CHECKED : BST_UNCHECKED);
}

// Order matters: the boxes must hold the loaded values before UpdateControlStates reads them. The
// result is that of UpdateData(FALSE).
int CBrowserEmu::LoadSettings() {
  Settings().Load(tessaly::ScriptTypeList(), [this](BrowserEmuOption option, bool on) { SetOption(option, on); });
  UpdateControlStates();
  ShowUserAgent();
  return UpdateData(FALSE);
}

BrowserEmuOptions CBrowserEmu::OptionsToStore() const {
  BrowserEmuOptions options;
  for (const OptionBox& box : kOptionBoxes) options[box.option] = IsDlgButtonChecked(box.ctrlId) != BST_UNCHECKED;
  return options;
}

// Same loop as OptionsToStore but compared with BST_CHECKED, so the two views differ only for an
// indeterminate box.
BrowserEmuOptions CBrowserEmu::OptionsForAvailability() const {
  BrowserEmuOptions options;
  for (const OptionBox& box : kOptionBoxes) options[box.option] = IsDlgButtonChecked(box.ctrlId) == BST_CHECKED;
  return options;
}

void CBrowserEmu::SaveSettings() {
  // Without its window the tab has no boxes, and so nothing the user could have changed: it
  // writes nothing rather than six options read from boxes that are not there.
  if (!m_hWnd) return;
  // The host's store has no result to carry a failure; a write that fails leaves the file as
  // it was and the other keys are still written.
  (void)Settings().Store(OptionsToStore());
}

// Defaults are computed for the current script type list and pushed into the boxes in
// kDefaultsOrder. The dependants are then re-enabled from the new boxes. Always returns TRUE.
int CBrowserEmu::SetDefaults() {
  const BrowserEmuOptions defaults = Settings().Defaults(tessaly::ScriptTypeList());
  for (BrowserEmuOption option : kDefaultsOrder) SetOption(option, defaults[option]);
  UpdateControlStates();
  return TRUE;
}

// std::nothrow turns a failed allocation of the object into null. The catch is for a bad_alloc
// thrown while the constructor's strings are built from the arguments.
CBrowserEmu* CBrowserEmu::Create(const char* settingsFile, const char* extra, const char* protocol) {
  try {
    return new (std::nothrow) CBrowserEmu(settingsFile, extra, protocol);
  } catch (const std::bad_alloc&) {
    // The page's own strings could not be had either.
    return nullptr;
  }
}

// Accepts every state of the page.
int CBrowserEmu::ValidateSettings() { return TRUE; }

// Fails with nothing added when the tab has no window, the list is null or UpdateData(TRUE) fails.
// Rows come from the stored view of the boxes, so an indeterminate box is summarised as on.
bool CBrowserEmu::GetSummary(CObList* list) {
  if (!m_hWnd || !list || !UpdateData(TRUE)) return false;
  // Every record is made before the first is handed over, so that a shortage adds nothing.
  std::vector<std::unique_ptr<SummaryItem>> items;
  try {
    for (const tessaly::SummaryRow& row : tessaly::CBrowserEmuSettings::Summary(OptionsToStore()))
      items.push_back(std::make_unique<SummaryItem>(SummaryItem{
          row.flag, LoadedString(tessaly::SummaryTitleId(row.option)), LoadedString(tessaly::SummaryValueId(row.on))}));
  } catch (const std::bad_alloc&) {
    // The records made so far are freed with the vector, and the list stays untouched.
    return false;
  }
  // release() ends the vector's ownership before AddTail, so destroying the vector does not free
  // records the list now holds.
  for (auto& item : items) list->AddTail(AsListEntry(item.release()));
  return true;
}

void CBrowserEmu::UpdateControlStates() {
  const BrowserEmuOptions options = OptionsForAvailability();
  // A follower is enabled only when AllOn holds for its needs over the checked boxes. For example,
  // an indeterminate box counts as off, so a control that needs it is disabled.
  for (const Follower& follower : kFollowers) EnableControl(*this, follower.ctrlId, options.AllOn(follower.needs));
}

// The controls that need the option follow its box alone: the box could be clicked only
// while its own needs were on.
void CBrowserEmu::FollowOption(BrowserEmuOption option) {
  // An indeterminate box counts as off here as well.
  const bool on = IsDlgButtonChecked(BoxOf(option)) == BST_CHECKED;
  for (const Follower& follower : kFollowers)
    if (std::ranges::find(follower.needs, option) != follower.needs.end()) EnableControl(*this, follower.ctrlId, on);
}

// Does nothing if the template has no User-Agent control.
void CBrowserEmu::ShowUserAgent() {
  if (CWnd* agent = GetDlgItem(IDC_USER_AGENT))
    agent->SetWindowText(tessaly::CBrowserSelection::DisplayText(m_strSettingsFile.Str()).c_str());
}

// Unlike the other two box handlers, this one re-reads every follower from all the boxes rather
// than following a single option.
void CBrowserEmu::OnSimulateCache() {
  UpdateData(TRUE);
  UpdateControlStates();
}

void CBrowserEmu::OnCacheHtmlPages() { FollowOption(BrowserEmuOption::CacheHtmlPages); }

void CBrowserEmu::OnNewUser() { FollowOption(BrowserEmuOption::ResetContext); }

// A cancelled dialog leaves the shown User-Agent unchanged. On OK the text shown is the one the
// dialog hands back.
void CBrowserEmu::OnChangeUserAgent() {
  CBrowserType dialog(m_strSettingsFile);
  if (dialog.DoModal() != IDOK) return;
  if (CWnd* agent = GetDlgItem(IDC_USER_AGENT)) agent->SetWindowText(dialog.GetUserAgent());
}

// The dialog's result is ignored here, because the content types dialog writes its own settings
// when OK succeeds.
void CBrowserEmu::OnAdvanced() {
  CContentTypes dialog(m_strSettingsFile, m_strProtocol);
  dialog.DoModal();
}

BOOL CBrowserEmu::OnSetCursor(CWnd* window, UINT, UINT) { return FollowPointer(*this, window, kHoverHints); }
