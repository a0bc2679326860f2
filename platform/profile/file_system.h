#pragma once

// The pieces of file handling that the reads and writes of profile files share: a descriptor
// that closes itself, the folder and name of a path, and whole reads and writes that pass the
// fault seam (file_faults.h) before each system call.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform::profile {

// errno as an error code.
std::error_code LastError();

class Fd {
 public:
  explicit Fd(int fd = -1) : m_fd(fd) {}
  Fd(Fd&& other) noexcept : m_fd(other.Release()) {}
  Fd& operator=(Fd&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Reset(); }

  int Get() const { return m_fd; }
  bool Valid() const { return m_fd >= 0; }
  int Release() { return std::exchange(m_fd, -1); }
  void Reset(int fd = -1);

 private:
  int m_fd;
};

// "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The whole content from the start, for a file of `expected` bytes that may have changed
// since; ProfileError::FileTooLarge beyond kMaxFileSize.
std::error_code ReadAll(int fd, std::string& text, std::size_t expected);
std::error_code WriteAll(int fd, std::string_view text);

}  // namespace platform::profile
