// Any text as a content-type list: its items and its enabled-types form never crash, and a
// list written from items gives back those items, and as enabled types exactly the texts of
// the enabled ones joined by ";".

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "settings/content_type_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string text = input.ConsumeRandomLengthString(4096);
  (void)tessaly::EnabledTypesOf(text);
  const std::vector<tessaly::ContentTypeItem> items = tessaly::ReadPairForm(text);
  for (const tessaly::ContentTypeItem& item : items) Check(!item.text.empty());

  // Items as the check-list control holds them: texts without ";" (the pair form's separator).
  std::vector<tessaly::ContentTypeItem> made;
  while (input.remaining_bytes() > 0 && made.size() < 64) {
    std::string itemText = input.ConsumeRandomLengthString(16);
    std::erase(itemText, ';');
    made.push_back({itemText, input.ConsumeBool()});
  }
  const std::string written = tessaly::WritePairForm(made);
  std::string enabled;
  bool anyEnabled = false;
  for (const tessaly::ContentTypeItem& item : made) {
    if (!item.enabled) continue;
    if (anyEnabled) enabled += ';';
    enabled += item.text;
    anyEnabled = true;
  }
  Check(tessaly::EnabledTypesOf(written) == enabled);
  bool allNamed = true;
  for (const tessaly::ContentTypeItem& item : made) allNamed = allNamed && !item.text.empty();
  if (allNamed) Check(tessaly::ReadPairForm(written) == made);
  return 0;
}
