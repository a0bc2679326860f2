// The check-list control: its caption over the items with their check boxes, and a line to
// type a new item (CheckListWidget). Its inner list window, which covers the control in the
// layer, has no widget of its own: it stands for the widget's list part.

#include "host/desktop/adapters/adapter_support.h"
#include "host/desktop/adapters/adapter_table.h"
#include "host/desktop/check_list_widget.h"
#include "host/desktop/layer_dispatch.h"
#include "platform/crt/text.h"
#include "platform/window/input.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

namespace {

using platform::crt::EqualsIgnoringCase;
using platform::window::Change;
namespace input = platform::window::input;

class CheckList final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD, std::string_view) const override {
    return EqualsIgnoringCase(className, platform::window::kCheckListClass);
  }
  QWidget* Make(DWORD, QWidget* parent) const override { return new CheckListWidget(parent); }
  void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const override {
    auto* list = static_cast<CheckListWidget*>(widget);
    if (change == Change::Text) list->ShowCaption(TextOf(shot));
    if (change == Change::Items && shot.listItems) list->ShowItems(*shot.listItems);
    WidgetAdapter::Apply(widget, shot, change);
  }
  void Wire(HWND window, QWidget* widget, LayerDispatch& dispatch, QObject*) const override {
    static_cast<CheckListWidget*>(widget)->SetEdits({
        [&dispatch, window](int index, int state) {
          dispatch.Deliver(window, [=] { input::ListSet(window, index, state); });
        },
        [&dispatch, window](const QString& text, int state) {
          QString refusal;
          dispatch.Deliver(window, [window, typed = Utf8(text), state, &refusal] {
            refusal = QString::fromStdString(input::ListAdd(window, typed, state).refusal);
          });
          return refusal;
        },
        [&dispatch, window](int index) { dispatch.Deliver(window, [=] { input::ListRemove(window, index); }); },
    });
  }
  // Return adds the typed item and Escape clears the line.
  KeyUse OnDialogKey(int, DWORD, const QWidget* widget, const QObject* receiver) const override {
    return static_cast<const CheckListWidget*>(widget)->IsTypingLine(receiver) ? KeyUse::Widget : KeyUse::Dialog;
  }
};

class CheckListInner final : public WidgetAdapter {
 public:
  bool Claims(std::string_view className, DWORD, std::string_view parentClass) const override {
    return EqualsIgnoringCase(parentClass, platform::window::kCheckListClass) &&
           (EqualsIgnoringCase(className, platform::window::kListBoxClass) ||
            EqualsIgnoringCase(className, platform::window::kComboListClass));
  }
  QWidget* Make(DWORD, QWidget* parent) const override {
    auto* list = dynamic_cast<CheckListWidget*>(parent);
    return list ? list->ListArea() : parent;
  }
  bool IsPartOfParent() const override { return true; }
};

}  // namespace

const WidgetAdapter& CheckListAdapter() { return OneOf<CheckList>(); }

const WidgetAdapter& CheckListInnerAdapter() { return OneOf<CheckListInner>(); }

}  // namespace tessaly::desktop
