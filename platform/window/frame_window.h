#pragma once

// The host application's top-level window. The requests that windows send up to the
// application (the framework dialogs' help message, help keys that nobody answered,
// commands) go to the front ends (front_end.h, OnFrameMessage): the driver prints them, the
// desktop shows help.

#include <string_view>

#include "platform/win32/types.h"

namespace platform::window {

inline constexpr std::string_view kFrameClass = "TessalyFrame";

// An overlapped, visible top-level window.
HWND CreateFrameWindow(std::string_view caption, int width, int height);

// Whether the message is one of the window's own upkeep (creation, text, font, icon,
// painting, pointer, focus), which the front ends never hear of.
bool IsUpkeepMessage(UINT message);

}  // namespace platform::window
