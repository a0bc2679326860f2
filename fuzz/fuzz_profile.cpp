// Any bytes as the text of a profile file, all in memory (no file, no flush), so that a minute
// gives millions of runs on inputs of any size:
// - every read answers as the Win32 calls do, without a crash, and with work (counted, not
//   timed) bounded by a constant times the text's size, whatever its line ends;
// - a write that the layer accepts reads back as written and leaves another key as it was,
//   and several changes as one give the text of the single writes in turn;
// - UTF-16 text survives being decoded for the grammar and encoded again, byte for byte.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/profile/profile.h"
#include "platform/profile/profile_edit.h"
#include "platform/profile/profile_encoding.h"
#include "platform/profile/profile_text.h"

namespace {

using namespace platform::profile;

// One pass per kind of line end: at most twice the text's size.
void CheckLinearRead(std::string_view text) {
  LineReader reader(text);
  std::size_t lines = 0;
  for (LineSpan line; reader.Next(line);) {
    Check(line.begin <= line.end && line.end <= line.next && line.next <= text.size());
    ++lines;
  }
  Check(lines <= text.size());
  Check(reader.BytesExamined() <= 2 * text.size());
}

// The Win32 reads on the text, with a small buffer: always cut and terminated.
void CheckReads(const std::string& text, const std::string& section, const std::string& key, DWORD size) {
  const FileText content{true, text, TextEncoding::Bytes};
  std::string buffer(size + 1, '\x7f');
  const DWORD copied = CopyProfileString(content, section.c_str(), key.c_str(), "d", buffer.data(), size);
  Check(size == 0 ? copied == 0 : copied < size && buffer[copied] == '\0');
  const DWORD listed = CopyProfileString(content, nullptr, nullptr, nullptr, buffer.data(), size);
  Check(size < 2 ? listed == 0 : listed < size && buffer[listed] == '\0');
  (void)CopyProfileString(content, section.c_str(), nullptr, nullptr, buffer.data(), size);
  (void)ReadInt(content, section, key, 7);
}

// A write that is accepted reads back as written; another key stays as it was.
void CheckRoundTrip(std::string_view text, const ProfileChange& change, const std::string& otherSection,
                    const std::string& otherKey) {
  if (!IsWritable(change)) return;  // refused: nothing is written
  const std::optional<std::string> edited = EditText(text, change.section, change.key, change.value);
  const std::string_view after = edited ? std::string_view(*edited) : text;
  if (change.value)
    Check(FindValue(after, change.section, *change.key) == std::optional<std::string_view>(*change.value));
  const bool same = NamesMatch(TrimBlanks(change.section), TrimBlanks(otherSection)) &&
                    NamesMatch(TrimBlanks(*change.key), TrimBlanks(otherKey));
  if (!same) Check(FindValue(after, otherSection, otherKey) == FindValue(text, otherSection, otherKey));
}

// Several changes as one edit are the single edits one after the other.
void CheckChanges(std::string_view text, const std::vector<ProfileChange>& changes) {
  std::string sequential(text);
  for (const ProfileChange& change : changes)
    if (auto next = EditText(sequential, change.section, change.key, change.value)) sequential = std::move(*next);
  const std::optional<std::string> together = EditText(text, changes);
  Check(together ? *together == sequential && sequential != text : sequential == text);
}

// UTF-16 decoded for the grammar and encoded again gives the same bytes.
void CheckUtf16(std::string_view text) {
  if (text.size() % 2 != 0) return;
  for (const std::string mark : {"\xFF\xFE", "\xFE\xFF"}) {
    const std::string bytes = mark + std::string(text);
    const TextEncoding encoding = EncodingOf(bytes);
    std::string decoded;
    Check(DecodeUtf16(bytes, encoding, decoded));
    Check(EncodeUtf16(decoded, encoding) == bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(24);
  const std::string key = input.ConsumeRandomLengthString(24);
  const std::string value = input.ConsumeRandomLengthString(48);
  const std::string otherSection = input.ConsumeRandomLengthString(24);
  const std::string otherKey = input.ConsumeRandomLengthString(24);
  const DWORD bufferSize = input.ConsumeIntegralInRange<DWORD>(0, 300);
  const std::string text = input.ConsumeRemainingBytesAsString();

  CheckLinearRead(text);
  CheckReads(text, section, key, bufferSize);
  const ProfileChange set{section, key, value};
  const ProfileChange remove{section, key, std::nullopt};
  CheckRoundTrip(text, set, otherSection, otherKey);
  CheckRoundTrip(text, remove, otherSection, otherKey);
  CheckChanges(text, {set, {otherSection, otherKey, std::nullopt}, {otherSection, key, value}});
  CheckUtf16(text);
  return 0;
}
