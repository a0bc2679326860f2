/*
 * Drives the library the way a host does. Tessaly loads the shared library once and resolves its
 * two exported functions. PageTest builds a frame window, a property sheet and the library's tab,
 * then reads and clicks controls of whichever window is active. SetUp must run before Create or
 * Open, which fill m_pTab; TearDown deletes it before destroying the sheet and the frame. The
 * recording front end answers message boxes OK, and TearDown checks that every queued step was
 * used and that no window outlived the test. Simulated input and the virtual clock drive hovers
 * and hint timers.
 */
#include "tests/pages/page_fixture.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/afx/win_thread.h"
#include "platform/context/layer_context.h"
#include "platform/process/module_path.h"
#include "platform/profile/profile.h"
#include "platform/text/code_page.h"
#include "platform/window/classes/check_list.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/platform/window_test_support.h"

namespace tessaly::test {

namespace {

using namespace tessaly::res;
// Built from TESSALY_BINARY_DIR, so the tests load the library from the build tree.
const std::string kLibrary = std::string(TESSALY_BINARY_DIR) + "/lib/libTessaly.so";
}  // namespace

Tessaly& Tessaly::Loaded() {
  // Never unloaded: the library stays as long as anything it made may still be around.
  static Tessaly* library = new Tessaly;
  return *library;
}

// RTLD_NOW resolves every symbol at load time, so an unresolved dependency surfaces here as a
// dlopen failure. That failure is only recorded; Ready stays false while either lookup gave null,
// and that stops every SetUp.
Tessaly::Tessaly() : m_handle(::dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!m_handle) ADD_FAILURE() << ::dlerror();
  m_createTab = reinterpret_cast<decltype(m_createTab)>(::dlsym(m_handle, "create_new_tab1"));
  m_setAdditionalData = reinterpret_cast<decltype(m_setAdditionalData)>(::dlsym(m_handle, "SetAdditionalData"));
}

// The recorder class is registered and its message list cleared before the frame exists, so the
// frame's messages are recorded from creation. The live window count is taken before any window is
// made, for TearDown to compare against.
void PageTest::SetUp() {
  ASSERT_TRUE(Tessaly::Loaded().Ready());
  RegisterWindowClass(kRecorderClass, RecordingProc);
  ReceivedMessages().clear();
  m_windowsBefore = platform::window::LiveWindowCount();
  m_settingsFile = m_folder / "script.cfg";
  std::filesystem::create_directories(m_folder / "bin");
  // The host lies in bin/ of the installation: the language file and the help are found from it.
  platform::process::SetExecutablePath(m_folder / "bin/host");
  // Every message box shown during a test is answered OK unless the test sets another answer.
  m_front.messageBoxAnswer = IDOK;
  m_frame = CreateWindowExA(0, kRecorderClass, "Run-time settings", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 900, 700, nullptr,
                            nullptr, nullptr, nullptr);
  AfxGetThread()->m_pMainWnd = CWnd::FromHandle(m_frame);
  // Clears the script types handed to the library, so no value carries over from an earlier test.
  Tessaly::Loaded().SetAdditionalData("");
}

void PageTest::TearDown() {
  // The tab object goes first, then the sheet's window, then the frame. The main-window pointer is
  // cleared before its window is destroyed.
  delete m_pTab;
  m_sheet.DestroyWindow();
  AfxGetThread()->m_pMainWnd = nullptr;
  DestroyWindow(m_frame);
  Tessaly::Loaded().SetAdditionalData("");
  platform::ResetLayerContext();
  EXPECT_TRUE(m_front.StepsDone()) << "steps left that the dialog never asked for";
  EXPECT_EQ(platform::window::LiveWindowCount(), m_windowsBefore) << "windows left behind";
}

void PageTest::Create(const char* protocol) {
  // The middle argument is always empty here. The result is cast to CCfgTab so that tests can call
  // the tab's own operations.
  CPropertyPage* page = Tessaly::Loaded().CreateTab(m_settingsFile.c_str(), "", protocol);
  ASSERT_NE(page, nullptr);
  m_pTab = static_cast<CCfgTab*>(page);
}

void PageTest::Open(const char* protocol) {
  ASSERT_NO_FATAL_FAILURE(Create(protocol));
  m_sheet.AddPage(m_pTab);
  ASSERT_TRUE(m_sheet.Create(CWnd::FromHandle(m_frame)));
  ASSERT_NE(Page(), nullptr);
  // Delivers what is already queued, so anything the page does at once, such as showing its start
  // hint, has happened before the test reads it.
  platform::window::PumpPending();
}

HWND PageTest::Active() const {
  const HWND modal = platform::window::ActiveModalDialog();
  // While a modal dialog opened from the page is up, Control, Text and Click reach that dialog's
  // controls instead of the page's.
  return modal ? modal : Page();
}

HWND PageTest::Control(int id) const { return platform::window::FindDescendant(Active(), id); }

int PageTest::Check(int id) const { return static_cast<int>(SendMessageA(Control(id), BM_GETCHECK, 0, 0)); }

bool PageTest::Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }

std::string PageTest::Text(int id) const {
  const HWND control = Control(id);
  // The buffer holds length plus one for the terminator, then is shrunk to the count
  // GetWindowTextA reports, so the result carries no trailing null.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::vector<std::string> PageTest::Entries(int comboId) const {
  const HWND combo = Control(comboId);
  std::vector<std::string> entries;
  for (LRESULT i = 0, count = SendMessageA(combo, CB_GETCOUNT, 0, 0); i < count; ++i) {
    // CB_GETLBTEXTLEN excludes the terminator, so each entry is sized to its text alone.
    std::string entry(static_cast<std::size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)), '\0');
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
    entries.push_back(entry);
  }
  return entries;
}

std::vector<std::pair<std::string, int>> PageTest::ListItems(int checkListId) const {
  std::vector<std::pair<std::string, int>> items;
  for (const auto& item : platform::window::CheckListItems(Control(checkListId)))
    items.emplace_back(platform::text::WideToUtf8(item.text), item.state);
  return items;
}

std::string PageTest::Hint() const { return Text(IDC_HINT_TITLE) + " / " + Text(IDC_HINT_TEXT); }

void PageTest::Click(int id) {
  ASSERT_EQ(platform::window::input::Click(Control(id)), platform::window::input::Outcome::Done) << id;
}

void PageTest::Hover(int id) {
  // Id 0 targets the active window itself instead of one of its controls.
  const HWND target = id ? Control(id) : Active();
  ASSERT_EQ(platform::window::input::PointerOnto(target), platform::window::input::Outcome::Done) << id;
}

void PageTest::Wait(std::uint64_t ms) { platform::window::AdvanceClock(ms); }

// With the 650 ms dwell, after 649 ms on `to` the hint must still be the one `from` produced. The
// one extra millisecond brings in `hint`, which pins the dwell to exactly 650 ms.
void PageTest::ExpectHintAfterDwell(int from, int to, const std::string& hint) {
  constexpr std::uint64_t kDwellMs = 650;
  Hover(from);
  Wait(kDwellMs);
  const std::string first = Hint();
  Hover(to);
  Wait(kDwellMs - 1);
  EXPECT_EQ(Hint(), first) << to;
  Wait(1);
  EXPECT_EQ(Hint(), hint) << to;
}

std::string PageTest::Stored(const char* key) const {
  char value[1024];
  // Same lookup as a plain profile read with a 1024-byte buffer, so values up to 1023 characters
  // come back whole.
  platform::profile::GetPrivateProfileStringA("WEB", key, "<missing>", value, sizeof value, m_settingsFile.c_str());
  return value;
}

}  // namespace tessaly::test
