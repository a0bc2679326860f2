// A program to be started by the Windows tests: it writes down how it was started (its command
// line as the system gives it, its program file and its working folder), one per line, into the
// file named by TESSALY_TEST_RECORD, whole or not at all.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "win32/kernel32.h"

int main() {
  const char* record = std::getenv("TESSALY_TEST_RECORD");
  if (!record) return 2;
  char program[MAX_PATH] = {};
  char folder[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  GetCurrentDirectoryA(MAX_PATH, folder);
  const std::string text = std::string(GetCommandLineA()) + "\n" + program + "\n" + folder + "\n";
  const std::string partial = std::string(record) + ".partial";
  FILE* out = std::fopen(partial.c_str(), "wb");
  if (!out) return 1;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (std::fclose(out) != 0 || !written) return 1;
  return MoveFileExA(partial.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
