#pragma once

// Paths and file names as this system writes them: the folder separator ("/" on Linux, "\"
// on Windows, where "/" separates too), absolute paths, file URLs, and the names of programs
// and libraries. The system's part is in path_posix.cpp or path_win32.cpp.

#include <string>
#include <string_view>

namespace platform::path {

// The separator this system writes between folders.
char Separator();
// Whether `c` separates folders here.
bool IsSeparator(char c);
// Where the last separator stands; npos when there is none.
std::size_t LastSeparator(std::string_view path);

// Whether the path starts at a root ("/x"; on Windows "C:\x", "\x" or "\\server\share").
bool IsAbsolute(std::string_view path);
// The path as it names a file from the current folder: an absolute path as it is, a relative
// one after the current folder. Empty when the current folder cannot be had.
std::string Absolute(std::string_view path);

// The folder that holds the path's last part: "." for a bare name, the root itself for a
// path in the root ("/"; "C:\" or "\" on Windows). Separators at the end do not count.
std::string FolderOf(std::string_view path);

// The folder and the name with one separator between them (none added after a separator).
std::string Join(std::string_view folder, std::string_view name);

// "file://" URL of an absolute folder: "file:///opt/app" on Linux, "file:///C:/App" on
// Windows ("/" for every "\"), every byte that a URL path may not hold percent-encoded.
std::string FileUrlOf(std::string_view absoluteFolder);

// The file name of a program and of a shared library of that name here ("TrevalonHelp.exe",
// "ZoZozuVodo.dll" on Windows; "TrevalonHelp", "ZoZozuVodo.so" on Linux).
std::string ProgramFileName(std::string_view name);
std::string LibraryFileName(std::string_view name);

namespace detail {
// The path part of a folder's file URL, before its bytes are encoded (the system's part).
std::string UrlPathOf(std::string_view absoluteFolder);
// How many characters of the path are its root ("/", "C:\", "C:"...); 0 for a relative path.
std::size_t RootLength(std::string_view path);
}  // namespace detail

}  // namespace platform::path
