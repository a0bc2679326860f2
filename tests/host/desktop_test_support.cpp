/*
 * Supplies the shared harness for desktop tests. A global test environment creates one
 * DesktopApplication on the offscreen platform for the whole program, and a resource module with
 * two dialog templates and a 4×4 icon is joined to the resource chain for each test.
 * TestDialogProc gives the test dialogs hints after the pointer rests, help requests, a nested
 * modal dialog and a message box, and records what it sees in the static Log(). DesktopTest::SetUp
 * resets that log and counts live windows; TearDown destroys the tracked dialog, settles, leaves
 * the chain and expects the window count back at its start, with no top-level widgets left.
 */
#include "tests/host/desktop_test_support.h"

#include <QApplication>
#include <QTest>

#include <array>
#include <cstdint>

#include "host/desktop/desktop_application.h"
#include "platform/context/layer_context.h"
#include "platform/window/dialog_manager.h"
#include "platform/window/message_box.h"
#include "platform/window/message_loop.h"
#include "platform/window/snapshot.h"
#include "platform/window/window.h"

namespace tessaly::test {

namespace {

using platform::DialogControl;
using platform::DialogTemplate;

// One QApplication for the whole test program, on the offscreen platform.
class OffscreenApplication final : public ::testing::Environment {
 public:
  void SetUp() override {
    // Set before the application object is made, since Qt picks its platform plugin when the
    // application is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<tessaly::desktop::DesktopApplication>();
  }
  void TearDown() override { m_application.reset(); }

 private:
  std::unique_ptr<tessaly::desktop::DesktopApplication> m_application;
};
// Registered during static initialisation, and googletest takes ownership of the environment. The
// pointer is kept only for that side effect.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OffscreenApplication);

constexpr DWORD kShown = WS_VISIBLE;
constexpr std::array<std::string_view, 3> kComboEntries = {"Windows", "Linux", "Mac OS"};

constexpr DialogControl kMirrorControls[] = {
    {kNameLabel, "Static", kShown | WS_GROUP, "&Name", 10, 8, 40, 10},
    {kNameEdit, "Edit", kShown | WS_BORDER | WS_TABSTOP, "first", 52, 6, 100, 14},
    {kCacheBox, "Button", kShown | WS_TABSTOP | BS_AUTOCHECKBOX, "Simulate &cache", 10, 26, 100, 10},
    {kThreeState, "Button", kShown | WS_TABSTOP | BS_AUTO3STATE, "Three states", 10, 40, 100, 10},
    {kRadioA, "Button", kShown | WS_GROUP | BS_AUTORADIOBUTTON, "Use &browser", 10, 54, 60, 10},
    {kRadioB, "Button", kShown | BS_AUTORADIOBUTTON, "Use c&ustom", 75, 54, 60, 10},
    {kGroup, "Button", kShown | WS_GROUP | BS_GROUPBOX, "Choices", 5, 68, 150, 40},
    {kCombo, "ComboBox", kShown | WS_TABSTOP | CBS_DROPDOWNLIST, "", 10, 80, 100, 60, 0, kComboEntries},
    {kAgentText, "Edit", kShown | ES_MULTILINE | ES_READONLY, "Mozilla/4.0 (compatible)", 160, 6, 120, 18},
    {kOpenButton, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "&Open...", 230, 30, 50, 14},
    {kWarnButton, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "&Warn", 230, 48, 50, 14},
    {kList, "TessalyCheckList", kShown | WS_TABSTOP, "", 160, 66, 120, 60},
    {kIconStatic, "Static", kShown | SS_ICON, "", 285, 6, 20, 20, kTestIcon},
    {kLine, "Static", kShown | SS_ETCHEDHORZ | SS_SUNKEN, "", 5, 128, 300, 1},
    {kOffBox, "Button", kShown | WS_DISABLED | WS_TABSTOP | BS_AUTOCHECKBOX, "Disabled", 10, 112, 80, 10},
    {kHintTitle, "Button", kShown | BS_GROUPBOX, "Help Title", 5, 132, 300, 40},
    {kHintText, "Static", kShown, "This is item description", 10, 142, 290, 26},
};

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The nested template, unlike the mirror one, lacks WS_VISIBLE; it is only run through
// RunModalDialog.
constexpr DialogControl kNestedControls[] = {
    {kNestedEdit, "Edit", kShown | WS_BORDER | WS_TABSTOP, "", 10, 10, 100, 14},
    {IDOK, "Button", kShown | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", 10, 30, 50, 14},
    {IDCANCEL, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "Cancel", 65, 30, 50, 14},
};

constexpr DialogTemplate kDialogs[] = {
    {kMirrorTemplate, kModal | WS_VISIBLE, "Mirror Test", "MS Sans Serif", 8, 0, 310, 176, kMirrorControls},
    {kNestedTemplate, kModal, "Nested", "MS Sans Serif", 8, 0, 130, 50, kNestedControls},
};

// Four pixels a row: red, green, blue, see-through.
constexpr std::uint32_t kIconPixels[] = {
    0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000,
    0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000,
};
// Icon kTestIcon is 4 by 4 pixels, and kIconPixels holds its 16 values, four per row.
constexpr platform::IconResource kIcons[] = {{kTestIcon, 4, 4, kIconPixels}};

LRESULT TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Returns null when the resource chain holds no template with that id. The test procedure is
// installed through the creation callback, and initial entries are filled in only if the window
// was created.
HWND MakeDialog(UINT templateId, HWND owner) {
  const DialogTemplate* dialog = platform::FindDialog(templateId);
  if (!dialog) return nullptr;
  const HWND window = platform::window::CreateDialogFromTemplate(
      *dialog, owner, [](HWND created) { SetWindowProc(created, TestDialogProc); }, 0);
  if (window) platform::window::FillInitialEntries(window, *dialog);
  return window;
}

struct HintState {
  // Starts at -1, so the first WM_SETCURSOR, even one for the dialog itself (id 0), counts as a
  // change and starts the timer.
  int pointed = -1;
};
std::map<HWND, HintState>& Hints() {
  // One entry per dialog handle, created on first use and erased at WM_NCDESTROY, so a handle
  // reused later starts fresh.
  static std::map<HWND, HintState> hints;
  return hints;
}

void OpenNested(HWND owner) {
  const HWND nested = MakeDialog(kNestedTemplate, owner);
  // RunModalDialog returns only once the nested dialog ends, and its result is appended to the
  // log.
  Log().nestedResults.push_back(platform::window::RunModalDialog(nested));
}

LRESULT OnCommand(HWND dialog, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kOpenButton) {
    OpenNested(dialog);
    return 0;
  }
  if (id == kWarnButton) {
    Log().messageBoxAnswers.push_back(MessageBoxA(dialog,
                                                  "Careful: \xFC"
                                                  "ber",
                                                  "Test box", MB_OKCANCEL | 0x30));
    return 0;
  }
  // Only the nested dialog holds kNestedEdit. Its text is read before DefDlgProcA handles OK and
  // ends the dialog, so the log gets the text as it stood when OK was pressed.
  if (id == IDOK && GetDlgItem(dialog, kNestedEdit)) Log().nestedTextAtOk = LayerText(GetDlgItem(dialog, kNestedEdit));
  return DefDlgProcA(dialog, WM_COMMAND, wParam, lParam);
}

// As the library's windows do: the pointer resting on a control for 650 ms shows its hint.
LRESULT TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR: {
      // The window under the pointer arrives in wParam; the dialog itself maps to id 0. Only a
      // change of control restarts timer 1, so while the pointer stays over one control, the first
      // 650 ms wait runs on.
      const auto over = reinterpret_cast<HWND>(wParam);
      const int id = over == dialog ? 0 : GetDlgCtrlID(over);
      if (Hints()[dialog].pointed != id) {
        Hints()[dialog].pointed = id;
        SetTimer(dialog, 1, 650, nullptr);
      }
      return TRUE;
    }
    case WM_TIMER: {
      // Killing the timer makes it fire once. Resting on the cache box then writes "hint 3002"
      // into kHintText, which HintOf reads back.
      KillTimer(dialog, 1);
      const std::string hint = "hint " + std::to_string(Hints()[dialog].pointed);
      SetDlgItemTextA(dialog, kHintText, hint.c_str());
      return 0;
    }
    case WM_HELP:
      Log().helpRequests.push_back(reinterpret_cast<HELPINFO*>(lParam)->iCtrlId);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(dialog, wParam, lParam);
    case WM_NCDESTROY:
      Hints().erase(dialog);
      return DefDlgProcA(dialog, message, wParam, lParam);
    default:
      return DefDlgProcA(dialog, message, wParam, lParam);
  }
}

}  // namespace

