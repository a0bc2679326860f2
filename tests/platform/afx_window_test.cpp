// The framework's window objects: message maps chained to the base's, default processing,
// data exchange, dialogs run modally, late-bound calls on the check list, and the texts and
// message boxes of the framework.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/afx/afx_functions.h"
#include "platform/afx/borrowed_object.h"
#include "platform/afx/button.h"
#include "platform/afx/data_exchange.h"
#include "platform/afx/dialog.h"
#include "platform/afx/exception.h"
#include "platform/afx/font.h"
#include "platform/afx/property_page.h"
#include "platform/afx/property_sheet.h"
#include "platform/gdi/gdi.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/classes/check_list.h"
#include "platform/window/input.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/scoped_env.h"
#include "win32/oleaut32.h"

namespace {

using tessaly::test::WindowTest;

// Both templates use these controls: a checkbox and an edit that CTestDialog exchanges data with,
// a check list, and OK and Cancel.
constexpr platform::DialogControl kControls[] = {
    {1041, "Button", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, "&Simulate", 10, 10, 100, 10},
    {1051, "Edit", WS_VISIBLE | WS_TABSTOP, "", 10, 30, 100, 14},
    {1068, "TessalyCheckList", WS_VISIBLE | WS_TABSTOP, "", 10, 50, 100, 60},
    {IDOK, "Button", WS_VISIBLE | WS_TABSTOP, "OK", 150, 10, 50, 14},
    {IDCANCEL, "Button", WS_VISIBLE | WS_TABSTOP, "Cancel", 150, 30, 50, 14},
};
// 8801 is a captioned popup for the modal tests. 8802 has WS_CHILD, so a property page built from
// it becomes a child of its sheet.
constexpr platform::DialogTemplate kDialogs[] = {
    {8801, WS_POPUP | WS_CAPTION, "Test dialog", "MS Sans Serif", 8, ANSI_CHARSET, 220, 120, kControls},
    {8802, WS_CHILD, "Test page", "MS Sans Serif", 8, ANSI_CHARSET, 220, 120, kControls},
};
// String 11 holds %1 twice, and both must be replaced. String 13 feeds the message box and
// LoadString tests. Id 4711 is absent from this table, and those tests use it as the missing
// string.
constexpr platform::StringResource kStrings[] = {{11, "Cannot open file '%1' (%1)"}, {13, "Refused"}};
const platform::ResourceModule kModule{"afx-test", kStrings, kDialogs};

// A dialog that reads as its table of handlers.
class CTestDialog : public CDialog {
 public:
  CTestDialog() : CDialog(8801) {}
  int m_nSimulate = 0;
  CString m_strAgent;
  std::vector<std::string> m_calls;
  bool m_bRefuseOk = false;

  // The map's first field links to CDialog's map, so a message not listed here falls through to
  // the base's handlers.
  static const MessageMap* GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        afx::Command<&CTestDialog::OnSimulate>(1041),
        afx::Timer<&CTestDialog::OnTimer>(),
        afx::Message<&CTestDialog::OnPrivate>(WM_USER + 5),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
  }
  // Overriding this is what makes dispatch see this class's table.
  const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  // Runs in both directions: when the dialog starts it puts m_nSimulate and m_strAgent into the
  // controls, and on OK it reads them back. That is why the click and the typed text show up in
  // the fields after DoModal.
  void DoDataExchange(CDataExchange* exchange) override {
    DDX_Check(exchange, 1041, m_nSimulate);
    DDX_Text(exchange, 1051, m_strAgent);
  }
  BOOL OnInitDialog() override {
    m_calls.push_back("init");
    return CDialog::OnInitDialog();
  }
  void OnOK() override {
    m_calls.push_back("ok");
    // With m_bRefuseOk set the base OnOK is skipped, so the dialog stays open.
    if (!m_bRefuseOk) CDialog::OnOK();
  }
  void OnSimulate() { m_calls.push_back("simulate"); }
  void OnTimer(UINT_PTR id) {
    m_calls.push_back("timer " + std::to_string(id));
    // The timer is killed in its own handler, so a single "timer 4" entry is recorded however far
    // the clock runs.
    KillTimer(id);
    CWnd::OnTimer(id);
  }
  // Returns twice wParam, so the test can see that this entry answered: 21 gives 42.
  LRESULT OnPrivate(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam * 2); }
};

