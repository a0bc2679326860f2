#pragma once

// The path of the running program, as the library asks for it (GetModuleFileNameA) to find
// the files that lie beside the host (help, language catalogue), and the path a host may name
// in its place.

#include <string>

#include "win32/kernel32.h"

namespace platform::process {

// The host executable's path: the one a host set for itself, else the program's own.
std::string ExecutablePath();

// Makes the library see `path` as the host executable (taken as given, relative or
// absolute): GetModuleFileNameA for the program then answers it, in the layer on Linux and
// through the import tables of the loaded modules on Windows. An empty path returns to the
// real one.
void SetExecutablePath(std::string path);

}  // namespace platform::process
