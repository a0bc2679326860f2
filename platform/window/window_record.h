#pragma once

// What the window system keeps for one window. Only the layer's own sources use it;
// everyone else goes through the Win32 calls and the snapshot.

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/structs.h"
#include "platform/win32/types.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/window_types.h"

namespace platform::window::detail {

struct WindowRecord {
  HWND handle = nullptr;
  std::string className;
  WNDPROC classProc = nullptr;
  WNDPROC proc = nullptr;
  HWND parent = nullptr;       // child windows
  HWND owner = nullptr;        // pop-up windows
  std::vector<HWND> children;  // Z-order, top first
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  HFONT font = nullptr;
  RECT rect{};           // in the parent's client area (top-level windows: on the screen)
  HICON icon = nullptr;  // WM_SETICON: the window's own icon (its caption's, its task's)
  bool needsPaint = false;
  bool destroying = false;

  // The class the window was made with (null for a program's own class) and the class's
  // own part of the window.
  const WindowClass* windowClass = nullptr;
  std::unique_ptr<ClassState> classState;

  // What the dialog manager keeps for a window it made from a template or runs modally,
  // whatever its class.
  UINT templateId = 0;
  HFONT dialogFont = nullptr;
  int defaultId = 0;           // DM_SETDEFID: the default push button's id, 0 when there is none
  HWND focusBefore = nullptr;  // where the focus was when the dialog was made
  bool dialogEnded = false;
  INT_PTR dialogResult = 0;
};

// The record of a live window; null for any other handle. Never keep the pointer across a
// message: a window procedure may destroy the window.
WindowRecord* Find(HWND window);

// Tells the front ends.
void NotifyChanged(HWND window, Change change);
void NotifyModalBegin(HWND dialog, UINT templateId);
void NotifyModalEnd(HWND dialog, UINT templateId, INT_PTR result);

void SetFocusWindow(HWND window);

// The framework's temporary window objects go with their windows: its one function that
// hears of each window gone, before the front ends do. Not a front end's hook.
using WindowGoneHook = void (*)(HWND window);
void SetWindowGoneHook(WindowGoneHook hook);

// Forgets the posted messages and timers of a window that goes away.
void DropQueueOf(HWND window);

}  // namespace platform::window::detail

namespace platform::window {

template <typename State>
State* StateOf(HWND window) {
  detail::WindowRecord* record = detail::Find(window);
  return record ? dynamic_cast<State*>(record->classState.get()) : nullptr;
}

}  // namespace platform::window