// The window tests with the test templates in the resource chain.
class WithTemplates : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    platform::JoinResourceChain(kModule);
  }
  void TearDown() override {
    platform::LeaveResourceChain(kModule);
    WindowTest::TearDown();
  }
};

class Framework : public WithTemplates {
 protected:
  tessaly::test::RecordingFrontEnd m_script;
};

TEST_F(Framework, ModalDialogRunsItsTableAndEndsWithOk) {
  CTestDialog dialog;
  dialog.m_nSimulate = 1;
  dialog.m_strAgent = "Mozilla/4.0";
  // Each Then runs at one wait of the modal loop. The first step drives the handlers, and the
  // second presses OK so that data is saved.
  m_script.Then([&] {
    EXPECT_EQ(platform::window::input::Click(dialog.GetDlgItem(1041)->m_hWnd), platform::window::input::Outcome::Done);
    dialog.SetTimer(4, 10, nullptr);
    // Advancing the virtual clock by the full 10 ms period fires timer 4 inside this step.
    platform::window::AdvanceClock(10);
    EXPECT_EQ(dialog.SendMessage(WM_USER + 5, 21), 42);
    platform::window::input::Type(dialog.GetDlgItem(1051)->m_hWnd, "custom");
  });
  m_script.Then([&] { platform::window::input::Click(dialog.GetDlgItem(IDOK)->m_hWnd); });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_calls, (std::vector<std::string>{"init", "simulate", "timer 4", "ok"}));
  EXPECT_EQ(dialog.m_nSimulate, 0) << "loaded checked, clicked off, saved by OK";
  EXPECT_EQ(dialog.m_strAgent, "custom");
  EXPECT_EQ(dialog.m_hWnd, nullptr) << "detached when its window went";
}

