#pragma once

// The seam to the Win32 API on Windows: the base types, handles and records are the SDK's.
// (On Linux the build takes platform/win32/layer/ instead.)

#include "win32/sdk.h"
