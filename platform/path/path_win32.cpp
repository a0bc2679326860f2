#include <string>

#include "platform/path/path.h"
#include "win32/kernel32.h"

namespace platform::path {

// "/C:/App" from "C:\App": a drive's path in a URL begins with "/".
std::string detail::UrlPathOf(std::string_view absoluteFolder) {
  std::string url = "/";
  for (const char c : absoluteFolder) url += IsSeparator(c) ? '/' : c;
  return url;
}

std::size_t detail::RootLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return path.size() >= 3 && IsSeparator(path[2]) ? 3 : 2;
  return !path.empty() && IsSeparator(path.front()) ? 1 : 0;
}

char Separator() { return '\\'; }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAbsolute(std::string_view path) {
  const bool drive = path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]);
  return drive || (!path.empty() && IsSeparator(path.front()));
}

std::string Absolute(std::string_view path) {
  if (IsAbsolute(path)) return std::string(path);
  const DWORD needed = GetCurrentDirectoryA(0, nullptr);
  if (needed == 0) return {};
  std::string folder(needed, '\0');
  const DWORD length = GetCurrentDirectoryA(needed, folder.data());
  if (length == 0 || length >= needed) return {};
  folder.resize(length);
  return Join(folder, path);
}

std::string ProgramFileName(std::string_view name) { return std::string(name) + ".exe"; }

std::string LibraryFileName(std::string_view name) { return std::string(name) + ".dll"; }

}  // namespace platform::path
