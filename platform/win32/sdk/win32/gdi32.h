#pragma once

// gdi32 on Windows: the SDK's declarations.

#include "win32/sdk.h"
