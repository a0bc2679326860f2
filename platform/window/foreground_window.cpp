/*
 * Stores the foreground window handle in the layer context, which both the setter and
 * GetForegroundWindow share.
 */
#include "platform/window/foreground_window.h"

#include "platform/context/layer_context.h"

namespace platform::window {

void SetForegroundWindowHandle(HWND window) { Context().foreground.store(window); }

}  // namespace platform::window

HWND GetForegroundWindow() { return platform::Context().foreground.load(); }
