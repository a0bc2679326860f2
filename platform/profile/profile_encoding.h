#pragma once

// The encodings of profile files. As with the Win32 profile functions, a file that starts
// with a UTF-16 byte order mark is Unicode text, read and written as such; any other file is
// 8-bit text whose bytes pass through as they are (a UTF-8 mark included).

#include <string>
#include <string_view>

namespace platform::profile {

enum class TextEncoding { Bytes, Utf16Le, Utf16Be };

// What a file's bytes announce by their start.
TextEncoding EncodingOf(std::string_view bytes);

// UTF-16 text after its mark as UTF-8, for the grammar, which reads bytes. Nothing is lost: an
// unpaired surrogate takes its three-byte form, which EncodeUtf16 turns back into itself.
// False for text that ends in the middle of a code unit.
bool DecodeUtf16(std::string_view bytes, TextEncoding encoding, std::string& text);

// A file's bytes as the grammar reads them, in place, and the encoding they came in; false
// for UTF-16 text that ends in the middle of a code unit.
bool ToGrammarText(std::string& bytes, TextEncoding& encoding);

// The text of DecodeUtf16 (or any UTF-8) as UTF-16 with its mark first.
std::string EncodeUtf16(std::string_view text, TextEncoding encoding);

}  // namespace platform::profile
