// Tab controls: a row of tabs, one of them chosen. The person's choice (a click on a tab, or
// the arrow keys while the control has the focus) asks the parent first (TCN_SELCHANGING,
// which may refuse it) and tells it afterwards (TCN_SELCHANGE); a program's TCM_SETCURSEL
// tells nobody.

#include <cstring>

#include "platform/crt/text.h"
#include "platform/text/code_page.h"
#include "platform/window/classes/entry_list.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"

namespace platform::window {

namespace {

LRESULT Notify(HWND tabs, UINT code) {
  // The header lives on the stack and is only valid during the synchronous send. The parent's
  // answer is returned, and for `TCN_SELCHANGING` a non-zero answer means refusal.
  NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), code};
  return SendMessageA(GetParent(tabs), WM_NOTIFY, static_cast<WPARAM>(header.idFrom),
                      reinterpret_cast<LPARAM>(&header));
}

void Select(EntryList& record, HWND tabs, int index) {
  // Tells no parent, only `Change::Selection`, and only when the selection changes.
  // `TCM_SETCURSEL` uses this path.
  if (record.selection == index) return;
  record.selection = index;
  detail::NotifyChanged(tabs, Change::Selection);
}

// The person chooses a tab: false when the parent refused to let the chosen one go.
bool Choose(HWND tabs, int index) {
  auto* record = StateOf<EntryList>(tabs);
  // An index out of range gives false, as when the arrow keys step past either end.
  if (!record || index < 0 || index >= static_cast<int>(record->entries.size())) return false;
  // Choosing the tab that is already chosen succeeds without asking or telling the parent.
  if (index == record->selection) return true;
  if (Notify(tabs, TCN_SELCHANGING)) return false;
  // The state is fetched again because the parent ran during the send. If it is gone, no selection
  // is made, but `TCN_SELCHANGE` is still sent.
  if (auto* still = StateOf<EntryList>(tabs)) Select(*still, tabs, index);
  Notify(tabs, TCN_SELCHANGE);
  return true;
}

LRESULT Insert(EntryList& record, HWND tabs, WPARAM at, const TCITEMA* item) {
  if (!item) return -1;
  auto& entries = record.entries;
  // An index past the end appends.
  const std::size_t index = std::min<std::size_t>(at, entries.size());
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index),
                 (item->mask & TCIF_TEXT) && item->pszText ? item->pszText : "");
  // A selection at or after the new tab shifts so that it keeps its tab: selection 1 with an
  // insert at 0 becomes 2. The first tab of an empty control goes from -1 to 0, so a control with
  // tabs always has one chosen.
  if (record.selection >= static_cast<int>(index)) ++record.selection;
  if (record.selection < 0) record.selection = 0;
  detail::NotifyChanged(tabs, Change::Items);
  return static_cast<LRESULT>(index);
}

LRESULT Remove(EntryList& record, HWND tabs, WPARAM at) {
  auto& entries = record.entries;
  // An index out of range changes nothing and answers `FALSE`.
  if (at >= entries.size()) return FALSE;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
  // A later selection moves down one, and removing the selected last tab selects the new last one.
  // For example, with 3 tabs and selection 2, removing 2 gives selection 1. With selection 1 of 3,
  // removing 1 keeps selection 1, which now names the following tab. Removing the only tab gives
  // -1.
  if (record.selection > static_cast<int>(at) || record.selection >= static_cast<int>(entries.size()))
    --record.selection;
  detail::NotifyChanged(tabs, Change::Items);
  return TRUE;
}

LRESULT CopyText(const EntryList& record, WPARAM at, TCITEMA* item) {
  if (!item || at >= record.entries.size()) return FALSE;
  // Only the text is filled in, with `cchTextMax` as the buffer size. A valid index answers `TRUE`
  // even when the mask asks for no text.
  if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0)
    crt::CopyTerminated(record.entries[at], item->pszText, static_cast<std::size_t>(item->cchTextMax));
  return TRUE;
}

LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* record = StateOf<EntryList>(window);
  if (!record) return 0;
  switch (message) {
    case TCM_INSERTITEMA:
      return Insert(*record, window, wParam, reinterpret_cast<const TCITEMA*>(lParam));
    case TCM_DELETEITEM:
      return Remove(*record, window, wParam);
    case TCM_DELETEALLITEMS:
      record->entries.clear();
      record->selection = -1;
      detail::NotifyChanged(window, Change::Items);
      return TRUE;
    case TCM_GETITEMCOUNT:
      return static_cast<LRESULT>(record->entries.size());
    case TCM_GETITEMA:
      return CopyText(*record, wParam, reinterpret_cast<TCITEMA*>(lParam));
    case TCM_GETCURSEL:
      return record->selection;
    case TCM_SETCURSEL: {
      const int previous = record->selection;
      // An index out of range answers -1 and keeps the selection. Otherwise the previous selection
      // is returned.
      if (wParam >= record->entries.size()) return -1;
      Select(*record, window, static_cast<int>(wParam));
      return previous;
    }
    case WM_KEYDOWN:
      // Left steps to the previous tab and right to the next. At either end, `Choose` refuses the
      // index, so nothing happens: from selection 0, Left gives -1.
      if (wParam == VK_LEFT || wParam == VK_RIGHT) Choose(window, record->selection + (wParam == VK_LEFT ? -1 : 1));
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// Matches the whole text exactly, with case counting, after converting UTF-8 to the code page. The
// first match is chosen, and `Done` is answered whatever `Choose` returns.
input::Outcome ChooseByText(HWND tabs, std::string_view text) {
  const auto* record = StateOf<EntryList>(tabs);
  const std::string wanted = text::Utf8ToAnsi(text);
  for (std::size_t index = 0; index < record->entries.size(); ++index) {
    if (record->entries[index] != wanted) continue;
    Choose(tabs, static_cast<int>(index));
    return input::Outcome::Done;
  }
  return input::Outcome::NoSuchEntry;
}

}  // namespace

const WindowClass& TabControlClass() {
  static constexpr WindowClass kClass{.name = kTabControlClass,
                                      .proc = TabControlProc,
                                      .makeState = MakeState<EntryList>,
                                      .describe = DescribeEntries,
                                      .actions = {.choose = ChooseByText}};
  return kClass;
}

}  // namespace platform::window
