// Check boxes, two-state and three-state; the layer keeps the state, the widget shows it.

#include <QCheckBox>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "platform/win32/messages.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

// Only the two three-state types make a tristate box; the two-state types give false.
bool IsThreeState(DWORD style) {
  const DWORD type = style & BS_TYPEMASK;
  return type == BS_3STATE || type == BS_AUTO3STATE;
}

void ShowCheck(QCheckBox* box, const platform::window::WindowSnapshot& shot) {
  // A snapshot with no check reads as 0, which is neither BST_CHECKED nor BST_INDETERMINATE and so
  // shows unchecked.
  const int check = shot.check.value_or(0);
  box->setCheckState(check == BST_CHECKED         ? Qt::Checked
                     : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                  : Qt::Unchecked);
}

class CheckBox final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD style, std::string_view) const override {
    return IsButtonOfType(className, style, {BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE});
  }
  QWidget* Make(DWORD style, QWidget* parent) const override {
    auto* box = new QCheckBox(parent);
    // Tristate is fixed from the style at creation and changed again only on a Style change.
    box->setTristate(IsThreeState(style));
    return box;
  }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    auto* box = static_cast<QCheckBox*>(widget);
    if (change == Change::Text) box->setText(TextOf(shot));
    // On a Style change tristate is set first and the check is shown after it, so the state shown
    // fits the new mode.
    if (change == Change::Style) box->setTristate(IsThreeState(shot.style));
    if (change == Change::Check || change == Change::Style) ShowCheck(box, shot);
    WidgetAdapter::Apply(widget, shot, change);
  }
  void Wire(HWND window, QWidget* widget, LayerDispatch& dispatch, QObject* context) const override {
    // Clicks take the same path as push buttons: each one is delivered to the layer as a click on
    // the window.
    WireClicks(window, static_cast<QAbstractButton*>(widget), dispatch, context);
  }
};

}  // namespace

const WidgetAdapter& CheckBoxAdapter() { return OneOf<CheckBox>(); }

}  // namespace tessaly::desktop
