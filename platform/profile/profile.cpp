/*
 * Implements the Win32-named profile calls and their C++ counterparts on top of the grammar, edit
 * and file layers. A read loads the file's bytes into a FileText once. It converts section and key
 * names into the file's text (UTF-8 for UTF-16 files) and converts found values back. A write
 * gathers ProfileChange records, checks each with IsWritable, then hands an edit closure to
 * UpdateFile, which runs it on the current bytes under the folder lock. EditFile decodes a UTF-16
 * file, applies the edits and encodes it again, and a failed write is told to NotifyStoreFailed
 * and, for the A functions, turned into errno.
 */
#include "platform/profile/profile.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/crt/text.h"
#include "platform/profile/profile_edit.h"
#include "platform/profile/profile_text.h"
#include "platform/profile/store_failed.h"
#include "platform/text/code_page.h"

namespace platform::profile {

namespace {

// Copies as much of `text` as fits, leaving room for the NUL.
DWORD CopyCut(std::string_view text, LPSTR buffer, DWORD size) {
  return static_cast<DWORD>(crt::CopyTerminated(text, buffer, size));
}

// A NUL-separated list that ends in a second NUL; a list that does not fit is cut at a
// whole byte and still ends in two NULs, and the result is then size - 2.
DWORD CopyList(const std::string& list, LPSTR buffer, DWORD size) {
  // A buffer too small for the two closing NULs gets only an empty text; callers have already made
  // sure size is at least 1, so buffer[0] is in range.
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  // Each name in `list` already ends in its own NUL, so one more byte holds the closing NUL:
  // "a\0b\0" (4 bytes) fits a size of 5 and returns 4.
  if (list.size() + 1 <= size) {
    std::memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = '\0';
    return static_cast<DWORD>(list.size());
  }
  // Cut case: with size 4 the same list keeps "a\0" and gets NULs at 2 and 3, returning 2; a
  // smaller size can stop inside a name, which then ends in the two NULs.
  std::memcpy(buffer, list.data(), size - 2);
  buffer[size - 2] = buffer[size - 1] = '\0';
  return size - 2;
}

// Collects every section header name in file order, each followed by a NUL, the form CopyList
// expects; a header that occurs twice is listed twice.
std::string ListSections(std::string_view text) {
  std::string list;
  LineReader reader(text);
  for (LineSpan line; reader.Next(line);) {
    const ParsedLine parsed = ParseLine(text.substr(line.begin, line.end - line.begin));
    if (parsed.kind == LineKind::Section) list.append(parsed.name).push_back('\0');
  }
  return list;
}

// An unknown section gives an empty list.
std::string ListKeys(std::string_view text, std::string_view section) {
  std::string list;
  const Lookup found = Find(text, section, std::nullopt);
  if (!found.sectionFound) return list;
  // Lines up to the header belong to other sections.
  const std::string_view body = text.substr(0, found.sectionEnd);
  LineReader reader(body);
  for (LineSpan line; reader.Next(line);) {
    // Lines that start before the offset after the header are skipped, so only the section's own
    // body is read.
    if (line.begin < found.header.next) continue;
    const ParsedLine parsed = ParseLine(body.substr(line.begin, line.end - line.begin));
    if (parsed.kind == LineKind::Key) list.append(parsed.name).push_back('\0');
  }
  return list;
}

// Names and values come in the caller's code page, while a UTF-16 file's text is UTF-8 here.
std::string InFile(const FileText& content, std::string_view text) {
  return content.encoding == TextEncoding::Bytes ? std::string(text) : text::AnsiToUtf8(text);
}

std::string FromFile(const FileText& content, std::string_view text) {
  return content.encoding == TextEncoding::Bytes ? std::string(text) : text::Utf8ToAnsi(text);
}

// Names go into the file's text before the lookup and the value comes back out of it, so callers
// see one code page whatever the file's encoding.
std::optional<std::string> ValueIn(const FileText& content, std::string_view section, std::string_view key) {
  const auto value = FindValue(content.text, InFile(content, section), InFile(content, key));
  return value ? std::optional<std::string>(FromFile(content, *value)) : std::nullopt;
}

// The edit of a write in the file's own encoding; a UTF-16 file that is cut short is refused.
std::optional<std::string> EditFile(std::string_view bytes, std::span<const ProfileChange> changes,
                                    std::error_code& refusal) {
  // An 8-bit file is edited as it is; only a file with a UTF-16 mark is decoded.
  const TextEncoding encoding = EncodingOf(bytes);
  if (encoding == TextEncoding::Bytes) return EditText(bytes, changes);
  std::string text;
  // Setting `refusal` and returning nothing makes UpdateFile write nothing, while WriteChanges
  // still reports the refusal.
  if (!DecodeUtf16(bytes, encoding, text)) {
    refusal = ProfileError::BadEncoding;
    return std::nullopt;
  }
  // Changes arrive in the caller's code page, so each section, key and value is converted to UTF-8
  // to match the decoded text; absent keys and values stay absent.
  std::vector<ProfileChange> unicode;
  const auto utf8 = [](const std::optional<std::string>& ansi) {
    return ansi ? std::optional<std::string>(text::AnsiToUtf8(*ansi)) : std::nullopt;
  };
  for (const ProfileChange& change : changes)
    unicode.push_back({text::AnsiToUtf8(change.section), utf8(change.key), utf8(change.value)});
  const std::optional<std::string> edited = EditText(text, unicode);
  // Nothing from EditText means the text already holds the values, so nothing is written.
  return edited ? std::optional<std::string>(EncodeUtf16(*edited, encoding)) : std::nullopt;
}

FileText ContentOf(const std::string& file) {
  FileText content;
  (void)ReadFile(file, content);  // an unreadable file reads as missing, as the Win32 calls do
  return content;
}

}  // namespace

std::optional<std::string> ReadString(const FileText& content, std::string_view section, std::string_view key) {
  return ValueIn(content, section, key);
}

std::optional<std::string> ReadString(const std::string& file, std::string_view section, std::string_view key) {
  return ReadString(ContentOf(file), section, key);
}

std::int32_t ReadInt(const FileText& content, std::string_view section, std::string_view key,
                     std::int32_t defaultValue) {
  const auto value = ValueIn(content, section, key);
  // A missing key and an empty value both fall back to the default; any other value goes to
  // LeadingInteger.
  if (!value || value->empty()) return defaultValue;
  return crt::LeadingInteger(*value);
}

std::int32_t ReadInt(const std::string& file, std::string_view section, std::string_view key,
                     std::int32_t defaultValue) {
  return ReadInt(ContentOf(file), section, key, defaultValue);
}

DWORD CopyProfileString(const FileText& content, LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer,
                        DWORD size) {
  // Checked before anything is built because CopyList writes buffer[0] even for a tiny size.
  if (!buffer || size == 0) return 0;
  const std::string_view text = content.text;
  // A null section lists section names, a null key the section's key names; each list is converted
  // back to the caller's code page as a whole.
  if (!section) return CopyList(FromFile(content, ListSections(text)), buffer, size);
  if (!key) return CopyList(FromFile(content, ListKeys(text, InFile(content, section))), buffer, size);
  if (const auto value = ValueIn(content, section, key)) return CopyCut(*value, buffer, size);
  // A missing key falls back to the default with trailing spaces removed, so "abc  " gives "abc";
  // a null default copies an empty text.
  std::string_view fallback = defaultText ? defaultText : "";
  while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);
  return CopyCut(fallback, buffer, size);
}

