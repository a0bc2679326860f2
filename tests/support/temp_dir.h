#pragma once

// A folder of its own for each test, and small file helpers.

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace tessaly::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return m_strPath; }
  // A path in the folder; "/" in `name` separates folders on every system.
  std::string operator/(std::string_view name) const;

 private:
  std::string m_strPath;
};

// The path written with this system's separator in place of each "/".
std::string SystemPath(std::string_view path);

void WriteFile(const std::string& path, std::string_view content);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// Makes the folder (its parent must exist); throws when it cannot.
void MakeFolder(const std::string& path);
struct stat StatOf(const std::string& path);

// The names in a folder, sorted, without "." and "..".
std::string ListFolder(const std::string& path);

}  // namespace tessaly::test
