// Single-line edit boxes: the person's typing replaces the window's text.

#include <QLineEdit>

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

class LineEdit final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD style, std::string_view) const override {
    // Only edit windows without ES_MULTILINE; the multi-line ones go to their own adapter.
    return platform::crt::EqualsIgnoringCase(className, platform::window::kEditClass) && !(style & ES_MULTILINE);
  }
  QWidget* Make(DWORD style, QWidget* parent) const override {
    auto* edit = new QLineEdit(parent);
    // A frame only when the window has WS_BORDER.
    edit->setFrame((style & WS_BORDER) != 0);
    return edit;
  }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    auto* edit = static_cast<QLineEdit*>(widget);
    // Setting the text only when it differs keeps the cursor in place when the layer echoes back
    // what the person typed, since setText moves it to the end.
    if (change == Change::Text && edit->text() != TextOf(shot)) edit->setText(TextOf(shot));
    // A snapshot without the flag counts as writable.
    if (change == Change::ReadOnly) edit->setReadOnly(shot.readOnly.value_or(false));
    WidgetAdapter::Apply(widget, shot, change);
  }
  void Wire(HWND window, QWidget* widget, LayerDispatch& dispatch, QObject* context) const override {
    QObject::connect(
        static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, context, [&dispatch, window](const QString& text) {
          dispatch.Deliver(window, [window, typed = Utf8(text)] { platform::window::input::Type(window, typed); });
        });
  }
};

}  // namespace

const WidgetAdapter& LineEditAdapter() { return OneOf<LineEdit>(); }

}  // namespace tessaly::desktop
