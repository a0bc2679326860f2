/*
 * Supplies the fixture shared by the framework tests: in-memory dialog templates and a host string
 * table packaged as resource modules, recorders for help requests, and two test windows, CTestTab
 * and CTestDialog. FrameworkTest::SetUp joins the host, library and template modules to the
 * resource chain and creates a visible recording frame as the thread's main window. TearDown
 * undoes this in reverse order and fails the test if any window outlives it. Both test windows
 * route the set-cursor message through Hover, which maps the control under the pointer to hint
 * string ids and updates the hint panel only when that control changes.
 */
#include "tests/framework/framework_test_support.h"

#include <array>
#include <string>

#include "platform/afx/win_thread.h"
#include "platform/context/layer_context.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "resources/library_resources.h"
#include "resources/resource_ids.h"
#include "tests/platform/window_test_support.h"

namespace tessaly::test {

namespace {

using namespace tessaly::res;

using platform::DialogControl;
using platform::DialogTemplate;

constexpr DWORD kVisible = WS_VISIBLE;
// Both combo controls are filled with these two entries, so the selections 0 and 1 exist.
constexpr std::array<std::string_view, 2> kComboEntries = {"Windows", "Linux"};

// Holds one of each control kind that ClearControls must handle; the unnumbered label comes first,
// so it is the page's top child.
constexpr DialogControl kPageControls[] = {
    {-1, "Static", kVisible | WS_GROUP, "User-Agent (browser to be emulated):", 49, 21, 119, 10},
    {IDC_USER_AGENT, "Edit", kVisible | ES_READONLY | ES_MULTILINE, "", 70, 33, 192, 18},
    {IDC_CHANGE_USER_AGENT, "Button", kVisible | WS_TABSTOP | BS_PUSHBUTTON, "&Change...", 272, 27, 53, 15},
    {IDC_SIMULATE_CACHE, "Button", kVisible | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, "Simulate &browser cache", 49,
     50, 138, 10},
    {IDC_SEARCH_FOR_IMAGES, "Button", kVisible | WS_TABSTOP | BS_CHECKBOX, "&Download", 49, 94, 161, 10},
    {IDC_RESET_CONTEXT, "Button", kVisible | WS_TABSTOP | BS_3STATE, "Simulate a &new user", 49, 109, 161, 10},
    {IDC_CLEAR_CACHE, "Button", kVisible | WS_TABSTOP | BS_AUTO3STATE, "Cle&ar cache", 73, 123, 146, 10},
    {IDC_USE_BROWSER, "Button", kVisible | WS_TABSTOP | BS_AUTORADIOBUTTON, "Use &browser", 20, 7, 67, 15},
    {IDC_BROWSER_TYPE, "ComboBox", kVisible | WS_TABSTOP | CBS_DROPDOWNLIST, "", 78, 26, 132, 71, 0, kComboEntries},
    {IDC_BROWSER_VERSION, "ComboLBox", kVisible, "", 78, 44, 132, 51, 0, kComboEntries},
    {1070, "ListBox", kVisible, "", 78, 62, 132, 40},
    {IDC_HINT_TITLE, "Button", kVisible | BS_GROUPBOX, "Help Title", 7, 144, 336, 110},
    {IDC_HINT_TEXT, "Static", kVisible | WS_GROUP, "This is item description, with operational instructions", 13, 155,
     323, 94},
    {kPictureFrame, "Static", kVisible | SS_SUNKEN, "", 250, 100, 60, 30},
};
// The Western template: MS Sans Serif at 8 points with ANSI_CHARSET.
constexpr DialogTemplate kPage{kPageTemplate, WS_CHILD | DS_SETFONT, "Test Tab", "MS Sans Serif", 8, ANSI_CHARSET, 360,
                               280,           kPageControls};
// The same controls with a Shift-JIS face at size 9 and SHIFTJIS_CHARSET; the face bytes match
// kJapaneseFace in the dialog extension tests.
constexpr DialogTemplate kShiftJisPage{kShiftJisPageTemplate,
                                       WS_CHILD | DS_SETFONT,
                                       "Test Tab",
                                       "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E",
                                       9,
                                       SHIFTJIS_CHARSET,
                                       360,
                                       280,
                                       kPageControls};

// Mixes lockable controls with the ones the read-only pass must leave alone: the label, the group
// box, OK and Help.
constexpr DialogControl kReadOnlyControls[] = {
    {IDC_USER_AGENT, "Edit", kVisible | WS_TABSTOP, "agent", 10, 10, 100, 14},
    {-1, "Static", kVisible, "Label", 10, 30, 100, 10},
    {IDC_HINT_TITLE, "Button", kVisible | BS_GROUPBOX, "Help Title", 5, 50, 200, 50},
    {IDOK, "Button", kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", 150, 10, 50, 14},
    {IDCANCEL, "Button", kVisible | WS_TABSTOP, "Cancel", 150, 30, 50, 14},
    {static_cast<int>(ID_HELP), "Button", kVisible | WS_TABSTOP, "Help", 150, 50, 50, 14},
    {IDC_CHANGE_USER_AGENT, "Button", kVisible | WS_TABSTOP, "&Change...", 150, 70, 50, 14},
    {IDC_SIMULATE_CACHE, "Button", kVisible | WS_TABSTOP | BS_AUTOCHECKBOX, "Simulate", 10, 110, 100, 10},
    {IDC_BROWSER_TYPE, "ComboBox", kVisible | WS_TABSTOP | CBS_DROPDOWNLIST, "", 10, 130, 100, 50},
    {IDC_CONTENT_TYPE_LIST, "TessalyCheckList", kVisible | WS_TABSTOP, "", 10, 150, 100, 40},
};
constexpr DialogTemplate kReadOnly{
    kReadOnlyTemplate, WS_CHILD | DS_SETFONT, "Read only", "MS Sans Serif", 8, ANSI_CHARSET, 220, 200,
    kReadOnlyControls};

// One control on each side of the reserved range and one at each end of it.
constexpr DialogControl kReservedControls[] = {
    {20499, "Static", kVisible, "before", 0, 0, 40, 10},
    {20500, "Static", kVisible, "first", 0, 10, 40, 10},
    {20549, "Edit", kVisible, "last", 0, 20, 40, 10},
    {20550, "Static", kVisible, "after", 0, 30, 40, 10},
};
constexpr DialogTemplate kReserved{
    kReservedTemplate, WS_CHILD | DS_SETFONT, "Reserved", "MS Sans Serif", 8, ANSI_CHARSET, 100, 60, kReservedControls};

// Controls for CTestDialog; the hint title and hint text are attached as the panel when
// m_bAttachPanel is set.
constexpr DialogControl kDialogControls[] = {
    {IDC_SPECIFY_TYPES, "Button", kVisible | WS_TABSTOP | BS_AUTOCHECKBOX, "&Specify URLs", 37, 14, 199, 10},
    {IDOK, "Button", kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", 241, 9, 50, 14},
    {IDCANCEL, "Button", kVisible | WS_TABSTOP, "Cancel", 241, 26, 50, 14},
    {IDC_CONTENT_TYPE_LIST, "TessalyCheckList", kVisible | WS_TABSTOP | WS_GROUP, "", 49, 28, 181, 88},
    {IDC_HINT_TITLE, "Button", kVisible | BS_GROUPBOX, "Help Title", 7, 120, 284, 45},
    {IDC_HINT_TEXT, "Static", kVisible, "This is item description, with operational instructions", 11, 129, 273, 34},
    {IDC_USE_DEFAULTS, "Button", kVisible | WS_TABSTOP, "&Use Defaults", 241, 69, 50, 14},
    {IDC_RESTORE_LIST, "Button", kVisible | WS_TABSTOP, "&Restore List", 241, 51, 50, 14},
};
// A captioned modal-frame popup, unlike the WS_CHILD page templates.
constexpr DialogTemplate kDialog{kDialogTemplate,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                 "Cache URL requiring content - advanced",
                                 "MS Sans Serif",
                                 8,
                                 ANSI_CHARSET,
                                 298,
                                 172,
                                 kDialogControls};

constexpr DialogControl kNoFontControls[] = {{IDC_USER_AGENT, "Edit", kVisible, "", 10, 10, 100, 14}};
// No DS_SETFONT and an empty face name, so this dialog carries no font of its own.
constexpr DialogTemplate kNoFont{kNoFontTemplate, WS_CHILD, "No font", "", 8, ANSI_CHARSET, 100, 40, kNoFontControls};

// Builds kManyCount edits, each one unit tall, with consecutive ids from kManyFirstId and one per
// row. The vector is built on the first call, and the same one is returned afterwards.
const std::vector<DialogControl>& ManyControls() {
  static const std::vector<DialogControl> controls = [] {
    std::vector<DialogControl> many;
    for (int i = 0; i < kManyCount; ++i)
      many.push_back({kManyFirstId + i, "Edit", kVisible, "", 0, static_cast<short>(i), 40, 1});
    return many;
  }();
  return controls;
}

}  // namespace

const platform::ResourceModule& TestTemplates() {
  // The modules are function-local statics, so SetUp and TearDown join and leave the very same
  // object each time.
  static const std::vector<DialogTemplate> dialogs = {
      kPage,
      kShiftJisPage,
      kReadOnly,
      kReserved,
      kDialog,
      kNoFont,
      DialogTemplate{kManyTemplate, WS_CHILD | DS_SETFONT, "Many", "MS Sans Serif", 8, ANSI_CHARSET, 100, 240,
                     ManyControls()},
  };
  static const platform::ResourceModule module{"test-templates", {}, dialogs};
  return module;
}

const platform::ResourceModule& TestHost() {
  // String 20430 is the Close caption for the read-only pass; leaving this module removes it.
  static constexpr platform::StringResource strings[] = {{20430, "Close"}};
  static const platform::ResourceModule module{"test-host", strings};
  return module;
}

std::vector<int>& HelpRequests() {
  // Cleared in each SetUp; tests compare it against the help ids they expect.
  static std::vector<int> requests;
  return requests;
}

BOOL& CompiledHelpAnswer() {
  // Reset to TRUE in each SetUp, so a test that sets FALSE affects only itself.
  static BOOL answer = TRUE;
  return answer;
}

// Pairs a control id with the title and text string ids of its hint. Any unlisted id, including 0
// for the window itself, gets 3501 and 3502, the pair that OnInitDialog shows.
std::pair<UINT, UINT> HintPairOf(int id) {
  switch (id) {
    case IDC_CHANGE_USER_AGENT:
      return {3509, 3510};
    case IDC_SIMULATE_CACHE:
      return {3503, 3504};
    case IDC_SEARCH_FOR_IMAGES:
      return {3505, 3506};
    case IDC_CACHE_HTML_PAGES:
      return {3514, 3513};
    case IDC_SPECIFY_TYPES:
      return {3527, 3528};
    case IDC_CONTENT_TYPE_LIST:
    case 105:
      return {3525, 3526};
    default:
      return {3501, 3502};
  }
}

namespace {
// The hover rule of the windows with a hint panel.
template <typename Owner>
BOOL Hover(Owner& owner, CWnd* window) {
  // The owner window and a null window both count as id 0.
  const int id = window && window->m_hWnd != owner.m_hWnd ? window->GetDlgCtrlID() : 0;
  // Moving within the same control does not call SetHint again, so the hover delay does not
  // restart.
  if (id != owner.m_nHintCtrlId) {
    const auto [title, text] = HintPairOf(id);
    owner.SetHint(title, text, id, CHintPanel::kHoverDelayMs);
  }
  // The message's default processing still runs, and its result is returned.
  return static_cast<BOOL>(owner.Default());
}
}  // namespace

// The settings file and the protocol are fixed; only the template and whether the panel is
// attached vary.
CTestTab::CTestTab(UINT templateId, bool attachPanel)
    : CCfgTab("settings.ini", "", "HTTP", templateId, 0), m_bAttachPanel(attachPanel) {}

// Records how many times it runs and whether the controls and the hint panel exist at that moment.
// It also checks IDC_SIMULATE_CACHE, so a later exchange that overwrote the controls would show.
int CTestTab::LoadSettings() {
  ++m_nLoads;
  m_bControlsAtLoad = GetDlgItem(IDC_SIMULATE_CACHE) != nullptr;
  m_bPanelAttachedAtLoad = m_wndHintText.m_hWnd != nullptr;
  CheckDlgButton(IDC_SIMULATE_CACHE, BST_CHECKED);
  return 1;
}

void CTestTab::DoDataExchange(CDataExchange* exchange) {
  // With m_bAttachPanel false, the hint windows are left unattached.
  if (!m_bAttachPanel) return;
  DDX_Control(exchange, res::IDC_HINT_TEXT, m_wndHintText);
  DDX_Control(exchange, res::IDC_HINT_TITLE, m_wndHintTitle);
}

const MessageMap* CTestTab::GetThisMessageMap() {
  static constexpr MessageEntry kEntries[] = {afx::SetCursor<&CTestTab::OnSetCursor>()};
  // Chains to CCfgTab's map so the base entries keep working; the only addition is the set-cursor
  // handler.
  static constexpr MessageMap kMap{&CCfgTab::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CTestTab::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CTestTab::OnSetCursor(CWnd* window, UINT, UINT) { return Hover(*this, window); }

BOOL CTestTab::OnInitDialog() {
  // The base OnInitDialog runs first; the hint is then set to the default pair with id 0 and no
  // delay.
  CCfgTab::OnInitDialog();
  SetHint(3501, 3502, 0, 0);
  return TRUE;
}

void CTestDialog::DoDataExchange(CDataExchange* exchange) {
  if (!m_bAttachPanel) return;
  DDX_Control(exchange, res::IDC_HINT_TEXT, m_wndHintText);
  DDX_Control(exchange, res::IDC_HINT_TITLE, m_wndHintTitle);
}

const MessageMap* CTestDialog::GetThisMessageMap() {
  static constexpr MessageEntry kEntries[] = {afx::SetCursor<&CTestDialog::OnSetCursor>()};
  static constexpr MessageMap kMap{&CBaseDialog::GetThisMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CTestDialog::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CTestDialog::OnSetCursor(CWnd* window, UINT, UINT) { return Hover(*this, window); }

BOOL CTestDialog::OnInitDialog() {
  // As in CTestTab, 3501 and 3502 give the opening hint that the headless dialog test expects.
  CBaseDialog::OnInitDialog();
  SetHint(3501, 3502, 0, 0);
  return TRUE;
}

void FrameworkTest::SetUp() {
  RegisterWindowClass(kRecorderClass, RecordingProc);
  ReceivedMessages().clear();
  HelpRequests().clear();
  CompiledHelpAnswer() = TRUE;
  // The window count is sampled before the frame exists, so TearDown can compare it after
  // destroying the frame.
  m_windowsBefore = platform::window::LiveWindowCount();
  // Joined as host, library, then templates; TearDown leaves them in reverse order.
  platform::JoinResourceChain(TestHost());
  platform::JoinResourceChain(res::LibraryModule());
  platform::JoinResourceChain(TestTemplates());
  m_frame = CreateWindowExA(0, kRecorderClass, "Run-time settings", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                            nullptr, nullptr, nullptr);
  // The frame becomes the main window, which the modal test expects to be disabled while the
  // dialog runs and to receive WM_COMMANDHELP.
  AfxGetThread()->m_pMainWnd = CWnd::FromHandle(m_frame);
}

void FrameworkTest::TearDown() {
  // Cleared before the frame is destroyed, so the thread never points at a destroyed main window.
  AfxGetThread()->m_pMainWnd = nullptr;
  DestroyWindow(m_frame);
  platform::LeaveResourceChain(TestTemplates());
  platform::LeaveResourceChain(res::LibraryModule());
  platform::LeaveResourceChain(TestHost());
  platform::ResetLayerContext();
  // Runs after the modules are left and the layer context is reset; any window a test failed to
  // destroy makes the count differ.
  EXPECT_EQ(platform::window::LiveWindowCount(), m_windowsBefore) << "windows left behind";
}

}  // namespace tessaly::test
