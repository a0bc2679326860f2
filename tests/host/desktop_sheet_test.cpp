// The property sheet on the desktop: a tab per page over the layer's sheet, OK, Cancel and
// Apply going to the host's sheet, a page that refuses to be left keeping its tab, and the
// keys of the sheet's own part going to the active page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <memory>

#include "host/desktop/screenshot.h"
#include "host/desktop/sheet_window.h"
#include "platform/afx/property_page.h"
#include "platform/afx/property_sheet.h"
#include "platform/front_end/front_end.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/frame_window.h"
#include "platform/window/window.h"
#include "tests/host/desktop_test_support.h"

namespace {

namespace t = tessaly::test;

// Template ids of the two pages. They are found through kSheetModule while it is joined to the
// resource chain.
constexpr UINT kFirstPage = 9310;
constexpr UINT kSecondPage = 9311;
// Control ids: the first page holds the refuse box and the edit, and the second page holds only a
// label.
constexpr int kRefuseBox = 3201;
constexpr int kPageEdit = 3202;
constexpr int kSecondLabel = 3203;

constexpr platform::DialogControl kFirstControls[] = {
    {kRefuseBox, "Button", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, "&Refuse to be left", 10, 10, 120, 10},
    {kPageEdit, "Edit", WS_VISIBLE | WS_TABSTOP | WS_BORDER, "", 10, 30, 120, 14},
};
constexpr platform::DialogControl kSecondControls[] = {
    {kSecondLabel, "Static", WS_VISIBLE, "Second page", 10, 10, 120, 10},
};
constexpr platform::DialogTemplate kPages[] = {
    {kFirstPage, WS_CHILD | DS_SETFONT, "First", "MS Sans Serif", 8, 0, 200, 100, kFirstControls},
    {kSecondPage, WS_CHILD | DS_SETFONT, "Second", "MS Sans Serif", 8, 0, 200, 100, kSecondControls},
};
// SetUp joins this module and TearDown leaves it, so the page templates can be found only during
// each test.
const platform::ResourceModule kSheetModule{"DesktopSheetTest", {}, kPages};

class RefusingPage final : public CPropertyPage {
 public:
  explicit RefusingPage(UINT templateId) : CPropertyPage(templateId) {}
  // The page refuses to be left only while its window exists and the box is checked, so a page
  // that was never created can always be left.
  BOOL OnKillActive() override { return !m_hWnd || !IsDlgButtonChecked(kRefuseBox); }
};

// The frame's messages that are not its upkeep.
class RecordingSink final : public platform::FrontEnd {
 public:
  // For WM_HELP, lParam is read as a HELPINFO and only its control id is kept. Every message
  // returns nullopt, so the sink records without answering.
  std::optional<LRESULT> OnFrameMessage(HWND, UINT message, WPARAM, LPARAM lParam) override {
    if (message == WM_HELP) helpFrom.push_back(reinterpret_cast<HELPINFO*>(lParam)->iCtrlId);
    return std::nullopt;
  }
  std::vector<int> helpFrom;
};

// Puts a CPropertySheet inside a layer frame window behind the SheetControls calls that
// SheetWindow makes, and counts stores and cancels for the tests.
class TestSheet final : public tessaly::desktop::SheetControls {
 public:
  TestSheet() : m_sheet("Test Sheet") {
    // The frame is made first because the sheet is created as its child, and both pages are added
    // before Create.
    m_frame = platform::window::CreateFrameWindow("Test Sheet", 300, 163);
    m_sheet.AddPage(&m_first);
    m_sheet.AddPage(&m_second);
    m_sheet.Create(CWnd::FromHandle(m_frame));
  }
  ~TestSheet() override {
    // The sheet's window is destroyed before the frame that holds it.
    m_sheet.DestroyWindow();
    DestroyWindow(m_frame);
  }

