// Push buttons, the default one marked; Return on one presses it, as a dialog's default button
// follows the focus.

#include <QPushButton>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "platform/crt/text.h"
#include "platform/win32/messages.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

bool IsDefault(DWORD style) { return (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

class PushButton final : public WidgetAdapter {
 public:
  // Any button that the check box, radio button and group box adapters left.
  bool Claims(std::string_view className, DWORD, std::string_view) const override {
    return platform::crt::EqualsIgnoringCase(className, platform::window::kButtonClass);
  }
  QWidget* Make(DWORD style, QWidget* parent) const override {
    auto* button = new QPushButton(parent);
    button->setDefault(IsDefault(style));
    button->setAutoDefault(false);
    return button;
  }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    auto* button = static_cast<QPushButton*>(widget);
    if (change == Change::Text) button->setText(TextOf(shot));
    if (change == Change::Style) button->setDefault(IsDefault(shot.style));
    WidgetAdapter::Apply(widget, shot, change);
  }
  void Wire(HWND window, QWidget* widget, LayerDispatch& dispatch, QObject* context) const override {
    WireClicks(window, static_cast<QAbstractButton*>(widget), dispatch, context);
  }
  KeyUse OnDialogKey(int virtualKey, DWORD, const QWidget*, const QObject*) const override {
    return virtualKey == VK_RETURN ? KeyUse::Click : KeyUse::Dialog;
  }
};

}  // namespace

const WidgetAdapter& PushButtonAdapter() { return OneOf<PushButton>(); }

}  // namespace tessaly::desktop
