#include "tests/support/dialog_place.h"

namespace tessaly::test {

RECT PlaceInDialog(HWND dialog, HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

RECT TemplatePlace(HWND dialog, const platform::DialogTemplate&, const platform::DialogControl& control) {
  // The dialog manager converts the place and the size each on its own (the right edge of
  // MapDialogRect on the whole rectangle may round one pixel away).
  RECT units{control.x, control.y, control.cx, control.cy};
  MapDialogRect(dialog, &units);
  return {units.left, units.top, units.left + units.right, units.top + units.bottom};
}

}  // namespace tessaly::test
