// Group boxes: a titled frame that the pointer goes through. Its top edge runs through the
// middle of the title, as a dialog draws it, so that the controls placed under the title lie
// inside the frame.

#include <QGroupBox>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "platform/win32/messages.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

class GroupBox final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD style, std::string_view) const override {
    return IsButtonOfType(className, style, {BS_GROUPBOX});
  }
  QWidget* Make(DWORD, QWidget* parent) const override {
    auto* box = new QGroupBox(parent);
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }"));
    return box;
  }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    if (change == Change::Text) static_cast<QGroupBox*>(widget)->setTitle(TextOf(shot));
    WidgetAdapter::Apply(widget, shot, change);
  }
  bool LetsPointerThrough(DWORD) const override { return true; }
  bool TakesFocus() const override { return false; }
};

}  // namespace

const WidgetAdapter& GroupBoxAdapter() { return OneOf<GroupBox>(); }

}  // namespace tessaly::desktop
