#include "help/compiled_help.h"

#include <string>

#include "os/karvil32/karvil32.h"
#include "platform/path/path.h"
#include "win32/hhctrl.h"
#include "win32/kernel32.h"

namespace tessaly {

namespace {
constexpr DWORD kPathLimit = 260;
}

BOOL OpenCompiledHelp(DWORD contextId) {
  char executable[kPathLimit];
  const DWORD length = GetModuleFileNameA(nullptr, executable, kPathLimit);
  if (length == 0 || length >= kPathLimit) return FALSE;
  // File names keep their case here: upper-casing the path would name a file that is not there.
  char folder[OS_DIR_NAME_BUFFER];
  os_get_dir_name(executable, folder);
  const std::string file = platform::path::Join(folder, kCompiledHelpFile);
  if (folder[0] == '\0' || file.size() >= kPathLimit) return FALSE;
  HtmlHelpA(nullptr, file.c_str(), HH_HELP_CONTEXT, contextId);
  return TRUE;
}

}  // namespace tessaly
