// Every window of the layer as a widget: of its kind, at its template place, with its text,
// state, font and icon, and following each change the layer makes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "host/desktop/check_list_widget.h"
#include "host/desktop/font_choice.h"
#include "host/desktop/widget_sync.h"
#include "platform/gdi/gdi.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/classes/check_list.h"
#include "platform/window/dialog_manager.h"
#include "platform/window/snapshot.h"
#include "platform/window/window.h"
#include "tests/host/desktop_test_support.h"
#include "tests/support/case_name.h"

namespace {

using tessaly::test::DesktopTest;
namespace t = tessaly::test;

class DesktopMirror : public DesktopTest {};

// Each control's widget is of its kind and lies where the template puts it (dialog units
// through the template font's base units).
TEST_F(DesktopMirror, MakesAWidgetOfItsKindAtItsTemplatePlace) {
  // Open brings up the dialog of the mirror template, after which each control id in that template
  // is expected to have a widget.
  Open();
  const platform::DialogTemplate* dialog = platform::FindDialog(t::kMirrorTemplate);
  ASSERT_NE(dialog, nullptr);
  QWidget* top = Session().WidgetOf(Dialog());
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->isWindow());
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->windowTitle(), "Mirror Test");
  // The whole dialog goes through the same dialog-unit conversion as each control, starting from
  // 0,0, so the returned right and bottom are its pixel width and height.
  const RECT whole = platform::window::DialogUnitsToPixels(*dialog, 0, 0, dialog->cx, dialog->cy);
  EXPECT_EQ(top->size(), QSize(whole.right, whole.bottom));

  for (const platform::DialogControl& control : dialog->controls) {
    // SCOPED_TRACE adds the control id to any failure inside this loop, so a wrong place or size
    // names the control it belongs to.
    SCOPED_TRACE(control.id);
    QWidget* widget = Widget(control.id);
    ASSERT_NE(widget, nullptr);
    // Every control's widget must be a direct child of the top widget, even the ones that lie
    // within the group box's area.
    EXPECT_EQ(widget->parentWidget(), top);
    const RECT place = platform::window::DialogUnitsToPixels(*dialog, control.x, control.y, control.cx, control.cy);
    EXPECT_EQ(widget->x(), place.left);
    EXPECT_EQ(widget->y(), place.top);
    EXPECT_EQ(widget->width(), place.right - place.left);
    // The combo box's template height is expected to be larger than its closed widget, so it only
    // has to be shorter; every other control must match the converted height exactly.
    if (control.id == t::kCombo)
      EXPECT_LT(widget->height(), place.bottom - place.top) << "a closed combo box is one line high";
    else
      EXPECT_EQ(widget->height(), place.bottom - place.top);
  }
  EXPECT_NE(WidgetAs<QLineEdit>(t::kNameEdit), nullptr);
  EXPECT_NE(WidgetAs<QCheckBox>(t::kCacheBox), nullptr);
  EXPECT_TRUE(WidgetAs<QCheckBox>(t::kThreeState)->isTristate());
  EXPECT_FALSE(WidgetAs<QCheckBox>(t::kCacheBox)->isTristate());
  // Qt must not clear sibling radio buttons by itself, because the layer decides which radio is
  // checked and Qt doing the same would work against it.
  EXPECT_FALSE(WidgetAs<QRadioButton>(t::kRadioA)->autoExclusive()) << "the layer keeps the radio group";
  EXPECT_EQ(WidgetAs<QGroupBox>(t::kGroup)->title(), "Choices");
  EXPECT_NE(WidgetAs<QComboBox>(t::kCombo), nullptr);
  EXPECT_TRUE(WidgetAs<QPlainTextEdit>(t::kAgentText)->isReadOnly());
  EXPECT_NE(WidgetAs<QPushButton>(t::kOpenButton), nullptr);
  // The check list is the project's own widget class, so it is tested with dynamic_cast instead of
  // WidgetAs.
  EXPECT_NE(dynamic_cast<tessaly::desktop::CheckListWidget*>(Widget(t::kList)), nullptr);
  EXPECT_NE(WidgetAs<QFrame>(t::kLine), nullptr);
  EXPECT_FALSE(Widget(t::kOffBox)->isEnabled());
  // The group box lets mouse events pass to the widgets behind it, so the controls inside its
  // frame still get clicks, while an ordinary check box keeps its own.
  EXPECT_TRUE(Widget(t::kGroup)->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_FALSE(Widget(t::kCacheBox)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(DesktopMirror, ShowsTextsItemsAndMnemonicsAsTheWindowsHoldThem) {
  Open();
  EXPECT_EQ(WidgetAs<QLineEdit>(t::kNameEdit)->text(), "first");
  EXPECT_EQ(WidgetAs<QPlainTextEdit>(t::kAgentText)->toPlainText(), "Mozilla/4.0 (compatible)");
  // Buttons keep the ampersand in their text, so Qt draws and handles the mnemonic on the button
  // itself.
  EXPECT_EQ(WidgetAs<QCheckBox>(t::kCacheBox)->text(), "Simulate &cache") << "buttons show their own mnemonic";
  auto* label = WidgetAs<QLabel>(t::kNameLabel);
  // A static label gets the edit that follows it as its buddy, so pressing the label's mnemonic
  // moves focus to that edit.
  EXPECT_EQ(label->buddy(), Widget(t::kNameEdit)) << "a label's mnemonic moves to the control after it";
  EXPECT_EQ(label->text(), "&Name");
  auto* combo = WidgetAs<QComboBox>(t::kCombo);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(1), "Linux");
  // The combo holds its three template entries but has no current entry, which Qt reports as -1.
  EXPECT_EQ(combo->currentIndex(), -1);
}

TEST(DesktopMnemonics, ALabelWithoutBuddyShowsNoMark) {
  // WithoutMnemonics drops a single ampersand, turns a doubled one into one literal ampersand, and
  // drops a lone one at the end: "Fish && &Chips" gives "Fish & Chips".
  EXPECT_EQ(tessaly::desktop::WithoutMnemonics("&Name"), "Name");
  EXPECT_EQ(tessaly::desktop::WithoutMnemonics("Fish && &Chips"), "Fish & Chips");
  EXPECT_EQ(tessaly::desktop::WithoutMnemonics("trailing&"), "trailing");
}

// What the layer changes reaches the widget, whatever changed it.
struct ChangeCase {
  // Name of the case, passed with the suite to CaseName.
  const char* name;
  // Acts on the layer only, through window calls and messages, and never touches a widget
  // directly.
  std::function<void(HWND dialog)> change;
  // Reads the mirrored widgets back afterwards. It gets the fixture for Widget and WidgetAs, and
  // the dialog's top widget.
  std::function<void(const DesktopTest& test, QWidget* top)> check;
};

class DesktopMirrorChange : public DesktopTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(DesktopMirrorChange, ReachesTheWidget) {
  const HWND dialog = Open();
  // t::Settle runs after the change and before the check, so the check also sees mirror updates
  // that arrive after the layer call has returned.
  GetParam().change(dialog);
  t::Settle();
  GetParam().check(*this, Session().WidgetOf(dialog));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DesktopMirrorChange,
    ::testing::Values(
        ChangeCase{"Text", [](HWND d) { SetDlgItemTextA(d, t::kNameEdit, "\xE9t\xE9"); },
                   [](const DesktopTest& test, QWidget*) {
                     // The narrow bytes are the code page's form of the text the check spells in
                     // UTF-8, so the widget must hold the converted Unicode text.
                     EXPECT_EQ(test.WidgetAs<QLineEdit>(t::kNameEdit)->text(), QString::fromUtf8("été"))
                         << "narrow text of the code page arrives as Unicode";
                   }},
        ChangeCase{"Caption", [](HWND d) { SetWindowTextA(d, "Renamed"); },
                   [](const DesktopTest&, QWidget* top) { EXPECT_EQ(top->windowTitle(), "Renamed"); }},
        ChangeCase{"Enabled", [](HWND d) { EnableWindow(GetDlgItem(d, t::kCacheBox), FALSE); },
                   [](const DesktopTest& test, QWidget*) { EXPECT_FALSE(test.Widget(t::kCacheBox)->isEnabled()); }},
        ChangeCase{"Hidden", [](HWND d) { ShowWindow(GetDlgItem(d, t::kWarnButton), SW_HIDE); },
                   [](const DesktopTest& test, QWidget*) { EXPECT_FALSE(test.Widget(t::kWarnButton)->isVisible()); }},
        ChangeCase{"Check", [](HWND d) { CheckDlgButton(d, t::kCacheBox, BST_CHECKED); },
                   [](const DesktopTest& test, QWidget*) {
                     EXPECT_EQ(test.WidgetAs<QCheckBox>(t::kCacheBox)->checkState(), Qt::Checked);
                   }},
        ChangeCase{"Indeterminate", [](HWND d) { CheckDlgButton(d, t::kThreeState, BST_INDETERMINATE); },
                   [](const DesktopTest& test, QWidget*) {
                     // BST_INDETERMINATE on a three-state box shows in Qt as PartiallyChecked.
                     EXPECT_EQ(test.WidgetAs<QCheckBox>(t::kThreeState)->checkState(), Qt::PartiallyChecked);
                   }},
        ChangeCase{"Radio", [](HWND d) { CheckDlgButton(d, t::kRadioB, BST_CHECKED); },
                   [](const DesktopTest& test, QWidget*) {
                     EXPECT_TRUE(test.WidgetAs<QRadioButton>(t::kRadioB)->isChecked());
                   }},
        ChangeCase{"ComboEntriesAndSelection",
                   [](HWND d) {
                     // Clearing first removes the three template entries. A count of 2 then shows
                     // the old entries left the widget, and index 1 selects the second string
                     // added.
                     SendDlgItemMessageA(d, t::kCombo, CB_RESETCONTENT, 0, 0);
                     SendDlgItemMessageA(d, t::kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Solaris"));
                     SendDlgItemMessageA(d, t::kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("AIX"));
                     SendDlgItemMessageA(d, t::kCombo, CB_SETCURSEL, 1, 0);
                   },
                   [](const DesktopTest& test, QWidget*) {
                     auto* combo = test.WidgetAs<QComboBox>(t::kCombo);
                     ASSERT_EQ(combo->count(), 2);
                     EXPECT_EQ(combo->currentText(), "AIX");
                   }},
        ChangeCase{"ReadOnly", [](HWND d) { SendDlgItemMessageA(d, t::kNameEdit, EM_SETREADONLY, TRUE, 0); },
                   [](const DesktopTest& test, QWidget*) {
                     EXPECT_TRUE(test.WidgetAs<QLineEdit>(t::kNameEdit)->isReadOnly());
                   }},
        ChangeCase{"Moved", [](HWND d) { MoveWindow(GetDlgItem(d, t::kOpenButton), 7, 9, 33, 21, TRUE); },
                   [](const DesktopTest& test, QWidget*) {
                     // MoveWindow takes pixels, so the widget's geometry must equal the arguments
                     // with no dialog-unit conversion.
                     EXPECT_EQ(test.Widget(t::kOpenButton)->geometry(), QRect(7, 9, 33, 21));
                   }},
        ChangeCase{"Font",
                   [](HWND d) {
                     // The handle is static so it is made once and stays valid after the message,
                     // because the button keeps using it. The height of -16 asks for a 16-pixel
                     // character height, and weight 700 asks for bold.
                     static const HFONT bold = CreateFontA(-16, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
                     SendDlgItemMessageA(d, t::kWarnButton, WM_SETFONT, reinterpret_cast<WPARAM>(bold), TRUE);
                   },
                   [](const DesktopTest& test, QWidget*) {
                     const QFont font = test.Widget(t::kWarnButton)->font();
                     EXPECT_EQ(font.weight(), QFont::Bold);
                     // The pixel size may come out smaller than the requested 16, but it must stay
                     // above 11.
                     EXPECT_LE(font.pixelSize(), 16);
                     EXPECT_GT(font.pixelSize(), 11);
                   }},
        ChangeCase{"CheckListItemsCaptionAndEnabled",
                   [](HWND d) {
                     const HWND list = GetDlgItem(d, t::kList);
                     // The last argument is each item's check value. The check below expects 16 to
                     // show as checked, 0 as unchecked and 7 as partially checked.
                     platform::window::CheckListAppend(list, u"text/xml", 16);
                     platform::window::CheckListAppend(list, u"text/plain", 0);
                     platform::window::CheckListAppend(list, u"odd", 7);
                     // The caption is set through the check list's dispatch interface, as a
                     // property put with one string argument.
                     platform::ole::DispatchCall caption{platform::window::kDispCaption, DISPATCH_PROPERTYPUT, {}};
                     caption.args.push_back({VT_BSTR, 0, u"Content Types"});
                     platform::ole::Invoke(list, caption);
                     EnableWindow(list, FALSE);
                   },
                   [](const DesktopTest& test, QWidget*) {
                     QWidget* list = test.Widget(t::kList);
                     EXPECT_FALSE(list->isEnabled());
                     // The check list widget keeps its items in a child QListWidget and its
                     // caption in a child QLabel.
                     auto* items = list->findChild<QListWidget*>();
                     ASSERT_EQ(items->count(), 3);
                     EXPECT_EQ(items->item(0)->text(), "text/xml");
                     EXPECT_EQ(items->item(0)->checkState(), Qt::Checked);
                     EXPECT_EQ(items->item(1)->checkState(), Qt::Unchecked);
                     EXPECT_EQ(items->item(2)->checkState(), Qt::PartiallyChecked);
                     bool captionShown = false;
                     // The list may have more than one label, so at least one of them must show
                     // the caption without being hidden.
                     for (QLabel* label : list->findChildren<QLabel*>())
                       captionShown |= label->text() == "Content Types" && !label->isHidden();
                     EXPECT_TRUE(captionShown);
                   }},
        ChangeCase{"StyleTurnsAPushButtonIntoACheckBox",
                   [](HWND d) {
                     // A new button style of a different kind has to make the mirror replace the
                     // push button's widget with a QCheckBox for the same id, keeping its text and
                     // visibility.
                     SetWindowLongA(GetDlgItem(d, t::kOpenButton), GWL_STYLE,
                                    static_cast<LONG>(WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX));
                   },
                   [](const DesktopTest& test, QWidget*) {
                     auto* box = test.WidgetAs<QCheckBox>(t::kOpenButton);
                     ASSERT_NE(box, nullptr);
                     EXPECT_EQ(box->text(), "&Open...");
                     EXPECT_TRUE(box->isVisible());
                   }},
        ChangeCase{"StyleMakesACheckBoxThreeState",
                   [](HWND d) {
                     // The style is made three-state before the box is set indeterminate. The
                     // check expects both the tristate flag and the partial state.
                     SendDlgItemMessageA(d, t::kCacheBox, BM_SETSTYLE, BS_AUTO3STATE, TRUE);
                     CheckDlgButton(d, t::kCacheBox, BST_INDETERMINATE);
                   },
                   [](const DesktopTest& test, QWidget*) {
                     auto* box = test.WidgetAs<QCheckBox>(t::kCacheBox);
                     EXPECT_TRUE(box->isTristate());
                     EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
                   }}),
    tessaly::test::CaseName{});

// A group box's frame runs through the middle of its title, as a dialog's does: the text
// placed under the title lies inside the frame, below its top edge.
TEST_F(DesktopMirror, TextUnderAGroupBoxTitleLiesInsideTheFrame) {
  Open();
  QWidget* box = Widget(t::kHintTitle);
  QWidget* text = Widget(t::kHintText);
  ASSERT_NE(box, nullptr);
  const QImage picture = box->grab().toImage();
  const int column = picture.width() / 2;  // clear of the title at the left
  // The top row at that column has to be background, since the frame line runs lower, through the
  // middle of the title.
  const QRgb background = picture.pixel(column, 0);
  // The loop moves down the column until a pixel differs from the background; that row is the
  // frame's top edge.
  int edge = 0;
  while (edge < picture.height() && picture.pixel(column, edge) == background) ++edge;
  // If no row differs before the bottom of the image, nothing was drawn in that column.
  ASSERT_LT(edge, picture.height()) << "no frame drawn";
  // Adding box->y() puts the edge in dialog coordinates. For example, a box at y 100 with its edge
  // at row 6 needs the hint text to start below 106.
  EXPECT_LT(box->y() + edge, text->y()) << "the frame's top edge at " << edge << " runs over the text";
}

TEST_F(DesktopMirror, StacksChildrenInTheLayersZOrder) {
  Open();
  // Qt keeps siblings bottom first; the layer lists them top first.
  QWidget* top = Session().WidgetOf(Dialog());
  // Inserting each id at the front turns Qt's bottom-first order into top-first. WindowAround maps
  // each widget back to its window, so both lists hold control ids.
  std::vector<int> stacked;
  for (QObject* child : top->children())
    if (auto* widget = qobject_cast<QWidget*>(child))
      stacked.insert(stacked.begin(), GetDlgCtrlID(Session().Mirror().WindowAround(widget)));
  std::vector<int> layer;
  // GetTopWindow followed by GW_HWNDNEXT walks the dialog's children from the top of the z-order
  // down.
  for (HWND child = GetTopWindow(Dialog()); child; child = GetWindow(child, GW_HWNDNEXT))
    layer.push_back(GetDlgCtrlID(child));
  EXPECT_EQ(stacked, layer);
}

TEST_F(DesktopMirror, DrawsIconsFromTheirPixels) {
  Open();
  auto* icon = WidgetAs<QLabel>(t::kIconStatic);
  ASSERT_NE(icon, nullptr);
  // The template's icon is 4x4. The three sampled pixels must be opaque ARGB values, and one pixel
  // must have zero alpha, so transparent pixels of the icon stay transparent.
  const QImage picture = icon->pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(4, 4));
  EXPECT_EQ(picture.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(picture.pixel(1, 2), 0xFF00FF00u);
  EXPECT_EQ(picture.pixel(2, 3), 0xFF0000FFu);
  EXPECT_EQ(qAlpha(picture.pixel(3, 1)), 0);
}

TEST_F(DesktopMirror, AWindowThatGoesTakesItsWidget) {
  Open();
  // A QPointer becomes null once its widget is deleted, so it can still be checked after the
  // window has gone.
  QPointer<QWidget> button = Widget(t::kWarnButton);
  QPointer<QWidget> top = Session().WidgetOf(Dialog());
  // Destroying one control deletes only that control's widget; the dialog's widget stays until the
  // dialog itself is destroyed.
  DestroyWindow(Control(t::kWarnButton));
  t::Settle();
  EXPECT_TRUE(button.isNull());
  EXPECT_FALSE(top.isNull());
  DestroyWindow(Dialog());
  t::Settle();
  EXPECT_TRUE(top.isNull());
}

TEST_F(DesktopMirror, MirrorsWindowsMadeBeforeTheFrontEnd) {
  // A window tree the mirror never saw being made.
  Session().Detach();
  const HWND dialog = Open();
  Session().Attach();
  EXPECT_EQ(Session().WidgetOf(dialog), nullptr);
  // Mirror builds widgets for a window that already exists, reading its present state, such as the
  // edit's text.
  Session().Mirror().Mirror(dialog);
  EXPECT_NE(Session().WidgetOf(dialog), nullptr);
  EXPECT_EQ(WidgetAs<QLineEdit>(t::kNameEdit)->text(), "first");
}

// Fonts the machine lacks are drawn in a family it has, no wider than the original.
struct FontCase {
  const char* name;
  // Only the weight field is read by name; the check compares it with 600.
  platform::window::FontSnapshot font;
  // Upper bound for the chosen pixel size.
  int largestPixels;
  double widestLetter;  // 0: not limited
};

class DesktopFontChoice : public DesktopTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(DesktopFontChoice, FitsTheOriginalsPlace) {
  const FontCase& c = GetParam();
  const QFont font = tessaly::desktop::FontFor(c.font);
  EXPECT_LE(font.pixelSize(), c.largestPixels);
  // Every case, including the one with no height at all, must come out at 6 pixels or more.
  EXPECT_GE(font.pixelSize(), 6);
  // A weight of 600 or more maps to Bold, and anything lower maps to Normal: 700 gives Bold, while
  // 400 and 0 give Normal.
  EXPECT_EQ(font.weight(), c.font.weight >= 600 ? QFont::Bold : QFont::Normal);
  if (c.widestLetter > 0) {
    const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // This is the average advance of one letter: the width of all 52 letters divided by 52.
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(letters) / letters.size(), c.widestLetter);
  }
}

// A height of -11 is an 11-pixel character height with letters at most 6.0 wide on average. The
// positive 13 and 8 scale that ratio, to about 7.09 and 4.36. The face with the non-ASCII name
// checks only the size bound of 12. An empty face with no height must still fit 11 pixels.
INSTANTIATE_TEST_SUITE_P(
    Faces, DesktopFontChoice,
    ::testing::Values(FontCase{"TemplateFont", {"MS Sans Serif", -11, 400, 0}, 11, 6.0},
                      FontCase{"CellHeight", {"MS Sans Serif", 13, 0, 0}, 13, 13 * 6.0 / 11},
                      FontCase{"BoldClassFont", {"MS Sans Serif", 8, 700, 0}, 8, 8 * 6.0 / 11},
                      FontCase{"JapaneseClassFont", {"\xEF\xBC\xAD\xEF\xBC\xB3 UI Gothic", -12, 400, 128}, 12, 0},
                      FontCase{"NoHeight", {"", 0, 0, 0}, 11, 6.0}),
    tessaly::test::CaseName{});

}  // namespace
