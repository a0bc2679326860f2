// The library's own tab on the desktop, in process on Qt's offscreen platform: the sheet
// opened on a settings file, options clicked, the hint after the pointer rests, both dialogs
// opened and used with their widgets, Apply, and the settings file checked; pictures of the
// tab and of each dialog; the help key end to end.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "edition/edition.h"
#include "help/help_command.h"
#include "host/desktop/host_sheet_controls.h"
#include "host/desktop/screenshot.h"
#include "host/desktop/sheet_window.h"
#include "host/sheet/tab_host.h"
#include "platform/process/module_path.h"
#include "platform/process/process.h"
#include "platform/profile/profile.h"
#include "platform/window/message_loop.h"
#include "platform/window/snapshot.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/host/desktop_test_support.h"
#include "tests/host/library_tab_journey.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/run_program.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tessaly::res;

using tessaly::test::kFirefoxOnLinux;
using tessaly::test::SectionOf;

namespace t = tessaly::test;
using tessaly::host::TabHost;

// The build tree's root, fixed when the test is compiled; the library, the host program and the
// help viewer used below are all found by appending paths to it.
const std::string kBuild = TESSALY_BINARY_DIR;

// Each test gets a fresh temporary folder as the configuration home, a library tab opened through
// TabHost on a page for the settings file, and a shown SheetWindow built over that page's sheet.
// The helpers below go from a control id to the Qt widget that shows it.
class DesktopTab : public t::DesktopTest {
 protected:
  // The base SetUp must run first, because it creates the session that Session() hands out below.
  // A failed ASSERT here stops the test before its body runs.
  void SetUp() override {
    t::DesktopTest::SetUp();
    m_config = std::make_unique<t::ScopedEnv>("XDG_CONFIG_HOME", m_dir.Path().c_str());
    // Set before the library is opened; DesktopTabHelp overrides ExecutablePath, and its test
    // expects the help program to be looked for beside that path.
    platform::process::SetExecutablePath(ExecutablePath());
    TabHost::Opened opened = TabHost::Open(kBuild + "/lib/libTessaly.so");
    ASSERT_TRUE(opened.host) << opened.error;
    m_host = std::move(opened.host);
    bool shown = false;
    // CreatePage and ShowCurrent run inside Session().Deliver; because of &&, ShowCurrent is
    // skipped when CreatePage fails, and `shown` then stays false.
    Session().Deliver(
        nullptr, [&] { shown = m_host->CreatePage(Settings().c_str(), "", "HTTP") && m_host->Sheet().ShowCurrent(); });
    ASSERT_TRUE(shown);
    m_controls = std::make_unique<tessaly::desktop::HostSheetControls>(m_host->Sheet());
    m_window = std::make_unique<tessaly::desktop::SheetWindow>(Session(), *m_controls);
    m_window->show();
    // Lets Qt deliver the pending show and layout events, so the tests see a laid-out window.
    t::Settle();
  }
  // Each object is built from the one before it: the controls from the host's sheet, the window
  // from the controls. They are released in reverse, before the base TearDown checks that no
  // window or widget is left.
  void TearDown() override {
    m_window.reset();
    m_controls.reset();
    m_host.reset();
    t::DesktopTest::TearDown();
  }
  virtual std::string ExecutablePath() { return kBuild + "/bin/tessaly-host"; }

  // The settings file lives in the test's temporary folder, and its name holds a space.
  std::string Settings() const { return m_dir / "tab settings.cfg"; }
  HWND PageWindow() const { return m_controls->ActivePageWindow(); }
  HWND OnPage(int id) const { return platform::window::FindDescendant(PageWindow(), id); }
  // Goes from the page's window, to the descendant with that control id, to the widget the session
  // shows for it; the result is null if any step finds nothing.
  QWidget* PageWidget(int id) { return Session().WidgetOf(OnPage(id)); }
  template <typename W>
  W* PageAs(int id) {
    return qobject_cast<W*>(PageWidget(id));
  }
  // A control of the modal dialog that runs now.
  QWidget* InDialog(int id) {
    // Only meaningful while a modal dialog runs, so the tests call it from callbacks queued before
    // the click that opens the dialog.
    return Session().WidgetOf(platform::window::FindDescendant(platform::window::ActiveModalDialog(), id));
  }
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
  // Chooses an entry as a person does: the list drops down and the entry is clicked.
  static void Choose(QWidget* widget, const QString& entry) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    ASSERT_NE(combo, nullptr);
    const int row = combo->findText(entry);
    ASSERT_GE(row, 0) << entry.toStdString();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    EXPECT_EQ(combo->currentText(), entry);
  }
  // The hint panel's title once it shows `title`, waiting on the real clock.
  bool HintShows(QWidget* panel, const QString& title, int limitMs = 3000) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(limitMs)) {
      if (qobject_cast<QGroupBox*>(panel)->title() == title) return true;
      QTest::qWait(10);
    }
    return false;
  }

  // Declared first, so the temporary folder outlives every member that may use files inside it.
  t::TempDir m_dir;
  std::unique_ptr<t::ScopedEnv> m_config;
  std::unique_ptr<TabHost> m_host;
  std::unique_ptr<tessaly::desktop::HostSheetControls> m_controls;
  std::unique_ptr<tessaly::desktop::SheetWindow> m_window;
};

