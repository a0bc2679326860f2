#pragma once

// The temporary file that a write of a profile file fills beside the file before it takes
// its place. Its name (".NAME.tmp-" and twelve random letters and digits) cannot be guessed,
// so nobody can take it first, and the writer locks it while it uses it, so that a later write
// can tell the files that killed writers left behind and remove them.

#include <sys/types.h>

#include <ctime>
#include <string>
#include <system_error>

#include "platform/profile/file_system.h"

namespace platform::profile {

struct TempFile {
  Fd fd;
  std::string path;
};

// A new, empty, locked temporary file in the folder of `target`; the umask applies to `mode`.
std::error_code CreateTempFile(const std::string& target, mode_t mode, TempFile& temp);

// Removes the temporary files of earlier writes of `target` that were left behind: only files
// with the names this layer gives them (today's and the "-PID-N" ones of earlier versions),
// owned by this user, last changed before `before` and held by no writer. A folder that may
// not be listed is left as it is, as is every file that cannot be removed.
void RemoveStaleTempFiles(const std::string& target, const timespec& before);

}  // namespace platform::profile