const platform::ResourceModule& DesktopTestModule() {
  static const platform::ResourceModule module{"DesktopTest", {}, kDialogs, kIcons};
  return module;
}

DialogLog& Log() {
  static DialogLog log;
  return log;
}

void DesktopTest::SetUp() {
  // The log is a function-local static, so it is reset for each test.
  Log() = DialogLog{};
  m_windowsBefore = platform::window::LiveWindowCount();
  platform::JoinResourceChain(DesktopTestModule());
  m_session = std::make_unique<desktop::DesktopSession>();
}

void DesktopTest::TearDown() {
  // Only the first dialog opened is tracked, and it is destroyed here if a test left it alive.
  if (IsWindow(m_dialog)) DestroyWindow(m_dialog);
  // Settling before and after the session is released lets deferred deletions run, so the window
  // and widget counts below are final.
  Settle();
  m_session.reset();
  Settle();
  platform::LeaveResourceChain(DesktopTestModule());
  platform::ResetLayerContext();
  EXPECT_EQ(platform::window::LiveWindowCount(), m_windowsBefore) << "windows left behind";
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "widgets left behind";
}

HWND DesktopTest::Open(UINT templateId, HWND owner) {
  const HWND dialog = MakeDialog(templateId, owner);
  // The first dialog opened becomes the one Control and Widget search.
  if (!m_dialog) m_dialog = dialog;
  Settle();
  return dialog;
}

HWND DesktopTest::Control(int id) const { return platform::window::FindDescendant(m_dialog, id); }

QWidget* DesktopTest::Widget(int id) const { return m_session->WidgetOf(Control(id)); }

void Settle(int ms) {
  QApplication::processEvents();
  if (ms > 0) QTest::qWait(ms);
  // Objects marked for later deletion are removed by sending DeferredDelete explicitly; the events
  // their removal posts are then processed.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// Taking the snapshot relative to the window itself yields just that window's text.
std::string LayerText(HWND window) { return platform::window::Snapshot(window, window).text; }

std::string HintOf(HWND dialog) { return LayerText(GetDlgItem(dialog, kHintText)); }

std::string TitleShown(const QWidget* window) {
  const QString title = window->windowTitle();
  const QString added = QGuiApplication::applicationDisplayName();
  // With a display name "App", a title "User-Agent" becomes "User-Agent — App"; an empty title
  // becomes "App" alone.
  if (added == QCoreApplication::applicationName() || title.endsWith(added)) return title.toStdString();
  return (title.isEmpty() ? added : title + QStringLiteral(" \u2014 ") + added).toStdString();
}

}  // namespace tessaly::test
