/*
 * Strips mnemonic marks from label text and passes each state change to the kind's adapter, with
 * the widget's signals blocked while it writes.
 */
#include "host/desktop/widget_sync.h"

#include <QSignalBlocker>

#include "host/desktop/adapters/adapter_table.h"

namespace tessaly::desktop {

using platform::window::Change;
using platform::window::WindowSnapshot;

QString WithoutMnemonics(const QString& text) {
  QString plain;
  plain.reserve(text.size());
  // For example, "Save && &Exit" becomes "Save & Exit": "&&" keeps the second "&", a "&" before a
  // letter keeps the letter, and a trailing "&" is dropped.
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text[at] == u'&' && at + 1 < text.size())
      ++at;
    else if (text[at] == u'&')
      continue;
    plain.push_back(text[at]);
  }
  return plain;
}

void ApplyChange(QWidget* widget, WidgetKind kind, const WindowSnapshot& shot, Change change) {
  // Place and visibility are the mirror's.
  if (!widget || change == Change::Visible || change == Change::Rect) return;
  const QSignalBlocker blocker(widget);
  AdapterFor(kind).Apply(widget, shot, change);
}

void ApplyState(QWidget* widget, WidgetKind kind, const WindowSnapshot& shot) {
  // Visible and Rect are left out of this list, and ApplyChange would drop them anyway.
  for (Change change : {Change::Font, Change::Style, Change::Text, Change::Check, Change::Items, Change::ReadOnly,
                        Change::Icon, Change::Enabled})
    ApplyChange(widget, kind, shot, change);
}

}  // namespace tessaly::desktop
