#pragma once

// The debugger output of the platform (OutputDebugStringA, win32/kernel32.h): a line of text
// for whoever follows the program. It also goes to standard error when TESSALY_DEBUG is set
// (to anything but the empty text), and to the front ends (front_end.h), which the scripted
// host turns into events. On Linux our OutputDebugStringA does all of it; on Windows the
// system's does, and the platform listens to it in the process (debug_output_win32.cpp).

#include "win32/kernel32.h"

namespace platform::debug {

// Makes sure that the process's debug output reaches standard error (with TESSALY_DEBUG) and
// the front ends. The layer calls it when a front end attaches; nothing to do on Linux.
void ListenToDebugOutput();

}  // namespace platform::debug
