// TrevalonHelp.exe on Windows, until the help window comes with the Windows front end: it names
// the page it was given. Started with a standard output (a console, a pipe, a file) it prints
// the page's address there; started without one, as the library starts it from a host with no
// console, it shows the address in a message box.

#include <cstdio>
#include <string>

#include "win32/kernel32.h"
#include "win32/user32.h"

namespace {

bool HasStandardOutput() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  return output != nullptr && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_UNKNOWN;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: TrevalonHelp PAGE-URL\n");
    return 2;
  }
  const std::string page = argv[1];
  if (HasStandardOutput()) {
    std::printf("%s\n", page.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  MessageBoxA(nullptr, ("The help page:\n" + page).c_str(), "TrevalonHelp", MB_OK | MB_ICONINFORMATION);
  return 0;
}
