/*
 * Resolves a bare library name to the host executable's folder; names with a separator pass
 * through.
 */
#include "platform/module/library.h"

#include "platform/path/path.h"
#include "platform/process/module_path.h"

namespace platform::module {

std::string LibraryPathFor(const std::string& name) {
  if (path::LastSeparator(name) != std::string::npos) return name;
  const std::string executable = process::ExecutablePath();
  const std::size_t slash = path::LastSeparator(executable);
  if (slash == std::string::npos) return {};
  // For example, "/opt/app/host" and "lib.so" give "/opt/app/lib.so".
  return executable.substr(0, slash + 1) + name;
}

}  // namespace platform::module
