/*
 * Builds a WindowSnapshot of one window from its record, its class's hooks and the ordinary text,
 * font and rectangle calls. It also lists a window's descendants depth first, in Z-order.
 */
#include "platform/window/snapshot.h"

#include "platform/gdi/gdi.h"
#include "platform/text/code_page.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/window.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

void Collect(HWND window, std::vector<HWND>& out) {
  for (HWND child = GetTopWindow(window); child; child = GetWindow(child, GW_HWNDNEXT)) {
    out.push_back(child);
    Collect(child, out);
  }
}

// Asks the window for its font through WM_GETFONT. The face name is decoded with the Japanese code
// page for a Shift-JIS font and with the Western one otherwise, then re-encoded as UTF-8. A handle
// with no font record gives no font.
std::optional<FontSnapshot> FontOf(HWND window) {
  const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  const std::optional<LOGFONTA> record = gdi::FontRecord(font);
  if (!record) return std::nullopt;
  return FontSnapshot{
      text::ToNarrow(text::ToWide(record->lfFaceName,
                                  record->lfCharSet == SHIFTJIS_CHARSET ? kCodePageJapanese : kCodePageWestern),
                     CP_UTF8),
      record->lfHeight, record->lfWeight, record->lfCharSet};
}

}  // namespace

WindowSnapshot Snapshot(HWND window, HWND relativeTo) {
  WindowSnapshot shot;
  const detail::WindowRecord* record = detail::Find(window);
  if (!record) return shot;
  shot.handle = window;
  shot.id = record->id;
  shot.className = record->className;
  shot.enabled = !(record->style & WS_DISABLED);
  shot.visible = IsWindowVisible(window) != FALSE;
  shot.style = record->style;
  const WindowClass* windowClass = record->windowClass;
  if (windowClass && windowClass->describe) windowClass->describe(window, shot);
  if (windowClass && windowClass->shownText) {
    shot.text = windowClass->shownText(window);
  } else {
    // The string is sized to the text length; the +1 passed to GetWindowTextA is the terminator
    // slot that std::string keeps after its characters.
    std::string narrow(static_cast<std::size_t>(GetWindowTextLengthA(window)), '\0');
    GetWindowTextA(window, narrow.data(), static_cast<int>(narrow.size() + 1));
    shot.text = text::AnsiToUtf8(narrow);
  }
  shot.font = FontOf(window);
  RECT place{};
  GetWindowRect(window, &place);
  RECT origin{};
  // The origin is one of three: the window itself (the rectangle then starts at 0,0), the
  // rectangle of a child relativeTo, or zero for a top-level or null relativeTo, which leaves
  // top-level client coordinates. A window at (30,40)-(130,60) taken relative to a child at
  // (10,10) gives (20,30)-(120,50).
  if (relativeTo == window)
    origin = place;
  else if (relativeTo && (GetWindowLongA(relativeTo, GWL_STYLE) & WS_CHILD))
    GetWindowRect(relativeTo, &origin);
  shot.rect = {place.left - origin.left, place.top - origin.top, place.right - origin.left, place.bottom - origin.top};
  return shot;
}

std::vector<HWND> Descendants(HWND root) {
  std::vector<HWND> out;
  Collect(root, out);
  return out;
}

}  // namespace platform::window
