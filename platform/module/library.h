#pragma once

// Libraries loaded at run time: where a library that lies beside the host executable is, and
// what the loader said about a failed load. LoadLibraryExA, GetProcAddress and FreeLibrary
// are the system's (win32/kernel32.h).

#include <string>

#include "win32/kernel32.h"

namespace platform::module {

// The full path of the library file `name` beside the host executable; empty when the
// executable's path names no folder. A name with a folder in it is taken as it is.
std::string LibraryPathFor(const std::string& name);

// An entry found by GetProcAddress as the function type it really has.
template <typename Entry>
Entry EntryAs(FARPROC address) {
  return reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(address));
}

// What the loader said about the last failed load on this thread; empty after a success.
std::string LastLoadError();

}  // namespace platform::module
