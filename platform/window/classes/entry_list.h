#pragma once

// The state of the classes that hold a list of text entries (combo boxes, their list part,
// list boxes): the entries in the code page and the selected one.

#include <string>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/window_record.h"

namespace platform::window {

struct EntryList final : ClassState {
  std::vector<std::string> entries;
  int selection = -1;
};

inline void DescribeEntries(HWND window, WindowSnapshot& shot) {
  const EntryList* list = StateOf<EntryList>(window);
  std::vector<std::string> items;
  for (const std::string& entry : list->entries) items.push_back(text::AnsiToUtf8(entry));
  shot.items = std::move(items);
  shot.selection = list->selection;
}

}  // namespace platform::window
