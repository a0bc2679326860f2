#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/path/path.h"

namespace platform::path {

std::string detail::UrlPathOf(std::string_view absoluteFolder) { return std::string(absoluteFolder); }

std::size_t detail::RootLength(std::string_view path) { return !path.empty() && path.front() == '/' ? 1 : 0; }

char Separator() { return '/'; }

bool IsSeparator(char c) { return c == '/'; }

bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string Absolute(std::string_view path) {
  if (IsAbsolute(path)) return std::string(path);
  std::vector<char> folder(PATH_MAX);
  if (!::getcwd(folder.data(), folder.size())) return {};
  return Join(folder.data(), path);
}

std::string ProgramFileName(std::string_view name) { return std::string(name); }

std::string LibraryFileName(std::string_view name) { return std::string(name) + ".so"; }

}  // namespace platform::path