// Each dialog step follows one pattern: a zero-delay callback is queued, then the click opens a
// modal dialog. That dialog's own event loop runs the callback, which drives the dialog and ends
// it with OK, and only then does Click return to the checks below.
TEST_F(DesktopTab, OptionsDialogsAndApplyStoreWhatThePersonChose) {
  EXPECT_EQ(t::TitleShown(m_window.get()), "Run-Time Settings") << "titles are the captions, whole";
  ASSERT_EQ(m_window->Tabs()->count(), 1);
  EXPECT_EQ(m_window->Tabs()->tabText(0), "Browser Emulation");
  EXPECT_TRUE(HintShows(PageWidget(IDC_HINT_TITLE), "Hint:")) << "the start hint";
  EXPECT_EQ(PageAs<QLabel>(IDC_HINT_TEXT)->text(), "Move the mouse over any item to see its description.");

  // Simulate browser cache off: its dependants are disabled, on again: enabled.
  Click(PageWidget(IDC_SIMULATE_CACHE));
  EXPECT_FALSE(PageWidget(IDC_CACHE_HTML_PAGES)->isEnabled());
  EXPECT_FALSE(PageWidget(IDC_CHECK_NEWER_PAGES)->isEnabled());
  EXPECT_FALSE(PageWidget(IDC_ADVANCED)->isEnabled());
  Click(PageWidget(IDC_SIMULATE_CACHE));
  EXPECT_TRUE(PageWidget(IDC_CHECK_NEWER_PAGES)->isEnabled());
  // Together with the clicks before it, these clicks set the options to the state that
  // WebSectionAfterTheJourney expects once Apply stores them.
  Click(PageWidget(IDC_SEARCH_FOR_IMAGES));
  Click(PageWidget(IDC_RESET_CONTEXT));
  EXPECT_FALSE(PageWidget(IDC_CLEAR_CACHE)->isEnabled());
  Click(PageWidget(IDC_CHECK_NEWER_PAGES));
  Click(PageWidget(IDC_CACHE_HTML_PAGES));
  EXPECT_TRUE(PageWidget(IDC_ADVANCED)->isEnabled()) << "Advanced is offered";

  // The pointer rests on a control: 650 ms later its hint.
  QTest::mouseMove(PageWidget(IDC_SEARCH_FOR_IMAGES));
  EXPECT_TRUE(HintShows(PageWidget(IDC_HINT_TITLE), "Download non-HTML resources"));

  // Change...: Firefox on Linux.
  QTimer::singleShot(0, [this] {
    ASSERT_NE(InDialog(IDC_USE_BROWSER), nullptr);
    EXPECT_EQ(t::TitleShown(QApplication::activeModalWidget()), "User-Agent");
    Click(InDialog(IDC_USE_BROWSER));
    EXPECT_TRUE(InDialog(IDC_BROWSER_TYPE)->isEnabled());
    Choose(InDialog(IDC_BROWSER_TYPE), "Mozilla Firefox");
    Choose(InDialog(IDC_BROWSER_PLATFORM), "Linux");
    Choose(InDialog(IDC_BROWSER_LANGUAGE), "English (United States)");
    Click(InDialog(IDOK));
  });
  Click(PageWidget(IDC_CHANGE_USER_AGENT));
  // By this point the dialog has closed, so the page's text box holds the agent string the dialog
  // built from the chosen entries.
  EXPECT_EQ(PageAs<QPlainTextEdit>(IDC_USER_AGENT)->toPlainText(), kFirefoxOnLinux);

  // Advanced...: the list in use, its first item on, one more added.
  QTimer::singleShot(0, [this] {
    EXPECT_EQ(t::TitleShown(QApplication::activeModalWidget()), "Cache URL requiring content - advanced");
    EXPECT_FALSE(InDialog(IDC_CONTENT_TYPE_LIST)->isEnabled());
    Click(InDialog(IDC_SPECIFY_TYPES));
    EXPECT_TRUE(InDialog(IDC_CONTENT_TYPE_LIST)->isEnabled());
    // The check list's own children are a list widget and a line edit. Pressing Return in the edit
    // adds the typed type, so the item count goes from 2 to 3.
    auto* items = InDialog(IDC_CONTENT_TYPE_LIST)->findChild<QListWidget*>();
    ASSERT_EQ(items->count(), 2);
    items->item(0)->setCheckState(Qt::Checked);
    auto* typing = InDialog(IDC_CONTENT_TYPE_LIST)->findChild<QLineEdit*>();
    typing->setFocus();
    QTest::keyClicks(typing, "application/json");
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(items->count(), 3);
    Click(InDialog(IDOK));
  });
  Click(PageWidget(IDC_ADVANCED));
  // OK closed the dialog, so no modal widget is left.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Apply writes the page's options to the settings file, and the WEB section must then match, key
  // for key, the map shared with the journey helper.
  Click(m_window->ApplyButton());
  const std::map<std::string, std::string> expected = tessaly::test::WebSectionAfterTheJourney();
  EXPECT_EQ(SectionOf(Settings(), "WEB"), expected);
}

