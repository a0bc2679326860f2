#pragma once

// Reads and writes of section "WEB" of a settings file, with the buffer sizes the callers
// use, so that what a caller sees is what the profile functions give it.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace tessaly {

inline constexpr std::string_view kWebSection = "WEB";

// A text read with a buffer of `bufferSize` bytes: at most bufferSize - 1 characters.
std::string ReadText(const std::string& file, std::string_view section, std::string_view key,
                     std::string_view defaultText, unsigned bufferSize);

// The integer read of the profile functions.
int ReadWholeNumber(const std::string& file, std::string_view section, std::string_view key, int defaultValue);

// The whole stored text, or nothing when the read would give the default: for callers that
// must not lose a value longer than their buffer.
std::optional<std::string> ReadWholeText(const std::string& file, std::string_view section, std::string_view key);

std::error_code WriteText(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view value);
std::error_code DeleteKey(const std::string& file, std::string_view section, std::string_view key);

// One key of a store: its new text, or nothing to delete it.
struct KeyWrite {
  std::string_view key;
  std::optional<std::string> value;
};

// The writes in order as one change of the file, as a tab or a dialog stores: every key is
// written, or on a failure none, and the failure is the whole store's.
std::error_code WriteKeys(const std::string& file, std::string_view section, std::span<const KeyWrite> writes);

}  // namespace tessaly
