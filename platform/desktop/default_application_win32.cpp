// The program registered for a kind of file on Windows: the file type that the system's MIME
// database gives the type, and the executable of that file type's open command, as the shell
// finds it.

#include <shlwapi.h>

#include <string>

#include "platform/desktop/default_application.h"
#include "platform/registry/registry.h"

namespace platform::desktop {

std::string DefaultApplicationProgram(std::string_view mimeType) {
  const auto extension =
      registry::GetValue("HKEY_CLASSES_ROOT\\MIME\\Database\\Content Type\\" + std::string(mimeType), "Extension");
  if (!extension || extension->empty()) return {};
  char program[MAX_PATH];
  DWORD size = MAX_PATH;
  if (AssocQueryStringA(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, extension->c_str(), "open", program, &size) != S_OK)
    return {};
  return program;
}

}  // namespace platform::desktop
