// List boxes: entries added at the end, the count, and emptied at once.

#include "platform/window/classes/entry_list.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"

namespace platform::window {

namespace {

// Handles appending, clearing and counting. Every other message goes to `DefWindowProcA`.
LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* record = StateOf<EntryList>(window);
  if (!record) return 0;
  switch (message) {
    case LB_ADDSTRING:
      // A null `lParam` adds an empty entry. The answer is the index of the new last entry.
      record->entries.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
      detail::NotifyChanged(window, Change::Items);
      return static_cast<LRESULT>(record->entries.size() - 1);
    case LB_RESETCONTENT:
      record->entries.clear();
      // Clearing also resets the selection, so that it never names a removed entry.
      record->selection = -1;
      detail::NotifyChanged(window, Change::Items);
      return 0;
    case LB_GETCOUNT:
      return static_cast<LRESULT>(record->entries.size());
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

// Shares `EntryList` and `DescribeEntries` with combo boxes, so a snapshot shows its items and
// selection the same way. It takes no user actions.
const WindowClass& ListBoxClass() {
  static constexpr WindowClass kClass{
      .name = kListBoxClass, .proc = ListBoxProc, .makeState = MakeState<EntryList>, .describe = DescribeEntries};
  return kClass;
}

}  // namespace platform::window
