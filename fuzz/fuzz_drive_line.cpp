// Any text as a line of a drive script: splitting it never crashes, and the words it gives,
// each written back in double quotes, split into the same words again.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "host/drive/drive_line.h"

namespace {

std::string Quoted(const std::string& word) {
  std::string quoted = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const tessaly::host::DriveLine split = tessaly::host::SplitDriveLine(line);
  if (!split.error.empty()) {
    Check(split.words.empty());
    return 0;
  }
  std::string written;
  for (const std::string& word : split.words) written += (written.empty() ? "" : " ") + Quoted(word);
  const tessaly::host::DriveLine again = tessaly::host::SplitDriveLine(written);
  Check(again.error.empty() && again.words == split.words);
  return 0;
}
