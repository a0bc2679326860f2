#pragma once

// The check-list control's class on Windows, until the real one comes: a window of that class
// with its inner list (id 105) covering it, so that the content types dialog is made, but it
// answers no dispatch call. Each call therefore fails as a failed call does (the framework
// shows its message box), and the first window of the class says on the debugger output that
// the control is missing.

#include "win32/user32.h"

namespace afx::backend {

// Registers the class for every module of the process; idempotent.
void RegisterCheckListPlaceholder(HINSTANCE module);

}  // namespace afx::backend
