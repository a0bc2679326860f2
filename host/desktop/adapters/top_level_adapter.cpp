// Top-level windows of the layer (dialogs, the frame): a widget that never closes by itself
// and takes its title from the window's text.

#include "host/desktop/adapters/adapter_table.h"
#include "host/desktop/top_level_widget.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

class TopLevel final : public WidgetAdapter {
 public:
  bool Claims(std::string_view, DWORD, std::string_view) const override { return false; }
  QWidget* Make(DWORD, QWidget* owner) const override { return new TopLevelWidget(owner); }
  // The layer disables a dialog's owner while the dialog runs; Qt's modality does that here.
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    if (change == Change::Text)
      widget->setWindowTitle(QString::fromUtf8(shot.text.c_str()));
    else if (change != Change::Enabled)
      WidgetAdapter::Apply(widget, shot, change);
  }
  bool TakesFocus() const override { return false; }
};

}  // namespace

const WidgetAdapter& TopLevelAdapter() { return OneOf<TopLevel>(); }

}  // namespace tessaly::desktop
