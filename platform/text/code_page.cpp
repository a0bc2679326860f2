/*
 * Converts between narrow text in a code page and UTF-16, and between UTF-16 and UTF-8. The
 * code-page pair goes through MultiByteToWideChar and WideCharToMultiByte, each called once to
 * measure and once to fill. The UTF-8 pair decodes and encodes by hand and turns malformed input
 * into U+FFFD. The ANSI helpers pass through UTF-16, with CP_ACP resolved at each call.
 */
#include "platform/text/code_page.h"

namespace platform::text {

WideString ToWide(std::string_view text, UINT codePage) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  // With no output buffer the call returns the length needed; a failure (0) leaves the result
  // empty.
  const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  WideString wide(static_cast<std::size_t>(needed > 0 ? needed : 0), WCHAR{});
  if (needed > 0) MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), needed);
  return wide;
}

std::string ToNarrow(WideStringView wide, UINT codePage) {
  if (wide.empty()) return {};
  // A character the code page lacks becomes "?", never a look-alike (best fit would store
  // "8" for an infinity sign).
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int length = static_cast<int>(wide.size());
  // Windows rejects WC_NO_BEST_FIT_CHARS for CP_UTF8, hence no flags there.
  const int needed = WideCharToMultiByte(codePage, flags, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(needed > 0 ? needed : 0), '\0');
  if (needed > 0) WideCharToMultiByte(codePage, flags, wide.data(), length, text.data(), needed, nullptr, nullptr);
  return text;
}

WideString Utf8ToWide(std::string_view utf8) {
  WideString wide;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes, and "C3 A9" decodes to 0x03 <<
    // 6 | 0x29 = 0xE9.
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    bool valid = length != 0 && i + length <= utf8.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms are refused, such as "C0 80" for 0, as are surrogates and values past
    // U+10FFFF.
    valid = valid && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) && !(length == 2 && code < 0x80) &&
            !(length == 3 && code < 0x800) && !(length == 4 && code < 0x10000);
    if (!valid) {
      wide.push_back(static_cast<WCHAR>(0xFFFD));
      // Only one byte is skipped, so each byte after a bad lead is tried again as a lead.
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      // U+1F600 minus 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
      code -= 0x10000;
      wide.push_back(static_cast<WCHAR>(0xD800 + (code >> 10)));
      wide.push_back(static_cast<WCHAR>(0xDC00 + (code & 0x3FF)));
    } else {
      wide.push_back(static_cast<WCHAR>(code));
    }
    i += length;
  }
  return wide;
}

std::string WideToUtf8(WideStringView wide) {
  std::string utf8;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t code = wide[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      // A surrogate without its partner cannot be encoded, so it becomes U+FFFD.
      code = 0xFFFD;
    }
    AppendUtf8(utf8, code);
  }
  return utf8;
}

void AppendUtf8(std::string& utf8, char32_t code) {
  // The limits 0x80, 0x800 and 0x10000 pick one to four bytes; the lead byte's high bits carry the
  // count.
  if (code < 0x80) {
    utf8.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
    utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    utf8.push_back(static_cast<char>(0xE0 | (code >> 12)));
    utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    utf8.push_back(static_cast<char>(0xF0 | (code >> 18)));
    utf8.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    utf8.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string AnsiToUtf8(std::string_view text) { return WideToUtf8(ToWide(text, CP_ACP)); }

std::string Utf8ToAnsi(std::string_view utf8) { return ToNarrow(Utf8ToWide(utf8), CP_ACP); }

}  // namespace platform::text