  HWND FrameWindow() const override { return m_frame; }
  std::string Caption() const override { return "Test Sheet"; }
  std::vector<std::string> PageCaptions() const override {
    return {std::string(m_first.GetPageCaption()), std::string(m_second.GetPageCaption())};
  }
  int ActivePage() const override { return m_sheet.GetActiveIndex(); }
  HWND ActivePageWindow() const override { return m_sheet.GetActivePage()->m_hWnd; }
  bool SelectPage(int index) override { return m_sheet.SetActivePage(index) != FALSE; }
  // Apply asks the active page whether it may be left. A refusal stores nothing and returns false;
  // otherwise it counts one store.
  bool Apply() override {
    if (!m_sheet.QueryLeaveActivePage()) return false;
    ++stores;
    return true;
  }
  // OK does the same as Apply; the tests below show the sheet finishes only when this returns
  // true.
  bool Ok() override { return Apply(); }
  void Cancel() override { ++cancels; }

  // Controls are looked up by id anywhere below the frame, because the sheet and its page windows
  // lie in between.
  HWND PageControl(int id) const { return platform::window::FindDescendant(m_frame, id); }

  int stores = 0;
  int cancels = 0;

 private:
  HWND m_frame;
  CPropertySheet m_sheet;
  RefusingPage m_first{kFirstPage};
  RefusingPage m_second{kSecondPage};
};

class DesktopSheet : public t::DesktopTest {
 protected:
  // The resources are joined before the sheet is built, so its page templates can be found. The
  // sink is attached to receive the frame's messages, and finished records the stored flag each
  // time the sheet ends.
  void SetUp() override {
    t::DesktopTest::SetUp();
    platform::JoinResourceChain(kSheetModule);
    m_sinkAttached = platform::Attach(m_sink);
    m_sheet = std::make_unique<TestSheet>();
    m_window = std::make_unique<tessaly::desktop::SheetWindow>(Session(), *m_sheet);
    m_window->SetFinished([this](bool stored) { finished.push_back(stored); });
    m_window->show();
    t::Settle();
  }
  void TearDown() override {
    // TearDown undoes SetUp in reverse: the window goes before the sheet it drives, and the sheet
    // before the sink and the resources.
    m_window.reset();
    m_sheet.reset();
    m_sinkAttached.Reset();
    platform::LeaveResourceChain(kSheetModule);
    t::DesktopTest::TearDown();
  }
  // Returns nullptr while the page holding that control has no window yet.
  QWidget* PageWidget(int id) const { return Session().WidgetOf(m_sheet->PageControl(id)); }
  tessaly::desktop::DesktopSession& Session() const {
    // const_cast lets const helpers such as PageWidget reach the base class's Session.
    return const_cast<DesktopSheet*>(this)->t::DesktopTest::Session();
  }

