#pragma once

// user32 on Windows: the SDK's declarations, with what the framework adds to them.

#include "win32/sdk.h"

// The SDK's GetNextWindow is a macro for GetWindow, which would rewrite the framework's
// CWnd::GetNextWindow; the function it stands for is still there.
#undef GetNextWindow

// The framework's private help request that a dialog sends to the application's top window.
inline constexpr UINT WM_COMMANDHELP = 0x0365;
// The framework's Help command.
inline constexpr UINT ID_HELP = 0xE146;  // 57670
