/*
 * Locale-free C runtime text rules over string views: a wrapping atoi, ASCII case-insensitive
 * equality, prefix test and ordering, and a bounded copy that terminates any non-null buffer of
 * nonzero size.
 */
#include "platform/crt/text.h"

#include <algorithm>
#include <cstring>

namespace platform::crt {

namespace {
// Space plus tab through carriage return, the characters isspace accepts in the C locale.
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::int32_t LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint32_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  // Unsigned arithmetic makes overflow wrap: "-12" gives 12, then 0u - 12, which converts back to
  // -12.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (AsciiLower(text[i]) != AsciiLower(prefix[i])) return false;
  return true;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned bytes, so non-ASCII bytes sort after ASCII ones.
    const auto left = static_cast<unsigned char>(AsciiLower(a[i]));
    const auto right = static_cast<unsigned char>(AsciiLower(b[i]));
    if (left != right) return left < right ? -1 : 1;
  }
  // Equal up to the shorter length, the shorter sorts first: "ab" before "ABC".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::size_t CopyTerminated(std::string_view text, char* buffer, std::size_t size) {
  if (!buffer || size == 0) return 0;
  // One byte is kept for the NUL: "hello" into 4 bytes copies "hel" and returns 3.
  const std::size_t copied = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), copied);
  buffer[copied] = '\0';
  return copied;
}

}  // namespace platform::crt
