/*
 * Thin wrappers over the platform profile functions. They make NUL-terminated copies of the
 * section, key and default, and return results as std::string, int, optional text or
 * std::error_code. WriteKeys turns its key writes into profile changes, all in the same section,
 * and hands them over in one call.
 */
#include "settings/settings_file.h"

#include <vector>

#include "platform/profile/profile.h"

namespace tessaly {

std::string ReadText(const std::string& file, std::string_view section, std::string_view key,
                     std::string_view defaultText, unsigned bufferSize) {
  // The vector has one spare byte, but only bufferSize is passed, so at most bufferSize - 1
  // characters come back.
  std::vector<char> buffer(bufferSize + 1u);
  // Copies are made because a string_view need not end in a NUL, and the profile call needs C
  // strings.
  const std::string sectionName(section), keyName(key), fallback(defaultText);
  const DWORD length = platform::profile::GetPrivateProfileStringA(
      sectionName.c_str(), keyName.c_str(), fallback.c_str(), buffer.data(), bufferSize, file.c_str());
  // The returned length, not a search for a NUL, decides how long the result is.
  return std::string(buffer.data(), length);
}

int ReadWholeNumber(const std::string& file, std::string_view section, std::string_view key, int defaultValue) {
  const std::string sectionName(section), keyName(key);
  return static_cast<int>(
      platform::profile::GetPrivateProfileIntA(sectionName.c_str(), keyName.c_str(), defaultValue, file.c_str()));
}

std::optional<std::string> ReadWholeText(const std::string& file, std::string_view section, std::string_view key) {
  return platform::profile::ReadString(file, section, key);
}

std::error_code WriteText(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view value) {
  return platform::profile::Write(file, section, key, value);
}

std::error_code DeleteKey(const std::string& file, std::string_view section, std::string_view key) {
  // A change with no value deletes the key.
  return platform::profile::Write(file, section, key, std::nullopt);
}

std::error_code WriteKeys(const std::string& file, std::string_view section, std::span<const KeyWrite> writes) {
  std::vector<platform::profile::ProfileChange> changes;
  changes.reserve(writes.size());
  // Each change repeats the same section, so the batch touches only that section.
  for (const KeyWrite& write : writes) changes.push_back({std::string(section), std::string(write.key), write.value});
  return platform::profile::WriteChanges(file, changes);
}

}  // namespace tessaly
