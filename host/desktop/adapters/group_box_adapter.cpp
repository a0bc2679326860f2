// Group boxes: a titled frame that the pointer goes through.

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
  QWidget* Make(DWORD, QWidget* parent) const override { return new QGroupBox(parent); }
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
