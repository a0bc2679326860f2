/*
 * Turns one requested change into the smallest splice of the file's text. Find locates the section
 * and key lines, and setting a key, deleting a key or deleting a section each replace one byte
 * range with new text or with nothing, leaving all other bytes alone. EncodeValue quotes values
 * that a read would alter. IsWritable runs the parser over the lines a write would produce and
 * accepts only names and values that parse back unchanged. Returning nothing means the text stays
 * as it is.
 */
#include "platform/profile/profile_edit.h"

#include "platform/profile/profile_text.h"

namespace platform::profile {

namespace {

// True when a read would strip blanks or a pair of quotes, so the value must be quoted to come
// back whole.
bool ChangedByRead(std::string_view value) {
  return TrimBlanks(value).size() != value.size() || RemoveQuotes(value).size() != value.size();
}

// Replaces bytes [from, to) of `text` with `insert`; equal `from` and `to` only insert.
std::string Splice(std::string_view text, std::size_t from, std::size_t to, std::string_view insert) {
  std::string result;
  result.reserve(text.size() - (to - from) + insert.size());
  result.append(text.substr(0, from)).append(insert).append(text.substr(to));
  return result;
}

std::string KeyLine(std::string_view name, std::string_view value) {
  std::string line(name);
  line += '=';
  line += EncodeValue(value);
  return line;
}

std::optional<std::string> AppendSection(std::string_view text, std::string_view section, std::string_view key,
                                         std::string_view value) {
  const std::string_view eol = LineEndOf(text);
  std::string added;
  // Text that ends without a line end gets one first, so the new header starts its own line.
  const bool ends_open = !text.empty() && text.back() != '\n' && text.back() != '\r' && text != "\xEF\xBB\xBF";
  if (ends_open) added += eol;
  added.append("[").append(section).append("]").append(eol).append(KeyLine(key, value)).append(eol);
  return Splice(text, text.size(), text.size(), added);
}

std::optional<std::string> InsertKey(std::string_view text, const Lookup& found, std::string_view key,
                                     std::string_view value) {
  const std::string_view eol = LineEndOf(text);
  // A new key goes right after the section's last non-blank line, before any blank lines that
  // close the section; if that line is the file's last and has no line end, one is added before
  // the key.
  const LineSpan& after = found.last_nonblank;
  std::string added = after.HasLineEnd() ? std::string() : std::string(eol);
  added.append(KeyLine(key, value)).append(eol);
  return Splice(text, after.next, after.next, added);
}

std::optional<std::string> SetKey(std::string_view text, std::string_view section, std::string_view key,
                                  std::string_view value) {
  const Lookup found = Find(text, section, key);
  if (!found.section_found) return AppendSection(text, section, key, value);
  if (!found.key_found) return InsertKey(text, found, key, value);
  // An unchanged encoded value means no edit, so no write happens.
  if (found.key.has_value && found.key.value == EncodeValue(value)) return std::nullopt;
  // The name keeps its spelling in the file; the line keeps its own line end.
  return Splice(text, found.key_line.begin, found.key_line.end, KeyLine(found.key.name, value));
}

std::optional<std::string> DeleteKey(std::string_view text, std::string_view section, std::string_view key) {
  const Lookup found = Find(text, section, key);
  if (!found.key_found) return std::nullopt;
  // Removing up to `next` takes the line end with the line, leaving no empty line behind.
  return Splice(text, found.key_line.begin, found.key_line.next, {});
}

std::optional<std::string> DeleteSection(std::string_view text, std::string_view section) {
  const Lookup found = Find(text, section, std::nullopt);
  if (!found.section_found) return std::nullopt;
  // Removes everything from the header to the section's end, body included.
  return Splice(text, found.header.begin, found.section_end, {});
}

}  // namespace

std::string EncodeValue(std::string_view value) {
  // " a" is stored as "\" a\"", and "\"a\"" as "\"\"a\"\""; a read turns each back into the value
  // given.
  if (!ChangedByRead(value)) return std::string(value);
  std::string quoted;
  quoted.reserve(value.size() + 2);
  quoted.append("\"").append(value).append("\"");
  return quoted;
}

bool IsWritable(std::string_view section, std::optional<std::string_view> key, std::optional<std::string_view> value) {
  // Whatever is written must read back as itself: one line, parsed as the header or the key asked for.
  const auto one_line = [](std::string_view text) { return text.find_first_of("\r\n") == text.npos; };
  section = TrimBlanks(section);
  const std::string header = "[" + std::string(section) + "]";
  const ParsedLine parsed_header = ParseLine(header);
  // The section is trimmed first, as EditText trims it, and must parse back from its own header
  // under the same name.
  if (!one_line(section) || parsed_header.kind != LineKind::Section || parsed_header.name != section) return false;
  if (!key) return true;
  const std::string_view name = TrimBlanks(*key);
  if (!one_line(name)) return false;
  if (!value) return true;
  const std::string line = KeyLine(name, *value);
  const ParsedLine parsed = ParseLine(line);
  // The built line must parse as a key of the same name whose unquoted value equals the value
  // given.
  return one_line(*value) && parsed.kind == LineKind::Key && parsed.name == name && parsed.has_value &&
         RemoveQuotes(parsed.value) == *value;
}

std::optional<std::string> EditText(std::string_view text, std::string_view section,
                                    std::optional<std::string_view> key, std::optional<std::string_view> value) {
  // Names are trimmed as IsWritable trims them, so the check and the edit see the same names.
  section = TrimBlanks(section);
  if (!key) return DeleteSection(text, section);
  const std::string_view name = TrimBlanks(*key);
  if (!value) return DeleteKey(text, section, name);
  return SetKey(text, section, name, *value);
}

}  // namespace platform::profile