TEST_F(Framework, AnOkThatRefusesKeepsTheDialogOpen) {
  CTestDialog dialog;
  dialog.m_bRefuseOk = true;
  m_script.Then([&] { platform::window::input::Click(dialog.GetDlgItem(IDOK)->m_hWnd); });
  m_script.Then([&] {
    EXPECT_TRUE(IsWindow(dialog.m_hWnd));
    // Escape ends the dialog with IDCANCEL, which DoModal returns despite the refused OK.
    platform::window::input::Key(dialog.m_hWnd, VK_ESCAPE, {});
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(Framework, NestedModalDialogIsOwnedByTheOneBelow) {
  CTestDialog outer;
  CTestDialog inner;
  HWND innerOwner = nullptr;
  m_script.Then([&] {
    // This step is queued from inside the outer step, so it runs at the first wait of the inner
    // dialog's own loop, not the outer one's.
    m_script.Then([&] {
      innerOwner = GetWindow(inner.m_hWnd, GW_OWNER);
      EXPECT_EQ(platform::window::ActiveModalDialog(), inner.m_hWnd);
      inner.EndDialog(IDOK);
    });
    EXPECT_EQ(inner.DoModal(), IDOK);
    outer.EndDialog(7);
  });
  EXPECT_EQ(outer.DoModal(), 7);
  EXPECT_NE(innerOwner, nullptr);
  EXPECT_FALSE(IsWindow(innerOwner)) << "the outer dialog, gone now";
}

TEST_F(Framework, DialogWithoutTemplateCannotRun) {
  CDialog missing(4242);
  // 4242 names no template in the chain, so DoModal returns -1.
  EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(Framework, PropertyPageIsAChildOfTheSheetAndItsKillActiveExchangesData) {
  const HWND sheet = Top(WS_POPUP | WS_VISIBLE);
  CPropertyPage page(8802, 0);
  ASSERT_TRUE(page.CreatePage(CWnd::FromHandle(sheet)));
  EXPECT_EQ(GetParent(page.m_hWnd), sheet);
  EXPECT_TRUE(GetWindowLongA(page.m_hWnd, GWL_STYLE) & WS_CHILD);
  // On a page with no data members bound, leaving reports success.
  EXPECT_TRUE(page.OnKillActive());
  EXPECT_EQ(page.GetPageCaption(), "Test page");
  EXPECT_FALSE(page.CreatePage(CWnd::FromHandle(sheet))) << "one window per page";
}

TEST_F(Framework, TemporaryObjectsServeWindowsNobodyTookOver) {
  const HWND top = Top();
  const HWND button = Child(top, "Button", 3, WS_VISIBLE | BS_AUTOCHECKBOX);
  CWnd* object = CWnd::FromHandle(button);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(CWnd::FromHandle(button), object);
  // FromHandle makes a temporary object for a window nobody owns and returns the same one on
  // repeat calls. FromHandlePermanent does not count temporaries.
  EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
  CButton owned;
  ASSERT_TRUE(owned.SubclassWindow(button));
  EXPECT_EQ(CWnd::FromHandle(button), &owned);
  owned.SetCheck(1);
  EXPECT_EQ(owned.GetCheck(), 1) << "the class procedure still does the work";
  EXPECT_FALSE(CButton().SubclassWindow(button)) << "one owner per window";
}

TEST_F(Framework, BorrowedGraphicsObjectsAreOnePerHandleAndGoWithTheirObject) {
  const int before = afx::BorrowedObjectCount();
  const HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  CFont* borrowed = CFont::FromHandle(font);
  EXPECT_EQ(CFont::FromHandle(font), borrowed);
  EXPECT_EQ(static_cast<HFONT>(*borrowed), font);
  EXPECT_NE(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(font)), borrowed) << "a plain object of its own";
  // Two objects were added: the CFont and a separate plain CGdiObject for the same handle.
  EXPECT_EQ(afx::BorrowedObjectCount(), before + 2);
  // Deleting the handle drops both borrowed objects, bringing the count back to where it started.
  EXPECT_TRUE(DeleteObject(reinterpret_cast<HGDIOBJ>(font)));
  EXPECT_EQ(afx::BorrowedObjectCount(), before);
}

TEST_F(Framework, DataExchangeControlAttachesOnceAndLeavesAMissingControlAlone) {
  CTestDialog dialog;
  CButton box, missing;
  m_script.Then([&] {
    // FALSE selects the loading direction, as when a dialog starts, so DDX_Control attaches
    // objects without saving anything.
    CDataExchange exchange(&dialog, FALSE);
    DDX_Control(&exchange, 1041, box);
    DDX_Control(&exchange, 9999, missing);
    EXPECT_EQ(box.m_hWnd, GetDlgItem(dialog.m_hWnd, 1041));
    // The absent id leaves the object unattached without raising a failure.
    EXPECT_EQ(missing.m_hWnd, nullptr);
    dialog.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(box.m_hWnd, nullptr) << "the control went with the dialog";
}

// Late-bound calls on the check list, as the content-type list makes them.
constexpr BYTE kAddItem[] = {0x0E, 0x03, 0x03, 0};
constexpr BYTE kGetCount[] = {0x43, 0};
constexpr BYTE kGetItem[] = {0x03, 0x48, 0x43, 0};
constexpr BYTE kOneInt[] = {0x03, 0};
constexpr BYTE kOneText[] = {0x0E, 0};
constexpr BYTE kNone[] = {0};

TEST_F(Framework, CheckListAnswersItsDispatchCallsWithResultsByReference) {
  const HWND top = Top();
  CWnd* list = CWnd::FromHandle(Child(top, "TessalyCheckList", 1068, WS_VISIBLE));
  list->InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, kNone);
  list->InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, kAddItem, "text/xml", LONG{0}, LONG{16});
  list->InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, kAddItem, "caf\xe9", LONG{0}, LONG{0});
  list->InvokeHelper(4, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kOneText, "Content Types");
  list->InvokeHelper(5, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kOneInt, LONG{32});
  // The out values start at -1, so the test shows the calls actually wrote through the pointers.
  LONG count = -1;
  list->InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, kGetCount, &count);
  EXPECT_EQ(count, 2);
  BSTR text = nullptr;
  LONG state = -1;
  // Index 1 returns the second item added, so item indexes start at 0.
  list->InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, nullptr, kGetItem, LONG{1}, &text, &state);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text, SysStringLen(text)), u"caf\u00e9") << "narrow text crosses in the ANSI code page";
  EXPECT_EQ(state, 0);
  // The returned BSTR belongs to the caller, which frees it.
  SysFreeString(text);
  EXPECT_EQ(platform::window::CheckListCaption(list->m_hWnd), u"Content Types");
  EXPECT_EQ(platform::window::CheckListOption(list->m_hWnd), 32);
  // Putting 0 to DISPID_ENABLED disables the list's window.
  list->InvokeHelper(DISPID_ENABLED, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kOneInt, LONG{0});
  EXPECT_FALSE(IsWindowEnabled(list->m_hWnd));
}

