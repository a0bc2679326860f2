/*
 * Converts between UTF-16 file bytes with a byte order mark and the UTF-8 text the grammar reads.
 * EncodingOf picks the encoding from the first two bytes, DecodeUtf16 turns code units into UTF-8,
 * and EncodeUtf16 does the reverse, writing the mark first. A surrogate pair becomes one code
 * point and goes back to a pair; a lone surrogate passes through as a code point of its own.
 */
#include "platform/profile/profile_encoding.h"

#include "platform/text/code_page.h"

namespace platform::profile {

namespace {

constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

char32_t UnitAt(std::string_view bytes, std::size_t at, TextEncoding encoding) {
  const auto first = static_cast<unsigned char>(bytes[at]);
  const auto second = static_cast<unsigned char>(bytes[at + 1]);
  // Little-endian puts the low byte first, so bytes 0x41 0x00 give 0x0041.
  return encoding == TextEncoding::Utf16Le ? (second << 8 | first) : (first << 8 | second);
}

void PutUnit(std::string& bytes, char32_t unit, TextEncoding encoding) {
  const auto high = static_cast<char>(unit >> 8);
  const auto low = static_cast<char>(unit & 0xFF);
  if (encoding == TextEncoding::Utf16Le) {
    bytes.push_back(low);
    bytes.push_back(high);
  } else {
    bytes.push_back(high);
    bytes.push_back(low);
  }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// One code point of UTF-8 at `at`, moving past it; a byte that starts none stands for itself
// as U+FFFD, so that any text can be encoded.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte's top bits give the length: 0xxxxxxx one byte, 110xxxxx two, 1110xxxx three,
  // 11110xxx four.
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    ++at;
    return 0xFFFD;
  }
  char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    // 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9; nothing rejects surrogate values, so 0xED 0xA0
    // 0x80 gives 0xD800 back.
    code = (code << 6) | (next & 0x3F);
  }
  at += length;
  return code;
}

}  // namespace

TextEncoding EncodingOf(std::string_view bytes) {
  if (bytes.substr(0, 2) == kLittleEndianMark) return TextEncoding::Utf16Le;
  if (bytes.substr(0, 2) == kBigEndianMark) return TextEncoding::Utf16Be;
  return TextEncoding::Bytes;
}

bool DecodeUtf16(std::string_view bytes, TextEncoding encoding, std::string& text) {
  // The first two bytes are dropped unseen, so callers pass only bytes that EncodingOf found
  // marked.
  bytes.remove_prefix(2);
  if (bytes.size() % 2 != 0) return false;
  text.clear();
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    char32_t unit = UnitAt(bytes, at, encoding);
    if (IsHighSurrogate(unit) && at + 2 < bytes.size() && IsLowSurrogate(UnitAt(bytes, at + 2, encoding))) {
      // 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a high surrogate without
      // a low one after it is kept as it is.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (UnitAt(bytes, at + 2, encoding) - 0xDC00);
      at += 2;
    }
    platform::text::AppendUtf8(text, unit);
  }
  return true;
}

bool ToGrammarText(std::string& bytes, TextEncoding& encoding) {
  encoding = EncodingOf(bytes);
  if (encoding == TextEncoding::Bytes) return true;
  std::string decoded;
  if (!DecodeUtf16(bytes, encoding, decoded)) return false;
  // `bytes` is replaced only after a whole decode, so on failure it stays as read.
  bytes = std::move(decoded);
  return true;
}

std::string EncodeUtf16(std::string_view text, TextEncoding encoding) {
  std::string bytes(encoding == TextEncoding::Utf16Le ? kLittleEndianMark : kBigEndianMark);
  bytes.reserve(2 + text.size() * 2);
  for (std::size_t at = 0; at < text.size();) {
    char32_t code = NextCodePoint(text, at);
    // A four-byte sequence can hold values up to 0x1FFFFF, more than UTF-16 can carry.
    if (code > 0x10FFFF) code = 0xFFFD;
    if (code >= 0x10000) {
      // 0x1F600 splits into 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
      PutUnit(bytes, 0xD800 + ((code - 0x10000) >> 10), encoding);
      PutUnit(bytes, 0xDC00 + ((code - 0x10000) & 0x3FF), encoding);
    } else {
      PutUnit(bytes, code, encoding);
    }
  }
  return bytes;
}

}  // namespace platform::profile
