/*
 * Builds a window's widget through the adapter for its kind and fixes what stays for its life:
 * pointer tracking on the widget and every child it has, pointer pass-through where the adapter
 * allows it, and a focus policy taken from WS_TABSTOP.
 */
#include "host/desktop/widget_factory.h"

#include "host/desktop/adapters/adapter_table.h"
#include "platform/win32/messages.h"

namespace tessaly::desktop {

QWidget* MakeWidget(WidgetKind kind, DWORD style, QWidget* parent) {
  const WidgetAdapter& adapter = AdapterFor(kind);
  QWidget* widget = adapter.Make(style, parent);
  // A null result, or a widget that is a part of its parent's widget, is returned untouched.
  if (!widget || adapter.IsPartOfParent()) return widget;
  // The hint follows the pointer over every part of a control.
  widget->setMouseTracking(true);
  for (QWidget* part : widget->findChildren<QWidget*>()) part->setMouseTracking(true);
  if (adapter.LetsPointerThrough(style)) widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A widget that takes focus gets Tab focus only with WS_TABSTOP; without that style, only a
  // click focuses it.
  if (!adapter.TakesFocus())
    widget->setFocusPolicy(Qt::NoFocus);
  else
    widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  return widget;
}

}  // namespace tessaly::desktop