TEST_F(DesktopTab, TheUserAgentDialogsRefusalIsARealMessageBox) {
  QString said;
  // The inner callback is queued before OK is clicked, so it runs inside the message box's loop,
  // which the refusal opens. It records the text and presses Ok; the dialog stays open, and Escape
  // then cancels it.
  QTimer::singleShot(0, [&] {
    Click(InDialog(IDC_USE_BROWSER));
    Choose(InDialog(IDC_BROWSER_TYPE), "Microsoft Internet Explorer");
    Choose(InDialog(IDC_BROWSER_PLATFORM), "Linux");
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      said = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    Click(InDialog(IDOK));
    EXPECT_NE(platform::window::ActiveModalDialog(), nullptr) << "the dialog stays open after the refusal";
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
  });
  // Captured before the dialog opens, so the check after Cancel compares against the untouched
  // text.
  const std::string before = PageAs<QPlainTextEdit>(IDC_USER_AGENT)->toPlainText().toStdString();
  Click(PageWidget(IDC_CHANGE_USER_AGENT));
  EXPECT_EQ(said, "You cannot use Microsoft Internet Explorer on a Unix machine");
  EXPECT_EQ(PageAs<QPlainTextEdit>(IDC_USER_AGENT)->toPlainText().toStdString(), before) << "Cancel keeps the text";
}

// OK and Apply on a settings file that cannot be written: a warning names the file and the
// reason, and OK keeps the sheet open with the person's change still in its controls.
TEST_F(DesktopTab, AFailedStoreIsShownAndOkKeepsTheSheetOpen) {
  // The file is made read-only, so storing to it fails and the warning is expected to carry the
  // system's "Permission denied" reason.
  t::WriteFile(Settings(), "[WEB]\nSimulateCache=1\n");
  ::chmod(Settings().c_str(), 0444);
  bool finished = false;
  m_window->SetFinished([&](bool) { finished = true; });
  // Control 1042 is a check box, as the cast further down shows; toggling it gives the sheet a
  // change to store.
  Click(PageWidget(1042));
  QString said;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Apply is tried first and OK second, each with its own queued callback that answers the
  // warning. `said` is cleared each round, so text left from the Apply round cannot satisfy the OK
  // round.
  for (QPushButton* button : {m_window->ApplyButton(), m_window->OkButton()}) {
    said.clear();
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << "no message box";
      said = box->text();
      icon = box->icon();
      box->button(QMessageBox::Ok)->click();
    });
    Click(button);
    t::Settle();
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(said.contains(QString::fromStdString(Settings()))) << said.toStdString();
    EXPECT_TRUE(said.contains("Permission denied")) << said.toStdString();
  }
  // The finished callback never ran, so the failed store kept OK from closing the sheet.
  EXPECT_FALSE(finished);
  EXPECT_TRUE(m_window->isVisible());
  EXPECT_FALSE(PageAs<QCheckBox>(1042)->isChecked()) << "the change stays in its control";
  EXPECT_EQ(t::ReadFile(Settings()), "[WEB]\nSimulateCache=1\n");
}

