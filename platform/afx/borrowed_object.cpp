/*
 * Keeps one borrowed wrapper for each handle and kind in a process-wide map keyed by (handle,
 * kind). When a handle's object is deleted, the backend's object-gone hook erases every kind
 * stored for it.
 */
#include "platform/afx/borrowed_object.h"

#include <climits>
#include <map>
#include <utility>

#include "platform/afx/afx_backend.h"

namespace afx::detail {

namespace {

using Key = std::pair<HGDIOBJ, int>;

void Forget(HGDIOBJ handle);

// Lives for the whole process: handles may be deleted at any time before it ends.
std::map<Key, std::unique_ptr<CGdiObject>>& Objects() {
  // Allocated and never freed, and installs the hook exactly once, on first use of the map.
  static auto* objects = [] {
    afx::backend::SetObjectGoneHook(Forget);
    return new std::map<Key, std::unique_ptr<CGdiObject>>;
  }();
  return *objects;
}

void Forget(HGDIOBJ handle) {
  auto& objects = Objects();
  // The INT_MIN..INT_MAX range spans every kind stored for this handle.
  objects.erase(objects.lower_bound({handle, INT_MIN}), objects.upper_bound({handle, INT_MAX}));
}

}  // namespace

CGdiObject* Borrowed(HGDIOBJ handle, int kind, std::unique_ptr<CGdiObject> (*make)()) {
  if (!handle) return nullptr;
  std::unique_ptr<CGdiObject>& slot = Objects()[{handle, kind}];
  if (!slot) {
    slot = make();
    slot->m_hObject = handle;
  }
  return slot.get();
}

}  // namespace afx::detail

int afx::BorrowedObjectCount() { return static_cast<int>(detail::Objects().size()); }
