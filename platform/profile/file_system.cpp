#include "platform/profile/file_system.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/profile/file_faults.h"
#include "platform/profile/profile_errors.h"
#include "platform/profile/profile_file.h"

namespace platform::profile {

std::error_code LastError() { return {errno, std::generic_category()}; }

void Fd::Reset(int fd) {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = fd;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads straight into the text: the file's size is known, one more read finds the end.
std::error_code ReadAll(int fd, std::string& text, std::size_t expected) {
  if (expected > kMaxFileSize) return ProfileError::FileTooLarge;
  text.resize(expected + 1);
  std::size_t filled = 0;
  for (;;) {
    // A file that grows while it is read is held to the limit too.
    if (filled > kMaxFileSize) return ProfileError::FileTooLarge;
    if (filled == text.size()) text.resize(std::min(text.size() * 2, kMaxFileSize + 1));
    if (!faults::Step()) return LastError();
    const ssize_t got = ::pread(fd, text.data() + filled, text.size() - filled, static_cast<off_t>(filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LastError();
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  text.resize(filled);
  return {};
}

std::error_code WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    if (!faults::Step()) return LastError();
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return LastError();
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return {};
}

}  // namespace platform::profile
