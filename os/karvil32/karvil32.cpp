/*
 * C entry points for the user's language, a path's folder and malloc-backed string holders.
 */
#include "os/karvil32/karvil32.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/path/path.h"
#include "platform/text/user_locale.h"

extern "C" {

int os_get_os_lang(void) { return platform::text::UserLocaleIsJapanese() ? OS_LANG_JAPANESE : OS_LANG_WESTERN; }

int os_get_dir_name(const char* path, char* buffer) {
  if (!buffer) return -1;
  buffer[0] = '\0';
  if (!path) return -1;
  const std::string folder = platform::path::FolderOf(path);
  // A folder that would not fit with its terminator fails, leaving the buffer empty.
  if (folder.size() >= OS_DIR_NAME_BUFFER) return -1;
  std::memcpy(buffer, folder.data(), folder.size());
  buffer[folder.size()] = '\0';
  return 0;
}

OsStrSb xfvOsStrCreate(const char* text) {
  // Null text gives an empty holder, not a null one; only a failed allocation returns {nullptr,
  // 0}.
  const std::size_t length = text ? std::strlen(text) : 0;
  OsStrSb holder{static_cast<char*>(std::malloc(length + 1)), static_cast<unsigned long>(length)};
  if (!holder.text) return {nullptr, 0};
  if (length) std::memcpy(holder.text, text, length);
  holder.text[length] = '\0';
  return holder;
}

void xfvOsStrDestruct(OsStrSb* holder) {
  if (!holder) return;
  std::free(holder->text);
  // Clearing the fields means a second call on the same holder frees nothing.
  holder->text = nullptr;
  holder->length = 0;
}

}  // extern "C"
