#pragma once

// Where a dialog's control sits, and where its template says it should, in the dialog's client
// pixels: on Linux by our layer's conversion, on Windows by the real dialog's base units
// (MapDialogRect), so that one test checks the templates on both.

#include "platform/resource/dialog_template.h"
#include "win32/user32.h"

namespace tessaly::test {

// The control's window rectangle in the client coordinates of the dialog it belongs to.
RECT PlaceInDialog(HWND dialog, HWND control);

// The control's place in the template, converted as the dialog converts dialog units.
RECT TemplatePlace(HWND dialog, const platform::DialogTemplate& dialogTemplate, const platform::DialogControl& control);

}  // namespace tessaly::test