  RecordingSink m_sink;
  platform::Attachment m_sinkAttached;
  std::unique_ptr<TestSheet> m_sheet;
  std::unique_ptr<tessaly::desktop::SheetWindow> m_window;
  std::vector<bool> finished;
};

TEST_F(DesktopSheet, ShowsTheCaptionATabPerPageAndThePageInsideItsPane) {
  EXPECT_EQ(m_window->windowTitle(), "Test Sheet");
  ASSERT_EQ(m_window->Tabs()->count(), 2);
  EXPECT_EQ(m_window->Tabs()->tabText(0), "First");
  EXPECT_EQ(m_window->Tabs()->tabText(1), "Second");
  QWidget* frame = Session().WidgetOf(m_sheet->FrameWindow());
  ASSERT_NE(frame, nullptr);
  // The layer's frame widget is embedded in the SheetWindow, not a top-level window of its own.
  EXPECT_FALSE(frame->isWindow()) << "the layer's frame lies inside the sheet's window";
  EXPECT_EQ(frame->window(), m_window.get());
  ASSERT_NE(PageWidget(kRefuseBox), nullptr);
  EXPECT_TRUE(PageWidget(kRefuseBox)->isVisible());
  EXPECT_EQ(PageWidget(kSecondLabel), nullptr) << "a page's window is made when it is first shown";
}

TEST_F(DesktopSheet, TabsMoveBetweenPagesUnlessThePageRefuses) {
  // Choosing the tab calls SelectPage, which creates the second page and hides the first.
  m_window->Tabs()->setCurrentIndex(1);
  EXPECT_EQ(m_sheet->ActivePage(), 1);
  ASSERT_NE(PageWidget(kSecondLabel), nullptr);
  EXPECT_TRUE(PageWidget(kSecondLabel)->isVisible());
  EXPECT_FALSE(PageWidget(kRefuseBox)->isVisible());

  m_window->Tabs()->setCurrentIndex(0);
  // Clicking checks the refuse box, so the next change of tab is refused and the tab bar goes back
  // to 0.
  QTest::mouseClick(PageWidget(kRefuseBox), Qt::LeftButton);
  m_window->Tabs()->setCurrentIndex(1);
  EXPECT_EQ(m_sheet->ActivePage(), 0) << "the page refused to be left";
  EXPECT_EQ(m_window->Tabs()->currentIndex(), 0);
}

TEST_F(DesktopSheet, OkApplyAndCancelGoToTheHostsSheet) {
  // Typing marks the page as changed. Apply then stores once and does not finish the sheet.
  QTest::keyClicks(PageWidget(kPageEdit), "x");
  m_window->ApplyButton()->click();
  EXPECT_EQ(m_sheet->stores, 1);
  EXPECT_TRUE(finished.empty()) << "Apply keeps the sheet open";

  // With the box checked, OK is refused and nothing is stored. After a second click clears the
  // box, OK stores and finishes with true.
  QTest::mouseClick(PageWidget(kRefuseBox), Qt::LeftButton);
  m_window->OkButton()->click();
  EXPECT_EQ(m_sheet->stores, 1) << "a page that may not be left is not stored";
  EXPECT_TRUE(finished.empty());

  QTest::mouseClick(PageWidget(kRefuseBox), Qt::LeftButton);
  m_window->OkButton()->click();
  EXPECT_EQ(m_sheet->stores, 2);
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_EQ(m_sheet->cancels, 0);
}

TEST_F(DesktopSheet, ApplyWaitsForAChangeAndAStoreThatSucceeds) {
  // Apply starts disabled and a pointer move does not enable it. A key typed in the edit does, a
  // successful store disables it again, and a refused store leaves it enabled.
  EXPECT_FALSE(m_window->ApplyButton()->isEnabled());
  QTest::mouseMove(PageWidget(kRefuseBox));
  t::Settle(5);
  EXPECT_FALSE(m_window->ApplyButton()->isEnabled()) << "the pointer changes nothing";
  QTest::keyClicks(PageWidget(kPageEdit), "x");
  EXPECT_TRUE(m_window->ApplyButton()->isEnabled());
  m_window->ApplyButton()->click();
  EXPECT_EQ(m_sheet->stores, 1);
  EXPECT_FALSE(m_window->ApplyButton()->isEnabled());
  // A page that refuses to be left is not stored: Apply stays.
  QTest::mouseClick(PageWidget(kRefuseBox), Qt::LeftButton);
  m_window->ApplyButton()->click();
  EXPECT_EQ(m_sheet->stores, 1);
  EXPECT_TRUE(m_window->ApplyButton()->isEnabled());
}

TEST_F(DesktopSheet, HasTheFixedSizeOfADialogAndThePagesFont) {
  // Equal minimum and maximum sizes make the sheet's size fixed.
  EXPECT_EQ(m_window->minimumSize(), m_window->maximumSize());
  EXPECT_EQ(m_window->size(), m_window->minimumSize());
  EXPECT_EQ(m_window->OkButton()->font(), PageWidget(kRefuseBox)->font());
  EXPECT_EQ(m_window->Tabs()->font(), PageWidget(kRefuseBox)->font());
}

// The keyboard in the sheet: it starts on the page's first tab stop; Tab goes through the
// page, then OK, Cancel, Apply (while enabled) and the tabs, and back into the page; Ctrl+Tab
// changes pages.
TEST_F(DesktopSheet, TabGoesThroughThePageThenTheSheetsOwnControls) {
  // focused reads Qt's focus, while GetFocus reads the layer's focus; the two must agree.
  const auto focused = [] { return QApplication::focusWidget(); };
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kRefuseBox);
  EXPECT_EQ(focused(), PageWidget(kRefuseBox));
  std::vector<QWidget*> visited;
  // Starting on the refuse box, five Tab presses visit the edit, OK, Cancel and the tab bar, then
  // come back to the refuse box. Apply is skipped because it is disabled.
  for (int step = 0; step < 5; ++step) {
    QTest::keyClick(focused(), Qt::Key_Tab);
    visited.push_back(focused());
  }
  EXPECT_EQ(visited, (std::vector<QWidget*>{PageWidget(kPageEdit), m_window->OkButton(), m_window->CancelButton(),
                                            m_window->Tabs(), PageWidget(kRefuseBox)}))
      << "Apply is disabled until a page changes";
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), kRefuseBox);
  // Shift+Tab from the refuse box goes back to the tab bar.
  QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), m_window->Tabs());

  // Ctrl+Tab moves to the next page. From the last page it wraps to the first and focuses that
  // page's first tab stop.
  QTest::keyClick(PageWidget(kRefuseBox), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(m_sheet->ActivePage(), 1);
  EXPECT_EQ(m_window->Tabs()->currentIndex(), 1);
  QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(m_sheet->ActivePage(), 0) << "wrapping";
  EXPECT_EQ(focused(), PageWidget(kRefuseBox));
}

