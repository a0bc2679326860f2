// Combo boxes (and their list part): entries, sorting, selection. A sorted box inserts by
// the case-folded order of sorted lists, after the entries that compare equal. The user
// chooses an entry by its text.

#include <algorithm>
#include <cstring>

#include "platform/crt/text.h"
#include "platform/window/classes/entry_list.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

// Clamps an index that is negative or past the end to the end, so `index` is always a valid
// insertion point; a null text becomes an empty entry. Returns the index actually used.
LRESULT Insert(EntryList& record, HWND window, LRESULT index, const char* text) {
  auto& entries = record.entries;
  std::string entry = text ? text : "";
  if (index < 0 || static_cast<std::size_t>(index) > entries.size()) index = static_cast<LRESULT>(entries.size());
  // The shift runs before the insert so that the selection keeps naming the same string: with
  // selection 2 and an insert at 1, the old entry 2 becomes entry 3. No selection (-1) never
  // shifts, because `index` is at least 0 here.
  if (record.selection >= index) ++record.selection;
  entries.insert(entries.begin() + index, std::move(entry));
  detail::NotifyChanged(window, Change::Items);
  return index;
}

// `upper_bound` returns the first entry that compares greater, ignoring case, so a new entry goes
// after every entry equal to it. For example, with {"apple", "Banana", "banana", "cherry"} the
// text "BANANA" gets position 3. The binary search assumes that the entries already follow this
// order.
LRESULT SortedPosition(const std::vector<std::string>& entries, const char* text) {
  const std::string_view entry = text ? text : "";
  const auto at = std::upper_bound(entries.begin(), entries.end(), entry, [](std::string_view a, const std::string& b) {
    return crt::CompareIgnoringCase(a, b) < 0;
  });
  return at - entries.begin();
}

LRESULT FindExact(const std::vector<std::string>& entries, WPARAM start, const char* text) {
  const std::string_view wanted = text ? text : "";
  const auto count = static_cast<LRESULT>(entries.size());
  // Passing `wParam` through `int` turns the all-bits-set -1 into -1, so `first` becomes 0 and the
  // search starts at the top.
  const LRESULT first = static_cast<LRESULT>(static_cast<int>(start)) + 1;
  for (LRESULT step = 0; step < count; ++step) {
    // The modulo wraps the search past the end: with 4 entries and start 2, the order is 3, 0, 1,
    // 2. The caller guarantees that `count` is not zero.
    const LRESULT index = ((first < 0 ? 0 : first) + step) % count;
    if (crt::EqualsIgnoringCase(entries[static_cast<std::size_t>(index)], wanted)) return index;
  }
  return CB_ERR;
}

void Select(EntryList& record, HWND window, int selection) {
  // An unchanged selection sends no `Change::Selection`.
  if (record.selection == selection) return;
  record.selection = selection;
  detail::NotifyChanged(window, Change::Selection);
}

