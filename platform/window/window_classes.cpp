/*
 * Keeps one process-wide list of window classes, filled with the built-in descriptors on first
 * use. Programs append classes to it that are known only by their procedure. Every lookup walks
 * the list comparing names without regard to case, and the first match wins.
 */
#include "platform/window/window_classes.h"

#include <vector>

#include "platform/crt/text.h"
#include "platform/window/classes/window_class.h"
#include "platform/window/window.h"

namespace platform::window {

namespace {

struct RegisteredClass {
  std::string name;
  WNDPROC proc;
  const WindowClass* descriptor;  // null for a program's own class
};

// The built-in classes, one line each.
std::vector<RegisteredClass> BuiltIn() {
  std::vector<RegisteredClass> classes;
  for (const WindowClass* windowClass :
       {&ButtonClass(), &EditClass(), &StaticClass(), &ComboBoxClass(), &ComboListClass(), &ListBoxClass(),
        &DialogClass(), &CheckListClass(), &TabControlClass()})
    classes.push_back({std::string(windowClass->name), windowClass->proc, windowClass});
  return classes;
}

std::vector<RegisteredClass>& Classes() {
  static std::vector<RegisteredClass> classes = BuiltIn();
  return classes;
}

RegisteredClass* FindClass(std::string_view name) {
  for (RegisteredClass& windowClass : Classes())
    if (crt::EqualsIgnoringCase(windowClass.name, name)) return &windowClass;
  return nullptr;
}

}  // namespace

std::string RegisteredClassName(std::string_view name) {
  const RegisteredClass* windowClass = FindClass(name);
  // An unknown name comes back exactly as it was given.
  return windowClass ? windowClass->name : std::string(name);
}

const WindowClass* DescriptorOf(std::string_view name) {
  const RegisteredClass* windowClass = FindClass(name);
  return windowClass ? windowClass->descriptor : nullptr;
}

}  // namespace platform::window

// Registering a built-in class's name again gives its later windows the new procedure and
// keeps the rest of its descriptor.
BOOL RegisterWindowClass(LPCSTR className, WNDPROC proc) {
  // A null or empty name is refused, and so is a null procedure.
  if (!className || !*className || !proc) return FALSE;
  // A match keeps its stored spelling and its descriptor. Only windows created later change:
  // existing windows keep the procedure that was copied into their records.
  if (auto* windowClass = platform::window::FindClass(className))
    windowClass->proc = proc;
  else
    platform::window::Classes().push_back({className, proc, nullptr});
  return TRUE;
}

WNDPROC GetClassProc(LPCSTR className) {
  if (!className) return nullptr;
  const auto* windowClass = platform::window::FindClass(className);
  return windowClass ? windowClass->proc : nullptr;
}