TEST_F(Framework, FailingDispatchCallsThrow) {
  const HWND top = Top();
  CWnd* list = CWnd::FromHandle(Child(top, "TessalyCheckList", 1068, WS_VISIBLE));
  CWnd* button = CWnd::FromHandle(Child(top, "Button", 1, WS_VISIBLE));
  BSTR text = nullptr;
  LONG state = 0;
  // On an empty list index 0 has no item. The throw leaves the text out-parameter at null.
  EXPECT_THROW(list->InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, nullptr, kGetItem, LONG{0}, &text, &state),
               COleDispatchException)
      << "no item 0";
  EXPECT_EQ(text, nullptr);
  // An unknown dispid, method 1 called with one argument instead of three, and a dispatch call on
  // a plain button all throw.
  EXPECT_THROW(list->InvokeHelper(99, DISPATCH_METHOD, VT_EMPTY, nullptr, kNone), COleDispatchException);
  EXPECT_THROW(list->InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, kOneInt, LONG{1}), COleDispatchException);
  EXPECT_THROW(button->InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, kNone), COleDispatchException);
}

// Shows every message box as "text|type|help" and answers OK.
class Presenter final : public tessaly::test::RecordingFrontEnd {
 public:
  Presenter() { messageBoxAnswer = IDOK; }
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const MessageBox& box : messageBoxes)
      shown.push_back(box.text + "|" + std::to_string(box.type) + "|" + std::to_string(box.helpId));
    return shown;
  }
};

