#pragma once

// Wide (UTF-16) text as the Win32 calls take it: strings of WCHAR, which is a 16-bit
// character type of its own on Linux and wchar_t on Windows, so that the layer's wide texts
// are one type with the calls' on both.

#include <string>
#include <string_view>

#include "win32/windef.h"

namespace platform {

using WideString = std::basic_string<WCHAR>;
using WideStringView = std::basic_string_view<WCHAR>;

}  // namespace platform
