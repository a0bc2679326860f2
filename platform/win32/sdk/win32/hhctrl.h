#pragma once

// HTML Help on Windows (hhctrl.ocx, linked through libhtmlhelp): the SDK's declarations.

#include "win32/sdk.h"

#include <htmlhelp.h>
