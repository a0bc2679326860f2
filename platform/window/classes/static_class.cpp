// Static controls: labels, frames and icons. They let the pointer through to the window
// beneath unless they ask for notifications. A static's own state is its icon.

#include "platform/window/classes/window_class.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

struct StaticState final : ClassState {
  HICON icon = nullptr;
};

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = StateOf<StaticState>(window);
  if (!state) return 0;
  switch (message) {
    case STM_SETICON: {
      const HICON previous = state->icon;
      state->icon = reinterpret_cast<HICON>(wParam);
      detail::NotifyChanged(window, Change::Icon);
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(state->icon);
    case WM_NCHITTEST:
      return (GetWindowLongA(window, GWL_STYLE) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

const WindowClass& StaticClass() {
  static constexpr WindowClass kClass{.name = kStaticClass, .proc = StaticProc, .makeState = MakeState<StaticState>};
  return kClass;
}

}  // namespace platform::window
