#pragma once

// Conversions between narrow text in a Windows code page and wide (UTF-16) text, and the
// UTF-8 forms that front ends speak. GetACP, MultiByteToWideChar and WideCharToMultiByte
// (win32/kernel32.h) are ours on Linux (code_page_posix.cpp) and the system's on Windows.

#include <string>
#include <string_view>

#include "platform/text/wide_string.h"
#include "win32/kernel32.h"

// Our names for the two code pages the library meets; CP_ACP and CP_UTF8 are the system's.
inline constexpr UINT kCodePageWestern = 1252;
inline constexpr UINT kCodePageJapanese = 932;

namespace platform::text {

WideString ToWide(std::string_view text, UINT codePage);
std::string ToNarrow(WideStringView wide, UINT codePage);

// One code point as UTF-8 (a surrogate too, in its three-byte form, for who must keep one).
void AppendUtf8(std::string& utf8, char32_t code);

// UTF-8 as front ends hand it over; malformed sequences become U+FFFD.
WideString Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(WideStringView wide);

// Narrow text of a window (thread code page) to and from UTF-8.
std::string AnsiToUtf8(std::string_view text);
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace platform::text