// A picture of a window and the places of its controls: each lies inside the window, and two
// controls that the template keeps apart do not overlap on the screen either.
void CheckPicture(tessaly::desktop::DesktopSession& session, HWND window, const QString& name) {
  QWidget* widget = session.WidgetOf(window);
  ASSERT_NE(widget, nullptr);
  const QString folder = QStringLiteral(TESSALY_BINARY_DIR "/tests/desktop-pictures");
  QDir().mkpath(folder);
  const QString path = folder + "/" + name + ".png";
  ASSERT_TRUE(tessaly::desktop::SavePicture(widget, path)) << path.toStdString();
  const QImage picture(path);
  EXPECT_EQ(picture.size(), widget->size() * widget->devicePixelRatio());
  EXPECT_GE(widget->width(), 300);

  struct Placed {
    int id;
    RECT layer;
    QRect screen;
  };
  std::vector<Placed> placed;
  for (HWND control : platform::window::Descendants(window)) {
    // Only direct children are compared; inner widgets, such as the check list's list and edit,
    // are skipped.
    if (GetParent(control) != window) continue;
    QWidget* shown = session.WidgetOf(control);
    ASSERT_NE(shown, nullptr) << GetDlgCtrlID(control);
    placed.push_back({GetDlgCtrlID(control), platform::window::Snapshot(control, window).rect,
                      QRect(shown->mapTo(widget, QPoint(0, 0)), shown->size())});
  }
  ASSERT_GE(placed.size(), 9u);
  // Edges that touch count as apart. If a.right is 50 and b.left is 50, the two are apart; their
  // QRects, spanning x 0..49 and x 50 onward, do not intersect either, so the check passes.
  const auto apart = [](const RECT& a, const RECT& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  };
  for (const Placed& one : placed) {
    EXPECT_TRUE(widget->rect().contains(one.screen)) << name.toStdString() << " control " << one.id;
    for (const Placed& other : placed)
      if (&one != &other && apart(one.layer, other.layer)) {
        EXPECT_FALSE(one.screen.intersects(other.screen))
            << name.toStdString() << ": controls " << one.id << " and " << other.id << " overlap";
      }
  }
}

TEST_F(DesktopTab, PicturesOfTheTabAndBothDialogsShowEveryControlInItsPlace) {
  CheckPicture(Session(), PageWindow(), "tab");
  const QString sheet = QStringLiteral(TESSALY_BINARY_DIR "/tests/desktop-pictures/sheet.png");
  // The whole sheet is saved as well, but that picture is not checked.
  ASSERT_TRUE(tessaly::desktop::SavePicture(m_window.get(), sheet));
  QTimer::singleShot(0, [this] {
    CheckPicture(Session(), platform::window::ActiveModalDialog(), "user-agent-dialog");
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
  });
  Click(PageWidget(IDC_CHANGE_USER_AGENT));
  Click(PageWidget(IDC_CACHE_HTML_PAGES));  // Cache URLs requiring content: Advanced is offered
  QTimer::singleShot(0, [this] {
    // Specify types is clicked first, so the picture shows the list in its enabled state.
    Click(InDialog(IDC_SPECIFY_TYPES));
    CheckPicture(Session(), platform::window::ActiveModalDialog(), "content-types-dialog");
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
  });
  Click(PageWidget(IDC_ADVANCED));
}

// The help key, on the tab and in the content types dialog, starts the help viewer on the
// topic of that window; a viewer of the test's own records how it was started.
class DesktopTabHelp : public DesktopTab {
 protected:
  std::string ExecutablePath() override {
    std::filesystem::create_directories(m_dir / "install/bin");
    return m_dir / "install/bin/tessaly-host";
  }
};

TEST_F(DesktopTabHelp, F1OpensTheViewerOnTheWindowsTopic) {
  t::RecordingFrontEnd recorder;
  // A reference into the recorder's records, so it reflects each program the help key starts
  // during the test.
  const std::vector<platform::process::SpawnRecord>& spawned = recorder.spawns;
  QWidget* box = PageWidget(IDC_SIMULATE_CACHE);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_F1);
  Click(PageWidget(IDC_CACHE_HTML_PAGES));
  QTimer::singleShot(0, [] {
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_F1);
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
  });
  Click(PageWidget(IDC_ADVANCED));

  // One record for F1 on the tab and one for F1 in the content types dialog, in that order.
  ASSERT_EQ(spawned.size(), 2u);
  const std::string invoker = "/help/WebHelp/Old_CSH_Invoker.htm?topicId=";
  const std::string installation = tessaly::FileUrlOf(m_dir / "install");
  std::vector<std::string> topics;
  for (const auto& record : spawned) {
    EXPECT_EQ(record.program, m_dir / "install/bin/TrevalonHelp");
    const std::size_t at = record.commandLine.find(invoker);
    ASSERT_NE(at, std::string::npos) << record.commandLine;
    // Takes the six characters after "topicId="; a command line ending in "topicId=131221" yields
    // "131221".
    topics.push_back(record.commandLine.substr(at + invoker.size(), 6));
  }
  EXPECT_EQ(topics.back(), "131223") << "the content types dialog's topic, through the host's answer";
  EXPECT_EQ(topics.front(), "131221") << "the tab's topic (in the earlier edition its compiled-help request)";

  // The viewer shows a real page for each topic.
  for (const std::string& topic : topics) {
    // Each topic is then opened in the real help viewer from the build tree with --dump; it must
    // exit with 0 and print a title.
    const auto shown =
        t::RunProgram(kBuild + "/bin/TrevalonHelp", {"--dump", tessaly::FileUrlOf(kBuild) + invoker + topic});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("title="), std::string::npos);
  }
}

}  // namespace
