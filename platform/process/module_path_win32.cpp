// The host executable's path on Windows. The library asks kernel32's GetModuleFileNameA; a
// host that names another path for itself (--exe-path) has the modules of the process call
// ours in its place: the entry of GetModuleFileNameA in each module's import table is pointed
// at a function that answers the named path for the program and asks kernel32 for the rest.

#include <cstring>
#include <mutex>
#include <vector>

#include "platform/context/layer_context.h"
#include "platform/process/module_path.h"
#include "win32/kernel32.h"

#include <psapi.h>  // after <windows.h>, which it needs

namespace platform::process {

namespace {

using ModuleFileName = DWORD(WINAPI*)(HMODULE, LPSTR, DWORD);

ModuleFileName Kernel32ModuleFileName() {
  static const auto real = reinterpret_cast<ModuleFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetModuleFileNameA")));
  return real;
}

std::string NamedPath() {
  std::lock_guard guard(Context().pathLock);
  return Context().executablePath;
}

DWORD WINAPI ModuleFileNameOfNamedHost(HMODULE module, LPSTR buffer, DWORD size) {
  const std::string named = module ? std::string() : NamedPath();
  if (named.empty()) return Kernel32ModuleFileName()(module, buffer, size);
  if (!buffer || size == 0) return 0;
  // As kernel32 does: a path that does not fit is cut to size - 1 characters, and the result
  // is then `size`.
  if (named.size() >= size) {
    std::memcpy(buffer, named.data(), size - 1);
    buffer[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(buffer, named.c_str(), named.size() + 1);
  return static_cast<DWORD>(named.size());
}

// Points the module's imported GetModuleFileNameA at ours.
void RedirectImport(HMODULE module) {
  auto* base = reinterpret_cast<BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return;
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!imports.VirtualAddress) return;
  for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); library->Name;
       ++library) {
    if (_stricmp(reinterpret_cast<const char*>(base + library->Name), "kernel32.dll") != 0) continue;
    const DWORD namesAt = library->OriginalFirstThunk ? library->OriginalFirstThunk : library->FirstThunk;
    const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + namesAt);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), "GetModuleFileNameA") != 0) continue;
      DWORD protection = 0;
      if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection)) continue;
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(&ModuleFileNameOfNamedHost);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
    }
  }
}

// The system's own modules keep asking kernel32: only the program's modules see the path.
bool IsSystemModule(HMODULE module) {
  wchar_t system[MAX_PATH];
  wchar_t file[MAX_PATH];
  const UINT systemLength = GetSystemWindowsDirectoryW(system, MAX_PATH);
  const DWORD fileLength = GetModuleFileNameW(module, file, MAX_PATH);
  if (systemLength == 0 || systemLength >= MAX_PATH || fileLength == 0 || fileLength >= MAX_PATH) return false;
  return fileLength > systemLength && _wcsnicmp(file, system, systemLength) == 0 &&
         (file[systemLength] == L'\\' || system[systemLength - 1] == L'\\');
}

void RedirectLoadedModules() {
  std::vector<HMODULE> modules(256);
  DWORD bytes = 0;
  for (;;) {
    if (!EnumProcessModules(GetCurrentProcess(), modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)),
                            &bytes))
      return;
    if (bytes <= modules.size() * sizeof(HMODULE)) break;
    modules.resize(bytes / sizeof(HMODULE));
  }
  modules.resize(bytes / sizeof(HMODULE));
  for (HMODULE module : modules)
    if (!IsSystemModule(module)) RedirectImport(module);
}

}  // namespace

std::string ExecutablePath() {
  if (std::string named = NamedPath(); !named.empty()) return named;
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = Kernel32ModuleFileName()(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

// The modules loaded at the time of the call see the path; a module loaded later (a library
// the host loads afterwards) sees it once the host names the path again.
void SetExecutablePath(std::string path) {
  {
    std::lock_guard guard(Context().pathLock);
    Context().executablePath = std::move(path);
  }
  RedirectLoadedModules();
}

}  // namespace platform::process
