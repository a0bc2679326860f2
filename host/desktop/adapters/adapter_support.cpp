/*
 * Helpers the adapters share to claim windows by class and style and to route a widget's clicks to
 * the layer. Class names compare without case, and types come from the style masked with
 * BS_TYPEMASK or SS_TYPEMASK.
 */
#include "host/desktop/adapters/adapter_support.h"

#include <algorithm>

#include "host/desktop/layer_dispatch.h"
#include "platform/crt/text.h"
#include "platform/win32/messages.h"
#include "platform/window/input.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

void WireClicks(HWND window, QAbstractButton* button, LayerDispatch& dispatch, QObject* context) {
  QObject::connect(button, &QAbstractButton::clicked, context, [&dispatch, window] {
    // The click runs through the dispatch for that window; dispatch is captured by reference, so
    // it must outlive the connection.
    dispatch.Deliver(window, [window] { platform::window::input::Click(window); });
  });
}

bool IsButtonOfType(std::string_view className, DWORD style, std::initializer_list<DWORD> types) {
  return platform::crt::EqualsIgnoringCase(className, platform::window::kButtonClass) &&
         std::find(types.begin(), types.end(), style & BS_TYPEMASK) != types.end();
}

bool IsStaticShowing(std::string_view className, DWORD style, StaticShows shows) {
  if (!platform::crt::EqualsIgnoringCase(className, platform::window::kStaticClass)) return false;
  const DWORD type = style & SS_TYPEMASK;
  // Rectangles and frames (SS_BLACKRECT 4 to SS_WHITEFRAME 9) and the etched ones (0x10 to 0x12).
  const bool line = (type >= 4 && type <= 9) || (type >= SS_ETCHEDHORZ && type <= 0x12);
  // Example: type 7 lies in 4 to 9 and is Line; SS_ICON is Icon; any other type, such as 0, is
  // Text.
  const StaticShows shown = type == SS_ICON ? StaticShows::Icon : line ? StaticShows::Line : StaticShows::Text;
  return shown == shows;
}

}  // namespace tessaly::desktop
