// List boxes, and the list part of a combo box: the entries and the selected one.

#include <QListWidget>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "platform/crt/text.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

class ListBox final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD, std::string_view) const override {
    // Both list boxes and combo lists; the table asks the check-list inner adapter first, so lists
    // inside a check list never reach this one.
    return platform::crt::EqualsIgnoringCase(className, platform::window::kListBoxClass) ||
           platform::crt::EqualsIgnoringCase(className, platform::window::kComboListClass);
  }
  QWidget* Make(DWORD, QWidget* parent) const override { return new QListWidget(parent); }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    auto* list = static_cast<QListWidget*>(widget);
    if (change == Change::Items) {
      // The entries are always rebuilt in full, and a snapshot without items leaves the list
      // empty.
      list->clear();
      if (shot.items)
        for (const std::string& item : *shot.items) list->addItem(QString::fromUtf8(item.c_str()));
    }
    // clear drops the current row, so Items reapplies the selection as Selection does; a missing
    // one is -1, which leaves no row current.
    if (change == Change::Items || change == Change::Selection) list->setCurrentRow(shot.selection.value_or(-1));
    WidgetAdapter::Apply(widget, shot, change);
  }
};

}  // namespace

const WidgetAdapter& ListBoxAdapter() { return OneOf<ListBox>(); }

}  // namespace tessaly::desktop
