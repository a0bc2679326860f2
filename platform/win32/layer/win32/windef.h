#pragma once

// The seam to the Win32 API: the base types, handles and records. Shared code includes
// "win32/<name>.h" and the build chooses the folder: on Linux platform/win32/layer/, whose
// headers declare what our layer provides; on Windows platform/win32/sdk/, whose headers are
// the SDK's. Only our Linux layer includes platform/win32/*.h directly.

#include "platform/win32/structs.h"
#include "platform/win32/types.h"