TEST_F(Framework, HandlerExceptionsAreShownAndEndOnlyThatMessage) {
  Presenter presenter;
  // Its map links to CTestDialog's, so its own entry for 1041 is found first and takes the place
  // of OnSimulate.
  struct CThrowing : CTestDialog {
    static const MessageMap* GetThisMessageMap() {
      static constexpr MessageEntry kEntries[] = {afx::Command<&CThrowing::OnBoom>(1041)};
      static constexpr MessageMap kMap{&CTestDialog::GetThisMessageMap, kEntries};
      return &kMap;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    // The framework catches this, shows one message box naming the call and its code, and the
    // dialog goes on to the next step.
    void OnBoom() { throw COleDispatchException(DISP_E_BADINDEX, 3); }
  } dialog;
  m_script.Then([&] { platform::window::input::Click(dialog.GetDlgItem(1041)->m_hWnd); });
  m_script.Then([&] { dialog.EndDialog(IDOK); });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(presenter.Shown().size(), 1u);
  EXPECT_NE(presenter.Shown()[0].find("Dispatch call 3 failed (0x8002000B)"), std::string::npos)
      << presenter.Shown()[0];
}

TEST_F(Framework, MessageBoxesGoThroughThePresenterWithTheirHelpContext) {
  Presenter presenter;
  EXPECT_EQ(AfxMessageBox("Plain", MB_OK, 14), IDOK);
  // With no type or help id given, the string id 13 becomes the help context, as the expected
  // "Refused|0|13" shows.
  AfxMessageBox(13);
  AfxMessageBox(13, MB_OKCANCEL, 0);
  EXPECT_EQ(presenter.Shown(), (std::vector<std::string>{"Plain|0|14", "Refused|0|13", "Refused|1|0"}));
  presenter.Detach();
  EXPECT_EQ(AfxMessageBox("again", MB_YESNO), IDYES) << "without a front end the first button answers";
}

TEST_F(Framework, FormatString1ReplacesEveryPlaceholder) {
  CString text;
  AfxFormatString1(text, 11, "a.ini");
  EXPECT_EQ(text, "Cannot open file 'a.ini' (a.ini)");
  // A missing string empties the output, unlike LoadString in the next test, which keeps the old
  // text.
  AfxFormatString1(text, 4711, "a.ini");
  EXPECT_TRUE(text.IsEmpty());
}

TEST_F(Framework, LoadStringKeepsTheTextWhenTheStringIsMissing) {
  CString text = "before";
  EXPECT_FALSE(text.LoadString(4711));
  EXPECT_EQ(text, "before");
  EXPECT_TRUE(text.LoadString(13));
  EXPECT_EQ(text, "Refused");
}

}  // namespace

namespace {

// Uses the same templates under a separate suite name for the property sheet tests.
class Sheet : public WithTemplates {};

// Counts how often the sheet asks to leave this page and how often it shows it. m_bMayLeave is the
// answer given to each leave request.
class CGuardedPage : public CPropertyPage {
 public:
  CGuardedPage() : CPropertyPage(8802, 0) {}
  BOOL OnKillActive() override {
    ++m_nAsked;
    return m_bMayLeave;
  }
  BOOL OnSetActive() override {
    ++m_nShown;
    return TRUE;
  }
  int m_nAsked = 0;
  int m_nShown = 0;
  BOOL m_bMayLeave = TRUE;
};

TEST_F(Sheet, MakesPagesWhenFirstShownAndAsksBeforeLeavingOne) {
  const HWND frame = Top(WS_OVERLAPPED | WS_VISIBLE);
  CGuardedPage first, second;
  CPropertySheet sheet("Run-time settings");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  ASSERT_TRUE(sheet.Create(CWnd::FromHandle(frame)));
  EXPECT_NE(first.m_hWnd, nullptr);
  EXPECT_EQ(second.m_hWnd, nullptr) << "made when first shown";
  EXPECT_EQ(GetParent(first.m_hWnd), sheet.m_hWnd);
  EXPECT_EQ(first.m_nShown, 1);

  // Refusing to leave blocks the switch, and the second page is still not created.
  first.m_bMayLeave = FALSE;
  EXPECT_FALSE(sheet.SetActivePage(1));
  EXPECT_EQ(sheet.GetActivePage(), &first);
  EXPECT_EQ(second.m_hWnd, nullptr);

  first.m_bMayLeave = TRUE;
  EXPECT_TRUE(sheet.SetActivePage(1));
  EXPECT_EQ(sheet.GetActivePage(), &second);
  EXPECT_FALSE(IsWindowVisible(first.m_hWnd));
  EXPECT_TRUE(IsWindowVisible(second.m_hWnd));
  // The sheet asked twice: once for the refused switch and once for the accepted one.
  EXPECT_EQ(first.m_nAsked, 2);
  // Index 5 is past the two pages, so the switch fails.
  EXPECT_FALSE(sheet.SetActivePage(5));
  sheet.DestroyWindow();
  EXPECT_EQ(first.m_hWnd, nullptr) << "the pages' windows go with the sheet's";
}

}  // namespace
