/*
 * Writes the window state shared by every kind into its widget: the enabled flag, the font when
 * the snapshot carries one, and pointer pass-through from the adapter's LetsPointerThrough for the
 * window's style. Every other change is left to the derived adapters.
 */
#include "host/desktop/adapters/widget_adapter.h"

#include "host/desktop/font_choice.h"

namespace tessaly::desktop {

using platform::window::Change;

void WidgetAdapter::Apply(QWidget* widget, const platform::window::WindowSnapshot& shot, Change change) const {
  switch (change) {
    case Change::Enabled:
      widget->setEnabled(shot.enabled);
      break;
    case Change::Font:
      if (shot.font) widget->setFont(FontFor(*shot.font));
      break;
    case Change::Style:
      widget->setAttribute(Qt::WA_TransparentForMouseEvents, LetsPointerThrough(shot.style));
      break;
    default:
      break;
  }
}

}  // namespace tessaly::desktop
