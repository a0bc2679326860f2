#pragma once

// The Windows SDK as the seam headers give it. The build defines NOMINMAX (no min and max
// macros) and WIN32_LEAN_AND_MEAN (no OLE, shell or sockets headers unless asked for) for
// every source, so that the first inclusion of <windows.h>, wherever it happens, has them.

#include <windows.h>
