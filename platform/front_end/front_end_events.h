#pragma once

// What the front ends hear of, in records of their own: a change of a window, a program
// started, a compiled-help call, what reaches a window's surface. Only Win32 scalar and handle
// types are used, so that a front end on the real Win32 API speaks the same records.

#include <string>

#include "win32/windef.h"

namespace platform::window {

// What changed on a window, for front ends that mirror the windows. Order: its place among
// its siblings (the Z-order) moved. Focus: it got the keyboard focus.
enum class Change { Text, Enabled, Visible, Style, Check, Font, Items, Selection, ReadOnly, Rect, Icon, Order, Focus };

}  // namespace platform::window

namespace platform::process {

// One attempt to start a program.
struct SpawnRecord {
  std::string program;
  std::string commandLine;
  std::string workingFolder;  // empty when the caller's folder is kept
  bool started = false;
  int error = 0;  // errno of a failed start
};

}  // namespace platform::process

namespace platform::help {

// One compiled-help call.
struct HtmlHelpRecord {
  std::string file;
  UINT command = 0;
  DWORD_PTR data = 0;
};

}  // namespace platform::help

namespace platform::gdi {

// What reaches a window's surface.
struct DrawEvent {
  enum class Kind { Paint, BitBlt, StretchBlt };
  Kind kind;
  HWND window;
  int x;
  int y;
  int width;
  int height;
  HBITMAP bitmap;  // the bitmap selected into the source context of a blit
  int sourceX;
  int sourceY;
  int sourceWidth;
  int sourceHeight;
};

}  // namespace platform::gdi
