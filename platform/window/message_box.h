#pragma once

// Message boxes go to the front ends (front_end.h); when none shows it, the box is
// answered at once with its first button.

#include "platform/win32/types.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace platform::window {
// The same with the help context of the box, which the framework's message boxes carry.
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type, UINT helpId);
}  // namespace platform::window
