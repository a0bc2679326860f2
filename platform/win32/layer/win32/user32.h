#pragma once

// user32 as our Linux layer provides it: windows, messages, timers, dialogs, message boxes
// and the keyboard's state, with the Win32 shapes. The window system declares them where it
// defines them (platform/window/); this header gathers them for shared code, with the
// messages, styles and other constants of platform/win32/messages.h.

#include "platform/win32/messages.h"
#include "platform/window/foreground_window.h"
#include "platform/window/key_state.h"
#include "platform/window/message_box.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "platform/window/window_types.h"
#include "win32/windef.h"
