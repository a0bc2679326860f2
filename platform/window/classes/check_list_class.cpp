// The check-list control's class: its items, caption and option as its own state, the
// dispatch calls it answers, what it shows in a snapshot (the items, and the caption as its
// text) and the user's edits. Its inner list window (kCheckListInnerId) is made with it.

#include "platform/window/classes/check_list.h"

#include "platform/crt/text.h"
#include "platform/text/code_page.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

using ole::DispatchArg;
using ole::DispatchCall;

// Holds the control's own data. The option is only stored and read back: neither Describe nor
// Caption shows it.
struct CheckListState final : ClassState {
  std::vector<CheckListItem> items;
  std::u16string caption;
  int option = 0;
};

// Returns null for a window without this class's state. The public functions at the end turn that
// null into false, an empty result or zero.
CheckListState* CheckList(HWND control) { return StateOf<CheckListState>(control); }

// An out argument must also carry the pointer of its own kind: i4Out for VT_I4 and textOut for any
// other type. An index past the last argument fails.
bool IsType(const DispatchCall& call, std::size_t index, VARTYPE type, bool out) {
  if (index >= call.args.size()) return false;
  const DispatchArg& arg = call.args[index];
  return arg.type == type && (!out || (type == VT_I4 ? arg.i4Out != nullptr : arg.textOut != nullptr));
}

// S_OK is zero and every error is nonzero, which lets callers write if (HRESULT bad = Expect(...))
// return bad.
HRESULT Expect(const DispatchCall& call, std::size_t count) {
  return call.args.size() == count ? S_OK : DISP_E_BADPARAMCOUNT;
}

