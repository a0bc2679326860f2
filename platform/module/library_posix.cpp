/*
 * Emulates the Windows loader calls with dlopen, dlsym and dlclose. Each thread keeps the text of
 * its last load failure for LastLoadError.
 */
#include "platform/module/library.h"

#include <dlfcn.h>

#include <cstring>

namespace platform::module {

namespace {
thread_local std::string lastError;
}  // namespace

std::string LastLoadError() { return lastError; }

}  // namespace platform::module

HMODULE LoadLibraryExA(LPCSTR name, HANDLE file, DWORD flags) {
  // Only LOAD_WITH_ALTERED_SEARCH_PATH is accepted, and it changes nothing because paths are fixed
  // to the executable's folder anyway.
  if (file || (flags & ~LOAD_WITH_ALTERED_SEARCH_PATH)) {
    platform::module::lastError = "unsupported load flags";
    return nullptr;
  }
  return LoadLibraryA(name);
}

HMODULE LoadLibraryA(LPCSTR name) {
  using namespace platform::module;
  if (!name || !*name) {
    lastError = "no library name";
    return nullptr;
  }
  // dlopen searches only for names without "/": every path we hand it has one.
  const std::string path = LibraryPathFor(name);
  if (path.empty()) {
    lastError = "no folder to look for " + std::string(name) + " in";
    return nullptr;
  }
  // RTLD_NOW resolves every symbol here, so a missing one fails the load instead of a later call.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = ::dlerror();
    lastError = reason ? reason : "cannot load " + path;
    return nullptr;
  }
  // A success clears the failure text, so LastLoadError reads empty.
  lastError.clear();
  return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (!module || !name) return nullptr;
  void* address = ::dlsym(module, name);
  if (!address) return nullptr;
  FARPROC entry;
  static_assert(sizeof entry == sizeof address);
  // Copying the bytes turns the object pointer into a function pointer without a cast between the
  // two kinds.
  std::memcpy(&entry, &address, sizeof entry);
  return entry;
}

BOOL FreeLibrary(HMODULE module) {
  if (!module) return FALSE;
  // dlclose returns zero on success.
  return ::dlclose(module) == 0 ? TRUE : FALSE;
}
