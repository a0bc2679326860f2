/*
 * CBitmap's creation and size calls pass through to GDI on the handle it holds. FromHandle returns
 * the shared borrowed wrapper of Bitmap kind for a handle owned elsewhere.
 */
#include "platform/afx/bitmap.h"

#include "platform/afx/borrowed_object.h"
#include "win32/gdi32.h"

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) {
  return afx::BorrowedObject<CBitmap, afx::BorrowedKind::Bitmap>(reinterpret_cast<HGDIOBJ>(bitmap));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return Attach(reinterpret_cast<HGDIOBJ>(::CreateBitmap(width, height, planes, bitsPerPixel, bits)));
}

SIZE CBitmap::GetBitmapDimension() const {
  SIZE size{0, 0};
  ::GetBitmapDimensionEx(*this, &size);
  return size;
}

SIZE CBitmap::SetBitmapDimension(int width, int height) {
  SIZE previous{0, 0};
  ::SetBitmapDimensionEx(*this, width, height, &previous);
  return previous;
}
