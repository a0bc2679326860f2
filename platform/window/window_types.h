#pragma once

// Types that the window system shares with its callers and front ends.

#include "platform/front_end/front_end_events.h"
#include "platform/win32/types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// What WM_CREATE carries in its lParam.
struct CREATESTRUCTA {
  LPVOID lpCreateParams;
  HWND hwndParent;
  int id;
  DWORD style;
  LPCSTR lpszClass;
  LPCSTR lpszName;
};
