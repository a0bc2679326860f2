#pragma once

// The debugger output of the platform: a line of text for whoever follows the program.
// Here it goes to standard error when TESSALY_DEBUG is set (to anything but the empty text),
// and to the front ends (front_end.h), which the scripted host turns into events.

#include "platform/win32/types.h"

// Sends `text` (null sends nothing). A text without a line end is one line on standard error.
void OutputDebugStringA(LPCSTR text);
