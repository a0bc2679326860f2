/*
 * Measures controls and their template places with this layer's own window rectangles and
 * dialog-unit conversion, for the POSIX side of the placement checks.
 */
#include "platform/window/dialog_manager.h"
#include "tests/support/dialog_place.h"

namespace tessaly::test {

RECT PlaceInDialog(HWND dialog, HWND control) {
  // Our layer gives rectangles in the top-level window's client coordinates.
  RECT place{};
  GetWindowRect(control, &place);
  // Only a child dialog needs an offset: subtracting its top-left corner moves the control's
  // rectangle into the dialog's coordinates.
  if (GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) {
    RECT origin{};
    GetWindowRect(dialog, &origin);
    place = {place.left - origin.left, place.top - origin.top, place.right - origin.left, place.bottom - origin.top};
  }
  return place;
}

// The dialog handle is unused; the conversion works from the template alone.
RECT TemplatePlace(HWND, const platform::DialogTemplate& dialogTemplate, const platform::DialogControl& control) {
  return platform::window::DialogUnitsToPixels(dialogTemplate, control.x, control.y, control.cx, control.cy);
}

}  // namespace tessaly::test