// Each call is checked in a fixed order: argument count, then argument types, then range. So a
// call with the wrong count reports DISP_E_BADPARAMCOUNT even when its types are also wrong.
HRESULT Method(CheckListState& record, HWND control, DispatchCall& call) {
  auto& items = record.items;
  switch (call.id) {
    case kDispResetContent:
      if (HRESULT bad = Expect(call, 0)) return bad;
      items.clear();
      detail::NotifyChanged(control, Change::Items);
      return S_OK;
    case kDispAddItem:
      if (HRESULT bad = Expect(call, 3)) return bad;
      if (!IsType(call, 0, VT_BSTR, false) || !IsType(call, 1, VT_I4, false) || !IsType(call, 2, VT_I4, false))
        return DISP_E_TYPEMISMATCH;
      // The new item takes its text from the first argument and its state from the third.
      items.push_back({call.args[0].text, static_cast<int>(call.args[2].i4)});
      detail::NotifyChanged(control, Change::Items);
      return S_OK;
    case kDispGetCount:
      if (HRESULT bad = Expect(call, 1)) return bad;
      if (!IsType(call, 0, VT_I4, true)) return DISP_E_TYPEMISMATCH;
      *call.args[0].i4Out = static_cast<LONG>(items.size());
      return S_OK;
    case kDispGetItem: {
      if (HRESULT bad = Expect(call, 3)) return bad;
      if (!IsType(call, 0, VT_I4, false) || !IsType(call, 1, VT_BSTR, true) || !IsType(call, 2, VT_I4, true))
        return DISP_E_TYPEMISMATCH;
      const LONG index = call.args[0].i4;
      // With three items, indexes 0 to 2 pass, while 3 or -1 give DISP_E_BADINDEX.
      if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return DISP_E_BADINDEX;
      const auto& item = items[static_cast<std::size_t>(index)];
      // The callee allocates the string and the caller frees it with SysFreeString. Neither out
      // argument is written until the allocation succeeds, so E_OUTOFMEMORY leaves both untouched.
      BSTR text = SysAllocStringLen(item.text.data(), static_cast<UINT>(item.text.size()));
      if (!text) return E_OUTOFMEMORY;
      *call.args[1].textOut = text;
      *call.args[2].i4Out = item.state;
      return S_OK;
    }
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}

// The count is checked before the id, so an unknown id with the wrong count reports
// DISP_E_BADPARAMCOUNT rather than DISP_E_MEMBERNOTFOUND.
HRESULT PutProperty(CheckListState& record, HWND control, DispatchCall& call) {
  if (HRESULT bad = Expect(call, 1)) return bad;
  switch (call.id) {
    case kDispCaption:
      if (!IsType(call, 0, VT_BSTR, false)) return DISP_E_TYPEMISMATCH;
      record.caption = call.args[0].text;
      detail::NotifyChanged(control, Change::Text);
      return S_OK;
    case kDispOption:
      if (!IsType(call, 0, VT_I4, false)) return DISP_E_TYPEMISMATCH;
      record.option = static_cast<int>(call.args[0].i4);
      return S_OK;
    case DISPID_ENABLED:
      if (!IsType(call, 0, VT_I4, false)) return DISP_E_TYPEMISMATCH;
      // Any nonzero value enables the control, and zero disables it.
      EnableWindow(control, call.args[0].i4 != 0);
      return S_OK;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}

LRESULT CheckListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CheckListState* record = CheckList(window);
  if (!record) return 0;
  switch (message) {
    case WM_CREATE: {
      RECT client{};
      GetClientRect(window, &client);
      // The inner list fills the client area as it is measured at creation.
      CreateWindowExA(0, std::string(kListBoxClass).c_str(), "", WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                      client.bottom, window, reinterpret_cast<HMENU>(INT_PTR{kCheckListInnerId}), nullptr, nullptr);
      return 0;
    }
    // The call arrives by pointer in lParam and its answer goes into call.result. A call with
    // neither the method flag nor the put flag leaves call.result untouched.
    case ole::kDispatchMessage: {
      auto& call = *reinterpret_cast<DispatchCall*>(lParam);
      if (call.flags & DISPATCH_METHOD)
        call.result = Method(*record, window, call);
      else if (call.flags & DISPATCH_PROPERTYPUT)
        call.result = PutProperty(*record, window, call);
      return 0;
    }
    case WM_GETDLGCODE:
      // Its items take the arrow keys and Space, as a list does.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void Describe(HWND window, WindowSnapshot& shot) {
  std::vector<std::pair<std::string, int>> items;
  for (const CheckListItem& item : CheckList(window)->items)
    items.emplace_back(text::WideToUtf8(item.text), item.state);
  shot.listItems = std::move(items);
}

std::string Caption(HWND window) { return text::WideToUtf8(CheckList(window)->caption); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are removed: for example, "  text/html\t" becomes "text/html".
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Why the user's new item cannot join the list; empty when it can. The stored form of the
// list separates items and states with ";", so an item holding one would come back as
// several; and a type is listed once, compared without regard to case as MIME types are.
std::string RefusalOf(HWND list, std::string_view text) {
  if (text.empty()) return "Type a content type first.";
  if (text.find(';') != std::string_view::npos) return "A content type cannot contain \";\".";
  for (const CheckListItem& item : CheckList(list)->items) {
    const std::string listed = text::WideToUtf8(item.text);
    if (crt::EqualsIgnoringCase(listed, text)) return "\"" + listed + "\" is already in the list.";
  }
  return {};
}

// The blanks around a typed item are not part of it.
input::Outcome Add(HWND list, std::string_view typed, int state, std::string* refusal) {
  // For example, typing " TEXT/HTML " when "text/html" is already listed trims the text, matches
  // it without regard to case, and refuses it, quoting the listed spelling.
  const std::string_view text = Trimmed(typed);
  if (std::string reason = RefusalOf(list, text); !reason.empty()) {
    if (refusal) *refusal = std::move(reason);
    return input::Outcome::Refused;
  }
  // RefusalOf has already read this list's state, and the item is stored in UTF-16 with the
  // caller's state.
  CheckListAppend(list, text::Utf8ToWide(text), state);
  return input::Outcome::Done;
}

// An index outside the items, or a window that is not a check list, gives NoSuchEntry.
input::Outcome Set(HWND list, int index, int state) {
  return CheckListSetState(list, index, state) ? input::Outcome::Done : input::Outcome::NoSuchEntry;
}

input::Outcome Remove(HWND list, int index) {
  return CheckListRemove(list, index) ? input::Outcome::Done : input::Outcome::NoSuchEntry;
}

}  // namespace

// Ties the dispatch handling, the snapshot, the caption as shown text and the user's list edits to
// one class.
const WindowClass& CheckListClass() {
  static constexpr WindowClass kClass{.name = kCheckListClass,
                                      .proc = CheckListProc,
                                      .makeState = MakeState<CheckListState>,
                                      .describe = Describe,
                                      .shownText = Caption,
                                      .actions = {.listAdd = Add, .listSet = Set, .listRemove = Remove}};
  return kClass;
}

// Returns a copy, so later edits to the control leave it as it was.
std::vector<CheckListItem> CheckListItems(HWND control) {
  std::vector<CheckListItem> items;
  if (const auto* record = CheckList(control))
    for (const auto& item : record->items) items.push_back({item.text, item.state});
  return items;
}

std::u16string CheckListCaption(HWND control) {
  const auto* record = CheckList(control);
  return record ? record->caption : std::u16string();
}

int CheckListOption(HWND control) {
  const auto* record = CheckList(control);
  return record ? record->option : 0;
}

// Each successful edit announces Change::Items; a failed one announces nothing.
bool CheckListAppend(HWND control, std::u16string text, int state) {
  auto* record = CheckList(control);
  if (!record) return false;
  record->items.push_back({std::move(text), state});
  detail::NotifyChanged(control, Change::Items);
  return true;
}

bool CheckListSetState(HWND control, int index, int state) {
  auto* record = CheckList(control);
  if (!record || index < 0 || static_cast<std::size_t>(index) >= record->items.size()) return false;
  record->items[static_cast<std::size_t>(index)].state = state;
  detail::NotifyChanged(control, Change::Items);
  return true;
}

bool CheckListRemove(HWND control, int index) {
  auto* record = CheckList(control);
  if (!record || index < 0 || static_cast<std::size_t>(index) >= record->items.size()) return false;
  // Later items shift down by one: removing index 1 of three items moves the old index 2 to 1.
  record->items.erase(record->items.begin() + index);
  detail::NotifyChanged(control, Change::Items);
  return true;
}

}  // namespace platform::window
