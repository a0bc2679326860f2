// Icons that a static control shows, from the icon's pixels in the resource chain.

#include <QLabel>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "host/desktop/icon_image.h"
#include "platform/win32/messages.h"
#include "platform/window/window.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

class Icon final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD style, std::string_view) const override {
    return IsStaticShowing(className, style, StaticShows::Icon);
  }
  QWidget* Make(DWORD, QWidget* parent) const override {
    auto* label = new QLabel(parent);
    // Top-left keeps the icon in the label's corner instead of QLabel's default vertical centring.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    if (change == Change::Icon) {
      // The handle is asked of the window itself with STM_GETICON each time Icon changes; the
      // snapshot carries no icon.
      const auto icon = reinterpret_cast<HICON>(SendMessageA(shot.handle, STM_GETICON, 0, 0));
      static_cast<QLabel*>(widget)->setPixmap(IconPixmap(icon, shot.handle));
    }
    WidgetAdapter::Apply(widget, shot, change);
  }
  // Without SS_NOTIFY the static takes no clicks, so the pointer passes to what lies under it; the
  // same holds for labels.
  bool LetsPointerThrough(DWORD style) const override { return !(style & SS_NOTIFY); }
  bool TakesFocus() const override { return false; }
};

}  // namespace

const WidgetAdapter& IconAdapter() { return OneOf<Icon>(); }

}  // namespace tessaly::desktop
