#pragma once

// Starting programs the way the library's callers start them on Windows: CreateProcessA and
// CloseHandle of win32/kernel32.h, which the layer defines on Linux (process.cpp) and the
// system does on Windows. Each start is told to the front ends (front_end.h) as a SpawnRecord.

#include "platform/front_end/front_end_events.h"
#include "win32/kernel32.h"