bool HasSection(const FileText& content, std::string_view section) {
  return Find(content.text, InFile(content, section), std::nullopt).sectionFound;
}

// The whole file is read only for ReadFile's result; a missing file gives no error, since ReadFile
// treats ENOENT as an empty file.
std::error_code CheckReadable(const std::string& file) {
  FileText content;
  return ReadFile(file, content);
}

std::error_code Write(const std::string& file, std::string_view section, std::optional<std::string_view> key,
                      std::optional<std::string_view> value, const WriteOptions& options) {
  const auto owned = [](std::optional<std::string_view> text) {
    return text ? std::optional<std::string>(*text) : std::nullopt;
  };
  const ProfileChange change{std::string(section), owned(key), owned(value)};
  // A single write goes through the same path as a batch of one, so it gets the same checks,
  // atomic replace and failure report.
  return WriteChanges(file, std::span(&change, 1), options);
}

std::error_code WriteChanges(const std::string& file, std::span<const ProfileChange> changes,
                             const WriteOptions& options) {
  // `refusal` is kept apart from `error` because EditFile can refuse only from inside UpdateFile's
  // edit callback.
  std::error_code error, refusal;
  // Every change is checked before the file is touched, so one unwritable change stops all of
  // them.
  for (const ProfileChange& change : changes)
    if (!IsWritable(change)) error = ProfileError::TextNotWritable;
  if (!error) {
    const auto edit = [&](std::string_view current) { return EditFile(current, changes, refusal); };
    error = UpdateFile(file, edit, options);
  }
  // UpdateFile succeeds without writing when the edit returns nothing, so a refusal recorded by
  // EditFile becomes the result here.
  if (!error) error = refusal;
  if (error) NotifyStoreFailed(file, error);
  return error;
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR buffer, DWORD size, LPCSTR file) {
  if (!buffer || size == 0) return 0;
  // A null file name reads as an empty, missing file, so the default or empty lists come back.
  return CopyProfileString(file ? ContentOf(file) : FileText{}, section, key, defaultText, buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file) {
  // Any null argument returns the default without reading; the cast gives a negative integer's
  // unsigned form.
  if (!section || !key || !file) return static_cast<UINT>(defaultValue);
  return static_cast<UINT>(ReadInt(file, section, key, defaultValue));
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  // A missing section or file fails with EINVAL before any file work.
  if (!section || !file) {
    errno = EINVAL;
    return FALSE;
  }
  // A null key or value becomes an absent optional, which makes the edit delete the section or the
  // key.
  const auto given = [](LPCSTR text) { return text ? std::optional<std::string_view>(text) : std::nullopt; };
  const std::error_code error = Write(file, section, given(key), given(value));
  // Profile errors become the matching errno values; for other errors ErrnoOf passes the error's
  // own value through.
  if (error) errno = ErrnoOf(error);
  return error ? FALSE : TRUE;
}

}  // namespace platform::profile
