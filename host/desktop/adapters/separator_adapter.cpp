// Etched lines, rectangles and frames that static controls draw.

#include <QFrame>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "platform/win32/messages.h"

namespace tessaly::desktop {

namespace {

class Separator final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD style, std::string_view) const override {
    // Claims static controls whose style shows one of the line kinds, as IsStaticShowing decides.
    return IsStaticShowing(className, style, StaticShows::Line);
  }
  QWidget* Make(DWORD style, QWidget* parent) const override {
    auto* frame = new QFrame(parent);
    // Only the etched horizontal type becomes a horizontal line. Every other claimed type draws as
    // a sunken box.
    frame->setFrameShape((style & SS_TYPEMASK) == SS_ETCHEDHORZ ? QFrame::HLine : QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
  }
  // The pointer always falls through to the windows beneath, whatever the style.
  bool LetsPointerThrough(DWORD) const override { return true; }
  bool TakesFocus() const override { return false; }
};

}  // namespace

const WidgetAdapter& SeparatorAdapter() { return OneOf<Separator>(); }

}  // namespace tessaly::desktop
