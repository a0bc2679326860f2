// Drop-down lists: the entries and the chosen one; the person's choice goes to the layer by
// the entry's text. The closed box shows one line, whatever room the window gives its list.

#include <QComboBox>

#include <algorithm>

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "host/desktop/layer_dispatch.h"
#include "platform/crt/text.h"
#include "platform/window/input.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;

// A snapshot without items gives an empty list, which clears the box when Items changes.
QStringList ItemsOf(const platform::window::WindowSnapshot& shot) {
  QStringList items;
  if (shot.items)
    for (const std::string& item : *shot.items) items.push_back(QString::fromUtf8(item.c_str()));
  return items;
}

class ComboBox final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD, std::string_view) const override {
    return platform::crt::EqualsIgnoringCase(className, platform::window::kComboBoxClass);
  }
  QWidget* Make(DWORD, QWidget* parent) const override { return new QComboBox(parent); }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    auto* combo = static_cast<QComboBox*>(widget);
    // The entries are compared by text and rebuilt only when they differ, since clear also drops
    // the current entry.
    if (change == Change::Items) {
      const QStringList items = ItemsOf(shot);
      QStringList shown;
      for (int index = 0; index < combo->count(); ++index) shown.push_back(combo->itemText(index));
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
    }
    // Runs after any rebuild so the index refers to the new entries; a missing selection is -1,
    // which leaves no entry current.
    if (change == Change::Items || change == Change::Selection) combo->setCurrentIndex(shot.selection.value_or(-1));
    WidgetAdapter::Apply(widget, shot, change);
  }
  void Wire(HWND window, QWidget* widget, LayerDispatch& dispatch, QObject* context) const override {
    auto* combo = static_cast<QComboBox*>(widget);
    // activated fires only for the person's choice, not for setCurrentIndex in Apply, so the
    // layer's own selection is not sent back to it.
    QObject::connect(combo, &QComboBox::activated, context, [&dispatch, window, combo](int index) {
      // The entry's text is copied when the choice is made, and the layer is told the choice by
      // that text, not by its index.
      dispatch.Deliver(
          window, [window, chosen = Utf8(combo->itemText(index))] { platform::window::input::Choose(window, chosen); });
    });
  }
  int ShownHeight(int height, const QWidget* widget) const override {
    // Example: a window 150 tall whose box hints 22 shows 22; a window 18 tall shows 18.
    return std::min(height, widget->sizeHint().height());
  }
};

}  // namespace

const WidgetAdapter& ComboBoxAdapter() { return OneOf<ComboBox>(); }

}  // namespace tessaly::desktop
