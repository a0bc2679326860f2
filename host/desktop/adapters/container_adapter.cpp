// Child windows that no other adapter claims (property pages, classes of their own): a plain
// widget that holds the widgets of their children.

#include "host/desktop/adapters/adapter_table.h"

namespace tessaly::desktop {

namespace {

class Container final : public WidgetAdapter {
 public:
  bool Claims(std::string_view, DWORD, std::string_view) const override { return false; }
  QWidget* Make(DWORD, QWidget* parent) const override { return new QWidget(parent); }
  bool TakesFocus() const override { return false; }
};

}  // namespace

const WidgetAdapter& ContainerAdapter() { return OneOf<Container>(); }

}  // namespace tessaly::desktop
