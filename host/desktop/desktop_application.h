#pragma once

// The desktop's one QApplication, set up as the host and its tests both need it. It has no
// display name: Qt appends one to every window title the window system shows ("User-Agent —
// Run-Time Settings"), and a window's title is its template's caption, whole.

#include <QApplication>

namespace tessaly::desktop {

class DesktopApplication final {
 public:
  DesktopApplication();
  DesktopApplication(const DesktopApplication&) = delete;
  DesktopApplication& operator=(const DesktopApplication&) = delete;

 private:
  QApplication m_application;
};

}  // namespace tessaly::desktop
