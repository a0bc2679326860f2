/*
 * CGdiObject holds at most one handle. Attach only fills an empty slot, Detach gives the handle up
 * without deleting it, and DeleteObject detaches first, then asks the backend to delete the
 * handle.
 */
#include "platform/afx/gdi_object.h"

#include <utility>

#include "platform/afx/afx_backend.h"
#include "platform/afx/borrowed_object.h"
#include "win32/gdi32.h"

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
  return afx::BorrowedObject<CGdiObject, afx::BorrowedKind::Object>(object);
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (m_hObject || !object) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() { return std::exchange(m_hObject, nullptr); }

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  return afx::backend::DeleteGdiObject(Detach());
}

int CGdiObject::GetObject(int size, void* buffer) const {
  return m_hObject ? ::GetObjectA(m_hObject, size, buffer) : 0;
}
