// Multi-line edit boxes: lines end in CR LF in the layer and in LF on the desktop. Return
// makes a new line only where the window asks for it (ES_WANTRETURN). A read-only one shows
// text that it cannot change and the person cannot scroll by typing: it scrolls, with a scroll
// bar when the text is longer than the box, and its whole text is its tooltip.

#include <QPlainTextEdit>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "host/desktop/layer_dispatch.h"
#include "platform/crt/text.h"
#include "platform/win32/messages.h"
#include "platform/window/input.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

constexpr DWORD kWantReturn = 0x1000;

class MultiLineEdit final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD style, std::string_view) const override {
    return platform::crt::EqualsIgnoringCase(className, platform::window::kEditClass) && (style & ES_MULTILINE);
  }
  QWidget* Make(DWORD style, QWidget* parent) const override {
    auto* edit = new QPlainTextEdit(parent);
    edit->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->viewport()->setAutoFillBackground(false);
    edit->setBackgroundVisible(false);
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    edit->document()->setDocumentMargin(1);
    return edit;
  }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    auto* edit = static_cast<QPlainTextEdit*>(widget);
    if (change == Change::Text) {
      const QString lines = TextOf(shot).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (edit->toPlainText() != lines) edit->setPlainText(lines);
    }
    if (change == Change::ReadOnly) edit->setReadOnly(shot.readOnly.value_or(false));
    if (change == Change::Text || change == Change::ReadOnly) {
      const bool readOnly = shot.readOnly.value_or(false);
      edit->setToolTip(readOnly ? edit->toPlainText() : QString());
      if (readOnly) edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    WidgetAdapter::Apply(widget, shot, change);
  }
  void Wire(HWND window, QWidget* widget, LayerDispatch& dispatch, QObject* context) const override {
    auto* edit = static_cast<QPlainTextEdit*>(widget);
    QObject::connect(edit, &QPlainTextEdit::textChanged, context, [&dispatch, window, edit] {
      if (edit->isReadOnly()) return;
      const QString text = edit->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
      dispatch.Deliver(window, [window, typed = Utf8(text)] { platform::window::input::Type(window, typed); });
    });
  }
  KeyUse OnDialogKey(int virtualKey, DWORD style, const QWidget*, const QObject*) const override {
    return virtualKey == VK_RETURN && (style & kWantReturn) ? KeyUse::Widget : KeyUse::Dialog;
  }
};

}  // namespace

const WidgetAdapter& MultiLineEditAdapter() { return OneOf<MultiLineEdit>(); }

}  // namespace tessaly::desktop
