// Tab order and groups: which control the focus moves to on Tab and on the arrow keys.

#include <algorithm>
#include <cctype>

#include "platform/win32/messages.h"
#include "platform/window/dialog_keyboard.h"
#include "platform/window/window.h"

namespace platform::window {

namespace {

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

bool Usable(HWND window) { return (StyleOf(window) & WS_VISIBLE) && !(StyleOf(window) & WS_DISABLED); }

bool HoldsControls(HWND window) {
  return (static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)) & WS_EX_CONTROLPARENT) != 0;
}

void Collect(HWND parent, std::vector<HWND>& out) {
  for (HWND child = GetTopWindow(parent); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (HoldsControls(child)) {
      if (Usable(child)) Collect(child, out);
      continue;
    }
    out.push_back(child);
  }
}

// Where the window stands in the order: itself, or the nearest window around it that does
// (a part of a control stands where the control stands). Null when neither does.
std::ptrdiff_t PlaceIn(const std::vector<HWND>& order, HWND window) {
  for (HWND at = window; at; at = (StyleOf(at) & WS_CHILD) ? GetParent(at) : nullptr) {
    const auto found = std::find(order.begin(), order.end(), at);
    if (found != order.end()) return found - order.begin();
  }
  return -1;
}

// The first window after (or before) `from` in the cyclic order that `fits`; -1 for the
// start, none but `from` itself: `from`.
template <typename Fits>
HWND NextIn(const std::vector<HWND>& order, std::ptrdiff_t from, bool previous, Fits fits) {
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  if (count == 0) return nullptr;
  if (from < 0) from = previous ? 0 : count - 1;
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    const std::ptrdiff_t at = ((previous ? from - step : from + step) % count + count) % count;
    if (fits(order[static_cast<std::size_t>(at)])) return order[static_cast<std::size_t>(at)];
  }
  return nullptr;
}

}  // namespace

std::vector<HWND> DialogControls(HWND dialog) {
  std::vector<HWND> order;
  if (IsWindow(dialog)) Collect(dialog, order);
  return order;
}

std::vector<HWND> DialogControlsAfter(HWND dialog, HWND control) {
  std::vector<HWND> order = DialogControls(dialog);
  const std::ptrdiff_t at = PlaceIn(order, control);
  if (at >= 0) std::rotate(order.begin(), order.begin() + at + 1, order.end());
  return order;
}

LRESULT DialogCodeOf(HWND control, const MSG* message) {
  return SendMessageA(control, WM_GETDLGCODE, message ? message->wParam : 0, reinterpret_cast<LPARAM>(message));
}

char MnemonicOf(const char* text) {
  for (const char* at = text; at && *at; ++at) {
    if (*at != '&') continue;
    if (at[1] == '&') {
      ++at;
      continue;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(at[1])));
  }
  return 0;
}

}  // namespace platform::window

using platform::window::DialogControls;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> order = DialogControls(dialog);
  const std::ptrdiff_t from = control ? platform::window::PlaceIn(order, control) : -1;
  const HWND next = platform::window::NextIn(order, from, previous != FALSE, [](HWND window) {
    return platform::window::Usable(window) && (platform::window::StyleOf(window) & WS_TABSTOP);
  });
  return next ? next : control;
}

// The group is the control's siblings from the nearest one with WS_GROUP at or before it up
// to the next one with WS_GROUP.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  using platform::window::StyleOf;
  if (!IsWindow(dialog) || !IsWindow(control)) return nullptr;
  HWND first = control;
  while (!(StyleOf(first) & WS_GROUP))
    if (const HWND before = GetWindow(first, GW_HWNDPREV))
      first = before;
    else
      break;
  std::vector<HWND> group;
  for (HWND at = first; at; at = GetWindow(at, GW_HWNDNEXT)) {
    if (at != first && (StyleOf(at) & WS_GROUP)) break;
    group.push_back(at);
  }
  const auto from = std::find(group.begin(), group.end(), control) - group.begin();
  // Labels and group boxes take no focus: the arrow keys pass over them.
  const HWND next = platform::window::NextIn(group, from, previous != FALSE, [](HWND window) {
    return platform::window::Usable(window) && !(platform::window::DialogCodeOf(window) & DLGC_STATIC);
  });
  return next ? next : control;
}