// The list part's class uses this procedure too. `count` and `index` are read once, before any
// case changes the entries, and `index` comes out negative for any `wParam` whose low `int` is
// negative.
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* record = StateOf<EntryList>(window);
  if (!record) return 0;
  auto& entries = record->entries;
  const auto count = static_cast<LRESULT>(entries.size());
  const auto index = static_cast<LRESULT>(static_cast<int>(wParam));
  const char* text = reinterpret_cast<const char*>(lParam);
  switch (message) {
    case CB_ADDSTRING:
      // `CBS_SORT` is read from the current style on each add. An unsorted box appends.
      return Insert(*record, window,
                    (GetWindowLongA(window, GWL_STYLE) & CBS_SORT) ? SortedPosition(entries, text) : count, text);
    case CB_INSERTSTRING:
      // A negative index means the end. `Insert` also clamps an index past the end.
      return Insert(*record, window, index < 0 ? count : index, text);
    case CB_DELETESTRING:
      if (index < 0 || index >= count) return CB_ERR;
      entries.erase(entries.begin() + index);
      // Deleting the selected entry clears the selection, and a later selection moves down one.
      // For example, selection 3 becomes 2 after deleting entry 1.
      if (record->selection == index)
        record->selection = -1;
      else if (record->selection > index)
        --record->selection;
      detail::NotifyChanged(window, Change::Items);
      // `count` was taken before the erase, so this is the number of entries left.
      return count - 1;
    case CB_RESETCONTENT:
      entries.clear();
      record->selection = -1;
      detail::NotifyChanged(window, Change::Items);
      return 0;
    case CB_GETCOUNT:
      return count;
    case CB_GETCURSEL:
      return record->selection;
    case CB_SETCURSEL:
      // An out-of-range index, -1 included, clears the selection and also answers `CB_ERR`.
      if (index < 0 || index >= count) {
        Select(*record, window, -1);
        return CB_ERR;
      }
      Select(*record, window, static_cast<int>(index));
      return index;
    case CB_GETLBTEXTLEN:
      // The length excludes the terminator.
      return index >= 0 && index < count ? static_cast<LRESULT>(entries[static_cast<std::size_t>(index)].size())
                                         : CB_ERR;
    case CB_GETLBTEXT: {
      if (index < 0 || index >= count || !lParam) return CB_ERR;
      const std::string& entry = entries[static_cast<std::size_t>(index)];
      // Copies the terminator as well, so the caller's buffer needs the length from
      // `CB_GETLBTEXTLEN` plus one byte.
      std::memcpy(reinterpret_cast<char*>(lParam), entry.c_str(), entry.size() + 1);
      return static_cast<LRESULT>(entry.size());
    }
    case CB_FINDSTRINGEXACT:
      // An empty box is answered here, because `FindExact` divides by the count.
      return count ? FindExact(entries, wParam, text) : CB_ERR;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      // The text of a drop-down list is its chosen entry.
      const std::string chosen =
          record->selection >= 0 ? entries[static_cast<std::size_t>(record->selection)] : std::string();
      if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(chosen.size());
      return static_cast<LRESULT>(crt::CopyTerminated(chosen, reinterpret_cast<char*>(lParam), wParam));
    }
    case WM_LBUTTONDOWN:
      // A disabled combo box does not take the focus on a click.
      if (IsWindowEnabled(window)) SetFocus(window);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// Matches the whole text exactly, with case counting, after converting UTF-8 to the code page.
// This differs from `CB_FINDSTRINGEXACT`, which ignores case. The first matching entry wins.
input::Outcome Choose(HWND combo, std::string_view text) {
  const std::string wanted = text::Utf8ToAnsi(text);
  const auto count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    // The string is sized from `CB_GETLBTEXTLEN`, so after the copy its size equals the entry's
    // length and the comparison below is exact.
    std::string entry(static_cast<std::size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0)),
                      '\0');
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
    if (entry != wanted) continue;
    SetFocus(combo);
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // `CB_SETCURSEL` tells nobody, so the parent's `CBN_SELCHANGE` is sent here, after the focus
    // and the selection are set, as the user's choice would.
    NotifyParent(combo, CBN_SELCHANGE);
    return input::Outcome::Done;
  }
  return input::Outcome::NoSuchEntry;
}

}  // namespace

const WindowClass& ComboBoxClass() {
  static constexpr WindowClass kClass{.name = kComboBoxClass,
                                      .proc = ComboBoxProc,
                                      .makeState = MakeState<EntryList>,
                                      .describe = DescribeEntries,
                                      .actions = {.choose = Choose}};
  return kClass;
}

// The list part of a combo box: the same entries, chosen through the combo box only.
const WindowClass& ComboListClass() {
  // No actions are given, so choosing on the list part answers `WrongKind`, and the entries are
  // chosen through the combo box.
  static constexpr WindowClass kClass{
      .name = kComboListClass, .proc = ComboBoxProc, .makeState = MakeState<EntryList>, .describe = DescribeEntries};
  return kClass;
}

}  // namespace platform::window
