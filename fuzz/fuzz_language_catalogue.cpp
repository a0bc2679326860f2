// Any text as the language catalogue "lang_code.txt": reading it never crashes, every line
// with a ";" gives one name in the list, and no name or code holds a line end or a NUL.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "resources/browser_lists.h"
#include "settings/language_catalogue.h"
#include "settings/memory_pick_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string storedCode = input.ConsumeRandomLengthString(16);
  const std::string text = input.ConsumeRemainingBytesAsString();
  tessaly::CMemoryPickList list(tessaly::kLanguageListSorts);
  tessaly::CLanguageCatalogue catalogue;
  catalogue.ReadText(text, storedCode, list);
  Check(list.Entries().size() == catalogue.Names().size());
  for (const std::string& name : catalogue.Names()) {
    Check(name.find_first_of(std::string("\n\0", 2)) == std::string::npos);
    const std::string code = catalogue.CodeFor(name);
    Check(code.find_first_of(std::string(";\n\0", 3)) == std::string::npos);
  }
  if (list.Selection()) Check(*list.Selection() < list.Entries().size());
  return 0;
}
