#pragma once

// The window classes by name: the layer's built-in classes, each whole in its descriptor
// (classes/window_class.h), and the classes a program registers with a procedure alone.

#include <string>
#include <string_view>

#include "platform/window/window_types.h"

namespace platform::window {

struct WindowClass;

inline constexpr std::string_view kButtonClass = "Button";
inline constexpr std::string_view kEditClass = "Edit";
inline constexpr std::string_view kStaticClass = "Static";
inline constexpr std::string_view kComboBoxClass = "ComboBox";
inline constexpr std::string_view kComboListClass = "ComboLBox";
inline constexpr std::string_view kListBoxClass = "ListBox";
inline constexpr std::string_view kDialogClass = "#32770";
inline constexpr std::string_view kCheckListClass = "TessalyCheckList";
inline constexpr std::string_view kTabControlClass = "SysTabControl32";

// The name as it was registered ("button" finds "Button").
std::string RegisteredClassName(std::string_view name);

// The descriptor of the class of that name as a new window gets it: null for a class a
// program registered with a procedure alone, or for an unknown name.
const WindowClass* DescriptorOf(std::string_view name);

}  // namespace platform::window
