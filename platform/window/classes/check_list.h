#pragma once

// The check-list control: a window class of ours that stands where an ActiveX list of
// checkable items stood. Callers reach it through dispatch calls by dispatch id (the
// framework's InvokeHelper, platform/ole/dispatch.h), users through the input entry point. Items are UTF-16 texts
// with an integer state (16 checked, 0 unchecked, any other value kept as given). The
// control has an inner list window, control id 105, that covers it.

#include <string>
#include <vector>

#include "platform/ole/dispatch.h"
#include "win32/windef.h"

namespace platform::window {

inline constexpr int kCheckListInnerId = 105;
inline constexpr int kCheckListChecked = 16;
inline constexpr int kCheckListUnchecked = 0;

// The check list's dispatch ids.
inline constexpr DISPID kDispResetContent = 6;
inline constexpr DISPID kDispAddItem = 1;
inline constexpr DISPID kDispGetCount = 2;
inline constexpr DISPID kDispGetItem = 3;
inline constexpr DISPID kDispCaption = 4;
inline constexpr DISPID kDispOption = 5;

// What the control holds, and what a user does to it. Edits answer false for a window
// that is not a check list or an index out of range.
struct CheckListItem {
  std::u16string text;
  int state;
};
std::vector<CheckListItem> CheckListItems(HWND control);
std::u16string CheckListCaption(HWND control);
int CheckListOption(HWND control);
bool CheckListAppend(HWND control, std::u16string text, int state);
bool CheckListSetState(HWND control, int index, int state);
bool CheckListRemove(HWND control, int index);

}  // namespace platform::window
