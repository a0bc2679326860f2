#pragma once

// HTML Help as our Linux layer provides it (platform/help/html_help.h): there is no
// compiled-help viewer here, so each call is reported to the front ends, and a viewer
// program named by TESSALY_HTMLHELP_VIEWER is started when there is one.

#include "win32/windef.h"

inline constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
inline constexpr UINT HH_HELP_CONTEXT = 0x000F;

// Always null: no help window of ours exists to be named.
HWND HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
