/*
 * Gives each test a folder of its own and removes it with everything in it. TempDir holds the
 * folder's path, and operator/ builds paths inside it through SystemPath. The free helpers work on
 * any path. WriteFile, MakeFolder and StatOf throw std::runtime_error on failure. ReadFile, Exists
 * and ListFolder instead give an empty string or false.
 */
#include "tests/support/temp_dir.h"

#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/path/path.h"

namespace tessaly::test {

// A new folder of an unguessable name in the system's temporary folder (TMPDIR on Linux).
TempDir::TempDir() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) throw std::runtime_error("no temporary folder");
  std::random_device random;
  // create_directory returns false for a name that already exists, so a clash just tries another
  // random name, up to 100 times.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = base / ("tessaly-test-" + std::to_string(random()));
    if (std::filesystem::create_directory(folder, error)) {
      m_strPath = folder.string();
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Tests may leave read-only folders behind, and Windows removes no read-only file; make
  // everything writable before removing it.
  for (auto it = std::filesystem::recursive_directory_iterator(m_strPath, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // permissions follows links, so links are skipped to leave whatever they point at outside the
    // folder unchanged.
    if (it->is_symlink(ignored)) continue;
    // A folder gets owner_all before the iterator steps into it on the next increment, so a folder
    // a test made unreadable can still be walked and emptied.
    if (it->is_directory(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ignored);
    else if (it->is_regular_file(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                   ignored);
  }
  // The root is not one of the iterated entries, yet it needs write permission for its children to
  // be removed.
  std::filesystem::permissions(m_strPath, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  // Every error is ignored, so the destructor never throws, and a failed removal leaves the folder
  // behind.
  std::filesystem::remove_all(m_strPath, ignored);
}

std::string TempDir::operator/(std::string_view name) const {
  // For example, "a/b" becomes "a\b" on Windows before it is joined to the folder's path.
  return platform::path::Join(m_strPath, SystemPath(name));
}

std::string SystemPath(std::string_view path) {
  std::string system(path);
  std::replace(system.begin(), system.end(), '/', platform::path::Separator());
  return system;
}

void WriteFile(const std::string& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Checked after the write, so this also catches a file that never opened, because writing to an
  // unopened stream sets badbit.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  // A missing file gives an empty string rather than an error.
  content << in.rdbuf();
  return content.str();
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  // Uses symlink_status, so a dangling link still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

void MakeFolder(const std::string& path) {
  std::error_code error;
  // create_directory also returns false for a folder that already exists, so that throws too.
  if (!std::filesystem::create_directory(path, error)) throw std::runtime_error("cannot make " + path);
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + path);
  return info;
}

std::string ListFolder(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* folder = ::opendir(path.c_str())) {
    while (const dirent* entry = ::readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
  }
  // readdir gives no fixed order. Sorting lets tests compare the result; entries "b" and "a" give
  // "a b".
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

}  // namespace tessaly::test
