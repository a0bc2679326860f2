#pragma once

// The table of widget adapters: one per widget kind (widget_kind.h), each defined in its own
// source of this folder.

#include "host/desktop/adapters/widget_adapter.h"
#include "host/desktop/widget_kind.h"

namespace tessaly::desktop {

const WidgetAdapter& AdapterFor(WidgetKind kind);

// The adapters, for the table.
const WidgetAdapter& TopLevelAdapter();
const WidgetAdapter& ContainerAdapter();
const WidgetAdapter& PushButtonAdapter();
const WidgetAdapter& CheckBoxAdapter();
const WidgetAdapter& RadioButtonAdapter();
const WidgetAdapter& GroupBoxAdapter();
const WidgetAdapter& LineEditAdapter();
const WidgetAdapter& MultiLineEditAdapter();
const WidgetAdapter& LabelAdapter();
const WidgetAdapter& IconAdapter();
const WidgetAdapter& SeparatorAdapter();
const WidgetAdapter& ComboBoxAdapter();
const WidgetAdapter& ListBoxAdapter();
const WidgetAdapter& CheckListAdapter();
const WidgetAdapter& CheckListInnerAdapter();

}  // namespace tessaly::desktop
