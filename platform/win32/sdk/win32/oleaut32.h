#pragma once

// oleaut32 on Windows (automation strings, dispatch ids, result codes): the SDK's declarations.

#include "win32/sdk.h"

#include <oleauto.h>
#include <olectl.h>
