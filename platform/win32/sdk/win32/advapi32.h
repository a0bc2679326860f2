#pragma once

// advapi32 on Windows (the registry, access rules of files): the SDK's declarations.

#include "win32/sdk.h"

#include <aclapi.h>
