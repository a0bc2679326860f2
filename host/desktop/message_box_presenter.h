#pragma once

// The application's message boxes as real message boxes: the library's text, the caption
// (the application's name when the box gives none), the buttons and icon its type asks for,
// modal over the window that owns it. The answer is the button pressed (IDOK...).

#include <QWidget>

#include <functional>
#include <string_view>

#include "platform/win32/types.h"

namespace tessaly::desktop {

class QtMessageBoxPresenter {
 public:
  using WidgetOf = std::function<QWidget*(HWND)>;
  explicit QtMessageBoxPresenter(WidgetOf widgetOf) : m_pfnWidgetOf(std::move(widgetOf)) {}

  int Present(HWND owner, std::string_view text, std::string_view caption, UINT type, UINT helpId);

 private:
  WidgetOf m_pfnWidgetOf;
};

}  // namespace tessaly::desktop
