// The default processing that every window class falls back on.

#include "platform/crt/text.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "platform/window/window_record.h"

using platform::window::Change;
using platform::window::detail::Find;
using platform::window::detail::NotifyChanged;

namespace {

// The cursor and the help request travel up: a child asks its parent, a pop-up its owner.
HWND HelpTarget(HWND window) {
  // A window the layer does not know has no target.
  const auto* record = Find(window);
  if (!record) return nullptr;
  return (record->style & WS_CHILD) ? record->parent : record->owner;
}

}  // namespace

// An unknown window, and any message not listed, answers 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* record = Find(window);
  if (!record) return 0;
  switch (message) {
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lParam);
      record->text = text ? text : "";
      NotifyChanged(window, Change::Text);
      return TRUE;
    }
    case WM_GETTEXT:
      // Copies into the `lParam` buffer of `wParam` characters and returns `CopyTerminated`'s
      // answer.
      return static_cast<LRESULT>(platform::crt::CopyTerminated(record->text, reinterpret_cast<char*>(lParam), wParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(record->text.size());
    case WM_SETFONT:
      record->font = reinterpret_cast<HFONT>(wParam);
      NotifyChanged(window, Change::Font);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(record->font);
    case WM_SETICON: {
      const HICON previous = record->icon;
      record->icon = reinterpret_cast<HICON>(lParam);
      NotifyChanged(window, Change::Icon);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(record->icon);
    case WM_SETCURSOR:
      // A parent that sets the cursor itself answers TRUE; otherwise the class cursor stays.
      if ((record->style & WS_CHILD) && SendMessageA(record->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      return FALSE;
    case WM_HELP:
      // Each window's default forwards again, so the request travels up the parent or owner chain
      // until a window handles it or one without a target answers `FALSE`.
      if (const HWND target = HelpTarget(window)) return SendMessageA(target, WM_HELP, wParam, lParam);
      return FALSE;
    case WM_NCHITTEST:
      // Every point counts as client area here. Statics without `SS_NOTIFY` answer `HTTRANSPARENT`
      // instead.
      return HTCLIENT;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_PAINT:
      // The pending paint is cleared, then a paint of the whole window is reported with the size
      // taken from `rect`: for example, left 10 and right 110 give a width of 100.
      record->needsPaint = false;
      platform::gdi::ReportDraw({platform::gdi::DrawEvent::Kind::Paint, window, 0, 0,
                                 record->rect.right - record->rect.left, record->rect.bottom - record->rect.top,
                                 nullptr, 0, 0, 0, 0});
      return 0;
    default:
      return 0;
  }
}
