/*
 * CFont makes GDI fonts from explicit fields or a LOGFONTA record and attaches the result. Attach
 * refuses a null handle or a second one, so a failed creation, or an object already holding a
 * font, answers FALSE.
 */
#include "platform/afx/font.h"

#include "platform/afx/borrowed_object.h"
#include "win32/gdi32.h"

// The Font kind keeps this wrapper apart from a CGdiObject borrowed for the same handle.
CFont* CFont::FromHandle(HFONT font) {
  return afx::BorrowedObject<CFont, afx::BorrowedKind::Font>(reinterpret_cast<HGDIOBJ>(font));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCSTR faceName) {
  return Attach(reinterpret_cast<HGDIOBJ>(::CreateFontA(height, width, escapement, orientation, weight, italic,
                                                        underline, strikeOut, charSet, outPrecision, clipPrecision,
                                                        quality, pitchAndFamily, faceName)));
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* font) {
  return Attach(reinterpret_cast<HGDIOBJ>(::CreateFontIndirectA(font)));
}
