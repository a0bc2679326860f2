#include "host/desktop/adapters/adapter_table.h"

#include <array>
#include <utility>

#include "platform/win32/messages.h"

namespace tessaly::desktop {

namespace {

using Entry = std::pair<WidgetKind, const WidgetAdapter& (*)()>;

// In the order they are asked to claim a child window: the other buttons before the push
// buttons, the check list's inner list before the list boxes. Top-level windows and children
// that none claims are the first two kinds.
constexpr std::array<Entry, 15> kAdapters{{
    {WidgetKind::TopLevel, TopLevelAdapter},
    {WidgetKind::Container, ContainerAdapter},
    {WidgetKind::CheckBox, CheckBoxAdapter},
    {WidgetKind::RadioButton, RadioButtonAdapter},
    {WidgetKind::GroupBox, GroupBoxAdapter},
    {WidgetKind::PushButton, PushButtonAdapter},
    {WidgetKind::LineEdit, LineEditAdapter},
    {WidgetKind::MultiLineEdit, MultiLineEditAdapter},
    {WidgetKind::Label, LabelAdapter},
    {WidgetKind::Icon, IconAdapter},
    {WidgetKind::Separator, SeparatorAdapter},
    {WidgetKind::ComboBox, ComboBoxAdapter},
    {WidgetKind::CheckList, CheckListAdapter},
    {WidgetKind::CheckListInner, CheckListInnerAdapter},
    {WidgetKind::ListBox, ListBoxAdapter},
}};

}  // namespace

const WidgetAdapter& AdapterFor(WidgetKind kind) {
  for (const auto& [entryKind, adapter] : kAdapters)
    if (entryKind == kind) return adapter();
  return ContainerAdapter();
}

WidgetKind KindOf(std::string_view className, DWORD style, std::string_view parentClass) {
  if (!(style & WS_CHILD)) return WidgetKind::TopLevel;
  for (const auto& [kind, adapter] : kAdapters)
    if (adapter().Claims(className, style, parentClass)) return kind;
  return WidgetKind::Container;
}

bool LetsPointerThrough(WidgetKind kind, DWORD style) { return AdapterFor(kind).LetsPointerThrough(style); }

}  // namespace tessaly::desktop
