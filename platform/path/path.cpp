#include "platform/path/path.h"

#include <algorithm>

namespace platform::path {

namespace {

bool KeptInUrl(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::size_t LastSeparator(std::string_view path) {
  for (std::size_t at = path.size(); at > 0; --at)
    if (IsSeparator(path[at - 1])) return at - 1;
  return std::string_view::npos;
}

std::string FolderOf(std::string_view path) {
  const std::size_t root = detail::RootLength(path);
  while (path.size() > std::max<std::size_t>(root, 1) && IsSeparator(path.back())) path.remove_suffix(1);
  const std::size_t last = LastSeparator(path);
  if (last == std::string_view::npos) return root ? std::string(path.substr(0, root)) : std::string(".");
  return std::string(path.substr(0, last < root ? root : last));
}

std::string Join(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (!joined.empty() && !IsSeparator(joined.back())) joined += Separator();
  return joined.append(name);
}

std::string FileUrlOf(std::string_view absoluteFolder) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : detail::UrlPathOf(absoluteFolder)) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeptInUrl(byte)) {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0xF];
    }
  }
  return url;
}

}  // namespace platform::path
