#pragma once

// Win32 error numbers as error codes (Windows). The numbers that mean what an errno value
// means become that errno's code, so that a failure reads alike on both systems ("Permission
// denied"); the others keep their number in a category of their own, whose messages are the
// system's texts.

#include <system_error>

#include "win32/kernel32.h"

namespace platform {

std::error_code Win32Error(DWORD error);

// GetLastError's number as an error code.
std::error_code LastWin32Error();

}  // namespace platform
