#pragma once

// The graphics interface without a display: fonts and bitmaps are records behind handles,
// device contexts belong to windows, and what is painted is reported to the front ends (a
// test, the driver, the desktop; front_end.h) instead of reaching pixels.

#include <optional>

#include "platform/front_end/front_end_events.h"
#include "win32/gdi32.h"

// Icons from the resource chain; one handle per icon id, kept for the life of the process.
HICON LoadIconFromChain(UINT id);

namespace platform::gdi {

template <typename Handle>
Handle As(HGDIOBJ object) {
  return reinterpret_cast<Handle>(object);
}
template <typename Handle>
HGDIOBJ AsObject(Handle handle) {
  return reinterpret_cast<HGDIOBJ>(handle);
}

std::optional<LOGFONTA> FontRecord(HFONT font);
std::optional<SIZE> IconSize(HICON icon);

// Tells the front ends.
void ReportDraw(const DrawEvent& event);

// Live objects, for tests that look for leaks of handles.
int LiveObjectCount();

namespace detail {
// The framework's objects for borrowed handles go with their handles' objects: its one
// function that hears of each font or bitmap deleted.
using ObjectGoneHook = void (*)(HGDIOBJ object);
void SetObjectGoneHook(ObjectGoneHook hook);
}  // namespace detail

namespace faults {
// While set, font creation fails as it does when the system runs out of resources.
void SetFontCreationFails(bool fails);
}  // namespace faults

}  // namespace platform::gdi
