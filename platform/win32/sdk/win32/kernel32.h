#pragma once

// kernel32 on Windows: the SDK's declarations. The profile functions of kernel32 are not
// used by the library: it calls our own (platform/profile/profile.h), which keep their
// guarantees on every system.

#include "win32/sdk.h"
