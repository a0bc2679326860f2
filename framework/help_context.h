#pragma once

// The help context of a framework window: 0x20000 plus the window's help id, which is its
// dialog template id.

#include "win32/windef.h"

inline constexpr UINT kHelpIdBase = 0x20000;

constexpr UINT HelpContextOf(UINT helpId) { return kHelpIdBase + helpId; }
