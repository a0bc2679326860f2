// Radio buttons. The layer keeps the group: Qt must not uncheck the siblings on its own.

#include <QRadioButton>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "platform/win32/messages.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

// The check state comes only from the window's snapshot in Apply, so the widget never changes a
// sibling's state on its own.
class RadioButton final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD style, std::string_view) const override {
    // Both the plain and the automatic radio button styles are claimed, and the parent's class
    // plays no part.
    return IsButtonOfType(className, style, {BS_RADIOBUTTON, BS_AUTORADIOBUTTON});
  }
  QWidget* Make(DWORD, QWidget* parent) const override {
    auto* radio = new QRadioButton(parent);
    // With auto-exclusivity on, a click would uncheck the sibling buttons inside Qt, and the
    // widgets would no longer match the layer's check states.
    radio->setAutoExclusive(false);
    return radio;
  }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    auto* radio = static_cast<QRadioButton*>(widget);
    if (change == Change::Text) radio->setText(TextOf(shot));
    // A snapshot without a check value counts as unchecked, and any value other than BST_UNCHECKED
    // shows as checked.
    if (change == Change::Check) radio->setChecked(shot.check.value_or(0) != BST_UNCHECKED);
    WidgetAdapter::Apply(widget, shot, change);
  }
  void Wire(HWND window, QWidget* widget, LayerDispatch& dispatch, QObject* context) const override {
    // The cast holds because Make always returns a QRadioButton, which is a QAbstractButton.
    WireClicks(window, static_cast<QAbstractButton*>(widget), dispatch, context);
  }
};

}  // namespace

const WidgetAdapter& RadioButtonAdapter() { return OneOf<RadioButton>(); }

}  // namespace tessaly::desktop
