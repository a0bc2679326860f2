// The code-page calls of kernel32 on Linux, by iconv: the two code pages the library meets
// (1252 and 932) and UTF-8, with the system's defaults for what a code page does not define.

#include "platform/text/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/text/user_locale.h"

namespace {

// CP_ACP is resolved at every call, so the locale read by GetACP is never cached.
UINT Resolve(UINT codePage) { return codePage == CP_ACP ? GetACP() : codePage; }

const char* IconvName(UINT codePage) {
  switch (codePage) {
    case kCodePageJapanese:
      return "CP932";
    case CP_UTF8:
      return "UTF-8";
    // Any code page other than 932 and UTF-8 is treated as 1252.
    default:
      return "CP1252";
  }
}

// What a code page gives for bytes it does not define.
char16_t WideDefault(UINT codePage) { return codePage == kCodePageJapanese ? u'\u30FB' : u'\uFFFD'; }

// Wraps one iconv descriptor, closed on destruction; iconv_open reports failure as (iconv_t)-1,
// which Valid checks before any use.
class Converter {
 public:
  Converter(const char* to, const char* from) : m_hConverter(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(m_hConverter);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Valid() const { return m_hConverter != reinterpret_cast<iconv_t>(-1); }

  // Converts one unit; false when the input is not defined in the source or target.
  bool One(const char* in, std::size_t inSize, std::string& out) {
    char buffer[16];
    char* source = const_cast<char*>(in);
    char* target = buffer;
    std::size_t left = inSize;
    std::size_t room = sizeof buffer;
    // Resetting the conversion state first keeps a unit that failed before from affecting this
    // one.
    iconv(m_hConverter, nullptr, nullptr, nullptr, nullptr);
    // Input left over means iconv stopped inside the unit, which counts as a failure.
    if (iconv(m_hConverter, &source, &left, &target, &room) == static_cast<std::size_t>(-1) || left != 0) return false;
    out.append(buffer, static_cast<std::size_t>(target - buffer));
    return true;
  }

 private:
  iconv_t m_hConverter;
};

// The length of the narrow character that starts at text[0].
std::size_t NarrowCharLength(UINT codePage, std::string_view text) {
  // Shift JIS lead bytes take the next byte too; a lead byte at the very end is taken alone.
  if (codePage != kCodePageJapanese || text.size() < 2) return 1;
  const auto lead = static_cast<unsigned char>(text[0]);
  const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
  return isLead ? 2 : 1;
}

void AppendUtf16Unit(platform::WideString& wide, const std::string& utf16le) {
  // Joins little-endian byte pairs into 16-bit units; an odd last byte is ignored.
  for (std::size_t i = 0; i + 1 < utf16le.size(); i += 2)
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(utf16le[i]) |
                                         (static_cast<unsigned char>(utf16le[i + 1]) << 8)));
}

platform::WideString NarrowToWide(std::string_view text, UINT codePage) {
  platform::WideString wide;
  if (codePage == CP_UTF8) return platform::text::Utf8ToWide(text);
  Converter converter("UTF-16LE", IconvName(codePage));
  // Converting one character at a time means an undefined one replaces only itself and the rest
  // still converts.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = NarrowCharLength(codePage, text.substr(i));
    std::string unit;
    if (converter.Valid() && converter.One(text.data() + i, length, unit)) {
      AppendUtf16Unit(wide, unit);
    } else {
      // 1252 leaves five bytes undefined, which Windows passes through as C1 controls.
      const auto byte = static_cast<unsigned char>(text[i]);
      // For 932, or for a two-byte character that fails, the code page's default character is used
      // instead.
      wide.push_back(codePage == kCodePageWestern && length == 1 ? static_cast<char16_t>(byte) : WideDefault(codePage));
    }
    i += length;
  }
  return wide;
}

std::string WideToNarrow(platform::WideStringView wide, UINT codePage, bool* usedDefault) {
  if (codePage == CP_UTF8) return platform::text::WideToUtf8(wide);
  std::string text;
  Converter converter(IconvName(codePage), "UTF-16LE");
  for (std::size_t i = 0; i < wide.size();) {
    std::size_t units = 1;
    // A valid surrogate pair goes to iconv together; a lone surrogate goes alone, fails, and turns
    // into "?".
    if (wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF)
      units = 2;
    std::string in;
    for (std::size_t u = 0; u < units; ++u) {
      // Low byte first, to match the UTF-16LE source encoding.
      in.push_back(static_cast<char>(wide[i + u] & 0xFF));
      in.push_back(static_cast<char>(wide[i + u] >> 8));
    }
    if (!converter.Valid() || !converter.One(in.data(), in.size(), text)) {
      text.push_back('?');
      if (usedDefault) *usedDefault = true;
    }
    i += units;
  }
  return text;
}

}  // namespace

UINT GetACP() { return platform::text::UserLocaleIsJapanese() ? kCodePageJapanese : kCodePageWestern; }

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR text, int length, LPWSTR wide, int wideSize) {
  // A null text, a negative size or a nonzero size without a buffer gives 0.
  if (!text || wideSize < 0 || (wideSize > 0 && !wide)) return 0;
  const bool withTerminator = length < 0;
  // A negative length means NUL-terminated, and the terminator is converted too, so the count
  // includes it.
  std::string_view source = withTerminator ? std::string_view(text, std::strlen(text) + 1)
                                           : std::string_view(text, static_cast<std::size_t>(length));
  const platform::WideString converted = NarrowToWide(source, Resolve(codePage));
  const int needed = static_cast<int>(converted.size());
  // A size of 0 only measures; a buffer too small gives 0 and is left unwritten.
  if (wideSize == 0) return needed;
  if (needed > wideSize) return 0;
  std::memcpy(wide, converted.data(), converted.size() * sizeof(char16_t));
  return needed;
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR wide, int length, LPSTR text, int textSize, LPCSTR,
                        BOOL* usedDefault) {
  if (!wide || textSize < 0 || (textSize > 0 && !text)) return 0;
  std::size_t count = 0;
  // A negative length counts up to and including the terminating 0 unit.
  if (length < 0) {
    while (wide[count] != 0) ++count;
    ++count;
  } else {
    count = static_cast<std::size_t>(length);
  }
  bool defaulted = false;
  const std::string converted = WideToNarrow(platform::WideStringView(wide, count), Resolve(codePage), &defaulted);
  // Reported whether or not the caller's buffer then fits.
  if (usedDefault) *usedDefault = defaulted ? TRUE : FALSE;
  const int needed = static_cast<int>(converted.size());
  if (textSize == 0) return needed;
  if (needed > textSize) return 0;
  std::memcpy(text, converted.data(), converted.size());
  return needed;
}