TEST_F(DesktopSheet, EscapeAndTheCloseBoxCancel) {
  auto* edit = qobject_cast<QLineEdit*>(PageWidget(kPageEdit));
  edit->setFocus();
  // Escape in a page control cancels the sheet: one cancel, and finished records false.
  QTest::keyClick(edit, Qt::Key_Escape);
  t::Settle();
  EXPECT_EQ(m_sheet->cancels, 1);
  EXPECT_EQ(finished, std::vector<bool>{false});
  // Once the sheet has finished, closing the window must not call Cancel a second time.
  m_window->close();
  EXPECT_EQ(m_sheet->cancels, 1) << "a finished sheet is not cancelled again";
}

TEST_F(DesktopSheet, ReturnOnAPageIsTheSheetsOk) {
  auto* edit = qobject_cast<QLineEdit*>(PageWidget(kPageEdit));
  edit->setFocus();
  // Return in the page's edit acts as the sheet's OK: one store, and finished records true.
  QTest::keyClick(edit, Qt::Key_Return);
  t::Settle();
  EXPECT_EQ(m_sheet->stores, 1);
  EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(DesktopSheet, HelpKeyOnTheSheetsButtonsAsksTheActivePage) {
  m_window->ApplyButton()->setFocus();
  // F1 on the Apply button is sent to the active page as a help request. The page leaves it
  // unanswered, so it reaches the frame and the sink records it.
  QTest::keyClick(m_window->ApplyButton(), Qt::Key_F1);
  EXPECT_EQ(m_sink.helpFrom.size(), 1u) << "the page's unanswered help request reached the frame";
}

TEST_F(DesktopSheet, RendersAPictureWithoutADisplay) {
  const QString folder = QStringLiteral(TESSALY_BINARY_DIR "/tests/desktop-pictures");
  QDir().mkpath(folder);
  const QString path = folder + "/test-sheet.png";
  ASSERT_TRUE(tessaly::desktop::SavePicture(m_window.get(), path));
  const QImage picture(path);
  // The saved image is measured in device pixels, so its size is the widget size times the device
  // pixel ratio.
  EXPECT_EQ(picture.size(), m_window->size() * m_window->devicePixelRatio());
  // Something is drawn: the page's check box is not the background's colour throughout.
  const QRect box =
      PageWidget(kRefuseBox)
          ->geometry()
          .translated(PageWidget(kRefuseBox)->mapTo(m_window.get(), QPoint()) - PageWidget(kRefuseBox)->pos());
  // Colours are sampled along the middle row of the box. More than two distinct colours means the
  // check box was drawn, not just the background.
  QSet<QRgb> colours;
  for (int x = box.left(); x < box.right(); ++x) colours.insert(picture.pixel(x, box.center().y()));
  EXPECT_GT(colours.size(), 2);
}

}  // namespace
