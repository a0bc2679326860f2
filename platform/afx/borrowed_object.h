#pragma once

// The framework's objects for graphics handles that someone else owns (FromHandle): one per
// handle and class, which never deletes its handle and goes when the handle's object is
// deleted.

#include <memory>

#include "platform/afx/gdi_object.h"
#include "win32/windef.h"

namespace afx::detail {

// The borrowed object of that class for the handle, made on first use; null for a null handle.
CGdiObject* Borrowed(HGDIOBJ handle, int kind, std::unique_ptr<CGdiObject> (*make)());

template <typename Object>
struct BorrowedOf final : Object {
  ~BorrowedOf() override { this->Detach(); }
  static std::unique_ptr<CGdiObject> Make() { return std::make_unique<BorrowedOf>(); }
};

}  // namespace afx::detail

namespace afx {

// The kinds of borrowed objects, so that a handle may have a CGdiObject and a CFont at once.
enum class BorrowedKind { Object, Font, Bitmap };

template <typename Object, BorrowedKind kKind>
Object* BorrowedObject(HGDIOBJ handle) {
  return static_cast<Object*>(detail::Borrowed(handle, static_cast<int>(kKind), detail::BorrowedOf<Object>::Make));
}

// Borrowed objects alive, for tests that look for leaks.
int BorrowedObjectCount();

}  // namespace afx
