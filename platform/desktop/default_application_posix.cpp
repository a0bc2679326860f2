/*
 * Finds the program that opens a MIME type on an XDG desktop without a registry. Folder lists come
 * from the XDG environment variables, with fixed fallbacks. DefaultApplicationProgram tries three
 * kinds of list in turn: the per-desktop and plain mimeapps.list files, then defaults.list, then
 * mimeinfo.cache. Each list's semicolon-separated desktop ids are looked up in the application
 * folders. The first entry whose Exec program resolves to an executable wins. KeyFileValue reads
 * one key of one group from a key file, and DesktopEntryProgram turns an entry's Hidden and Exec
 * keys into a program name.
 */
#include "platform/desktop/default_application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace platform::desktop {

namespace {

// An unset variable and an empty one read alike, as the empty string.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Empty pieces are dropped, so "a::b:" gives {"a", "b"} and empty text gives nothing. Looping
// while start <= size still takes the last piece when no separator follows it.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// A folder list of the base-directory rules: absolute entries only, else the fallback.
std::vector<std::string> Folders(const char* variable, std::string_view fallback) {
  std::vector<std::string> folders;
  // front() cannot fail here because Split yields no empty pieces. Relative entries are dropped,
  // and the fallback is used only when no absolute entry is left.
  for (std::string& folder : Split(Variable(variable), ':'))
    if (folder.front() == '/') folders.push_back(std::move(folder));
  if (folders.empty())
    for (std::string& folder : Split(fallback, ':')) folders.push_back(std::move(folder));
  return folders;
}

std::string HomeBased(const char* variable, std::string_view below) {
  const std::string value = Variable(variable);
  // An empty or relative value falls back to HOME; when HOME is unset as well, this gives
  // "/.config" or "/.local/share".
  if (!value.empty() && value.front() == '/') return value;
  return Variable("HOME") + "/" + std::string(below);
}

std::vector<std::string> ConfigFolders() {
  // The user's folder comes first, so its lists are read before the system's.
  std::vector<std::string> folders{HomeBased("XDG_CONFIG_HOME", ".config")};
  for (std::string& folder : Folders("XDG_CONFIG_DIRS", "/etc/xdg")) folders.push_back(std::move(folder));
  return folders;
}

std::vector<std::string> ApplicationFolders() {
  std::vector<std::string> folders{HomeBased("XDG_DATA_HOME", ".local/share") + "/applications"};
  for (const std::string& folder : Folders("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
    folders.push_back(folder + "/applications");
  return folders;
}

std::string Trim(std::string_view text) {
  // Carriage returns are stripped as well, so files with CRLF line ends parse the same.
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// The value of `key` in group `group` of a desktop-style key file.
std::optional<std::string> KeyFileValue(const std::string& file, std::string_view group, std::string_view key) {
  std::ifstream in(file);
  std::string line;
  bool inGroup = false;
  // An unreadable or missing file makes getline fail at once and yields nothing. Any header other
  // than the exact "[group]" ends the group, and lines without '=' are skipped.
  while (std::getline(in, line)) {
    const std::string text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    if (text.front() == '[') {
      inGroup = text == "[" + std::string(group) + "]";
      continue;
    }
    const std::size_t equals = text.find('=');
    // Keys are compared after trimming, so "text/plain = x.desktop" matches the key "text/plain".
    if (inGroup && equals != std::string::npos && Trim(text.substr(0, equals)) == key)
      return Trim(text.substr(equals + 1));
  }
  return std::nullopt;
}

// The string escapes of key files: \s \n \t \r and \\.
std::string Unescape(std::string_view value) {
  std::string text;
  for (std::size_t at = 0; at < value.size(); ++at) {
    // A lone backslash at the end is kept as it is.
    if (value[at] != '\\' || at + 1 == value.size()) {
      text += value[at];
      continue;
    }
    const char next = value[++at];
    switch (next) {
      case 's':
        text += ' ';
        break;
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case 'r':
        text += '\r';
        break;
      case '\\':
        text += '\\';
        break;
      default:
        // Unknown escapes keep their backslash, so Exec quoting such as \" survives for
        // FirstExecArgument to undo.
        text += '\\', text += next;
    }
  }
  return text;
}

// The first argument of an Exec line: quoted with \" \` \$ \\ escapes, or up to a blank.
std::string FirstExecArgument(std::string_view exec) {
  std::string program;
  std::size_t at = exec.find_first_not_of(' ');
  if (at == std::string_view::npos) return {};
  // Only spaces count as blanks; when no space follows, substr takes the rest. For example, "
  // viewer %u" gives "viewer".
  if (exec[at] != '"') return std::string(exec.substr(at, exec.find(' ', at) - at));
  for (++at; at < exec.size() && exec[at] != '"'; ++at) {
    // Inside quotes, a backslash makes the next character literal, and an unclosed quote runs to
    // the end. For example, "\"/opt/my app/run\" %f" gives "/opt/my app/run".
    if (exec[at] == '\\' && at + 1 < exec.size()) ++at;
    program += exec[at];
  }
  return program;
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  // Directories are excluded even when the caller can search them.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string OnPath(const std::string& program) {
  // A name with a slash is returned unchanged and not checked. An empty name returns empty.
  if (program.empty() || program.find('/') != std::string::npos) return program;
  for (const std::string& folder : Split(Variable("PATH"), ':')) {
    const std::string candidate = folder + "/" + program;
    // Relative PATH entries are skipped. A program found in no folder gives empty.
    if (folder.front() == '/' && IsExecutableFile(candidate)) return candidate;
  }
  return {};
}

std::string ProgramOfEntry(std::string_view desktopId) {
  if (desktopId.empty() || desktopId.find('/') != std::string_view::npos) return {};
  for (const std::string& folder : ApplicationFolders()) {
    const std::string file = folder + "/" + std::string(desktopId);
    // The first readable entry file decides alone. If its program does not resolve, or the entry
    // is hidden, later folders holding the same id are not tried.
    if (::access(file.c_str(), R_OK) == 0) return OnPath(DesktopEntryProgram(file));
  }
  return {};
}

std::string FirstProgramOf(const std::vector<std::string>& lists, std::string_view group, std::string_view type) {
  for (const std::string& list : lists) {
    const auto ids = KeyFileValue(list, group, type);
    if (!ids) continue;
    // Ids are tried in listed order. A list that has the key but no working entry passes on to the
    // next list.
    for (const std::string& id : Split(*ids, ';')) {
      std::string program = ProgramOfEntry(Trim(id));
      if (!program.empty()) return program;
    }
  }
  return {};
}

std::vector<std::string> MimeAppsLists() {
  std::vector<std::string> desktops;
  for (std::string desktop : Split(Variable("XDG_CURRENT_DESKTOP"), ':')) {
    // Desktop names are lowercased, so XDG_CURRENT_DESKTOP=Foo:Bar gives foo-mimeapps.list and
    // bar-mimeapps.list in each folder before mimeapps.list.
    for (char& c : desktop) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    desktops.push_back(std::move(desktop));
  }
  std::vector<std::string> folders = ConfigFolders();
  // Config folders come before application folders, the user's before the system's in each.
  for (const std::string& folder : ApplicationFolders()) folders.push_back(folder);
  std::vector<std::string> lists;
  for (const std::string& folder : folders) {
    for (const std::string& desktop : desktops) lists.push_back(folder + "/" + desktop + "-mimeapps.list");
    lists.push_back(folder + "/mimeapps.list");
  }
  return lists;
}

std::vector<std::string> InApplicationFolders(std::string_view name) {
  std::vector<std::string> files;
  for (const std::string& folder : ApplicationFolders()) files.push_back(folder + "/" + std::string(name));
  return files;
}

}  // namespace

// Only the exact value "true" hides an entry. The Exec program is returned as written;
// ProgramOfEntry resolves it against PATH.
std::string DesktopEntryProgram(const std::string& desktopFile) {
  const auto hidden = KeyFileValue(desktopFile, "Desktop Entry", "Hidden");
  if (hidden && *hidden == "true") return {};
  const auto exec = KeyFileValue(desktopFile, "Desktop Entry", "Exec");
  return exec ? FirstExecArgument(Unescape(*exec)) : std::string();
}

// mimeinfo.cache keeps its ids under a different group, "MIME Cache", from the two list files.
std::string DefaultApplicationProgram(std::string_view mimeType) {
  if (std::string program = FirstProgramOf(MimeAppsLists(), "Default Applications", mimeType); !program.empty())
    return program;
  if (std::string program = FirstProgramOf(InApplicationFolders("defaults.list"), "Default Applications", mimeType);
      !program.empty())
    return program;
  return FirstProgramOf(InApplicationFolders("mimeinfo.cache"), "MIME Cache", mimeType);
}

}  // namespace platform::desktop
