#pragma once

// A window class of the layer, whole in one descriptor: its window procedure, the state that
// each of its windows carries beside the common window fields (as a Win32 class's extra
// bytes), what it adds to a window's snapshot, and the user actions it takes beyond pointing,
// clicking, keys and commands. Each built-in class is one source file of this folder that
// defines its descriptor; window_classes.cpp lists them. A program's own classes
// (RegisterWindowClass) have a procedure alone.

#include <memory>
#include <string>
#include <string_view>

#include "platform/win32/types.h"
#include "platform/window/input.h"
#include "platform/window/snapshot.h"
#include "platform/window/window_types.h"

namespace platform::window {

// The part of a window that belongs to its class.
struct ClassState {
  virtual ~ClassState() = default;
};

// The user actions that only some classes take (input.h); a class without one answers
// WrongKind. Each is called on a window the user can reach, and returns Done, or why not.
struct UserActions {
  input::Outcome (*type)(HWND window, std::string_view text) = nullptr;
  input::Outcome (*choose)(HWND window, std::string_view text) = nullptr;
  // A refused item (Refused) leaves the reason in `refusal`.
  input::Outcome (*listAdd)(HWND window, std::string_view text, int state, std::string* refusal) = nullptr;
  input::Outcome (*listSet)(HWND window, int index, int state) = nullptr;
  input::Outcome (*listRemove)(HWND window, int index) = nullptr;
};

struct WindowClass {
  std::string_view name;
  WNDPROC proc = nullptr;
  // Makes the class's state of a new window; null: the class keeps none.
  std::unique_ptr<ClassState> (*makeState)() = nullptr;
  // Adds what the class shows beyond the common fields; the text is asked of the window
  // (WM_GETTEXT) unless the class gives it here.
  void (*describe)(HWND window, WindowSnapshot& shot) = nullptr;
  std::string (*shownText)(HWND window) = nullptr;  // UTF-8
  UserActions actions{};
};

template <typename State>
std::unique_ptr<ClassState> MakeState() {
  return std::make_unique<State>();
}

// The class state of a live window, when its class keeps one of that type; null otherwise.
template <typename State>
State* StateOf(HWND window);

// The built-in classes.
const WindowClass& ButtonClass();
const WindowClass& EditClass();
const WindowClass& StaticClass();
const WindowClass& ComboBoxClass();
const WindowClass& ComboListClass();
const WindowClass& ListBoxClass();
const WindowClass& DialogClass();
const WindowClass& CheckListClass();
const WindowClass& TabControlClass();

// The descriptor a window was made with; null for a program's own classes.
const WindowClass* ClassOf(HWND window);

// A control's notification to its parent (WM_COMMAND with its id and `code`), as the user's
// actions on it send.
void NotifyParent(HWND control, UINT code);

}  // namespace platform::window
