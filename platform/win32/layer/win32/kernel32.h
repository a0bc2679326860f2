#pragma once

// kernel32 as our Linux layer provides it: the module's path, libraries loaded at run time,
// programs started, debugger output and the code-page conversions, with the Win32 shapes
// (platform/process, platform/module, platform/debug and platform/text define them). The
// profile functions are not here: on every system the library calls our own
// (platform/profile/profile.h).

#include "win32/windef.h"

// The error codes that these calls and the registry's report (GetLastError's numbers).
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr LONG ERROR_MORE_DATA = 234;

// The path of the host executable for a null module (or the one a host named, module_path.h);
// other modules are not known here and give 0. A path that does not fit is cut to size - 1
// characters and the result is then `size`, as on Windows.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// Libraries loaded at run time (platform/module/library.h). A bare name is looked for only
// beside the host executable, never in the current folder, LD_LIBRARY_PATH or the system's
// folders: a library planted anywhere else cannot be run by naming it. A name with "/" is
// loaded as given (relative to the current folder).
using FARPROC = INT_PTR (*)();
inline constexpr DWORD LOAD_WITH_ALTERED_SEARCH_PATH = 0x00000008;
HMODULE LoadLibraryA(LPCSTR name);
// The same; `file` must be null and `flags` 0 or LOAD_WITH_ALTERED_SEARCH_PATH (which our
// loader needs no more than a path to follow).
HMODULE LoadLibraryExA(LPCSTR name, HANDLE file, DWORD flags);
// The address of `name` in the library, or null. Cast it to the entry's real type.
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// Drops one load of the library; FALSE for a null handle or when the loader refuses.
BOOL FreeLibrary(HMODULE module);

// Starting programs (platform/process/process.cpp), in the records' Win32 layout.
struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

struct STARTUPINFOA {
  DWORD cb;
  LPSTR lpReserved;
  LPSTR lpDesktop;
  LPSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  LPBYTE lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
};
using LPSTARTUPINFOA = STARTUPINFOA*;

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

// Starts `applicationName` (relative paths are taken from the current folder, as on Windows;
// null takes the program name of the command line) with `commandLine` split into its
// arguments by the Windows rules (platform/process/command_line.h), in `currentDirectory`
// (null: the caller's). The program is run directly, never through a shell, and runs on its
// own: nobody waits for it, and no zombie is left behind. It gets no descriptor of ours
// unless `inheritHandles`, reads from and writes its output to /dev/null (its error output is
// ours), starts a session of its own with default signal handling, and gets `environment` (a
// block of NUL-ended "NAME=value" texts ending in an empty one) or our environment. Only the
// `cb` of the start-up record is looked at. TRUE once the program runs; both returned handles
// are to be closed with CloseHandle. FALSE when it cannot be started, for instance a missing
// or empty program path or working folder.
BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION processInformation);

// Releases a handle that CreateProcessA returned; FALSE for anything else or a second close.
BOOL CloseHandle(HANDLE handle);

// The debugger output: a line of text for whoever follows the program (platform/debug).
// Sends `text` (null sends nothing).
void OutputDebugStringA(LPCSTR text);

// Code pages (platform/text/code_page.h).
inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;

// The ANSI code page of the current thread's locale: 932 under a Japanese locale (LC_ALL,
// LC_MESSAGES or LANG naming "ja"), 1252 otherwise. Read afresh at each call.
UINT GetACP();

// Narrow to wide. Returns the number of wide characters written (or needed, when
// wideSize is 0); 0 on a bad argument or a buffer too small. A byte sequence that the code
// page does not define becomes that code page's default character.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR wide, int wideSize);

// Wide to narrow, the same way round; a character the code page cannot represent becomes
// its default character "?", never a look-alike (our conversion has no best fit, as
// WC_NO_BEST_FIT_CHARS asks of Windows'). `usedDefault` (may be null) tells whether that
// happened.
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x00000400;
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int length, LPSTR text, int textSize,
                        LPCSTR defaultChar, BOOL* usedDefault);
