/*
 * Builds dialog windows from templates and runs them modally. CreateDialogFromTemplate makes the
 * hidden dialog window with its size converted to pixels, records the template id and the window
 * holding the focus in the dialog's window record, gives it the template's font, creates the
 * controls in template order and notes the default button. It then sends WM_INITDIALOG and shows
 * the dialog only if the template asks for WS_VISIBLE. RunModalDialog reads the saved focus holder
 * back from the record to return the focus after destroying the dialog.
 */
#include "platform/window/dialog_manager.h"

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/window/dialog_keyboard.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

// Rounds to the nearest integer, with halves going away from zero. For example, MulDiv(8, 8, 5)
// gives (64 + 2) / 5 = 13, and MulDiv(-7, 1, 2) gives (-7 - 1) / 2 = -4. The 64-bit product keeps
// large inputs from overflowing before the division.
int MulDiv(int number, int numerator, int denominator) {
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// The control id travels in the HMENU argument, as a child window takes it. If creation fails, the
// control is skipped without a font or icon, and the dialog goes on with the rest.
void CreateControl(HWND dialog, const DialogTemplate& dialogTemplate, const DialogControl& control, HFONT font) {
  const RECT place = DialogUnitsToPixels(dialogTemplate, control.x, control.y, control.cx, control.cy);
  const std::string className(control.className);
  const std::string text(control.text);
  const HWND window = CreateWindowExA(0, className.c_str(), text.c_str(), control.style | WS_CHILD, place.left,
                                      place.top, place.right - place.left, place.bottom - place.top, dialog,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), nullptr, nullptr);
  if (!window) return;
  if (font) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // A template icon is applied only to static controls; other classes ignore it.
  if (control.iconId && ClassNameOf(window) == kStaticClass)
    SendMessageA(window, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconFromChain(control.iconId)), 0);
}

// The template's default push button, as DM_SETDEFID would name it.
void NoteDefaultButton(HWND dialog, const DialogTemplate& dialogTemplate) {
  // Only the first BS_DEFPUSHBUTTON in template order becomes the default; any later one is
  // ignored.
  for (const DialogControl& control : dialogTemplate.controls) {
    if (control.className != kButtonClass || (control.style & BS_TYPEMASK) != BS_DEFPUSHBUTTON) continue;
    if (detail::WindowRecord* record = detail::Find(dialog)) record->defaultId = control.id;
    return;
  }
}

}  // namespace

HFONT CreateDialogFont(const DialogTemplate& dialog) {
  if (dialog.fontFace.empty()) return nullptr;
  const std::string face(dialog.fontFace);
  // A negative height asks CreateFontA for the character height. For example, 8 points becomes
  // MulDiv(8, 96, 72) = 11, so the height passed is -11.
  return CreateFontA(-MulDiv(dialog.pointSize, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, dialog.charSet, 0, 0, 0, 0,
                     face.c_str());
}

// The face is ignored. At 8 points the height is 13 and the width is MulDiv(13, 6, 13) = 6, which
// reproduces the 6 by 13 base.
SIZE BaseUnitsOf(std::string_view, int pointSize) {
  const int height = MulDiv(pointSize, 8, 5);  // cell height: 1.6 pixels per point at 96 dpi
  return {MulDiv(height, 6, 13), height};
}

RECT DialogUnitsToPixels(const DialogTemplate& dialog, short x, short y, short cx, short cy) {
  const SIZE base = BaseUnitsOf(dialog.fontFace, dialog.pointSize);
  // X is in quarters of the base width and y in eighths of the base height. With an 8-point font,
  // x = 10 gives MulDiv(10, 6, 4) = 15. The width and height are rounded separately from the
  // position.
  const int left = MulDiv(x, base.cx, 4);
  const int top = MulDiv(y, base.cy, 8);
  return {left, top, left + MulDiv(cx, base.cx, 4), top + MulDiv(cy, base.cy, 8)};
}

HWND CreateDialogFromTemplate(const DialogTemplate& dialog, HWND parent, const std::function<void(HWND)>& onCreated,
                              LPARAM initParam) {
  // Only the extent is used, so right and bottom are the window's width and height at position 0,
  // 0.
  const RECT place = DialogUnitsToPixels(dialog, 0, 0, dialog.cx, dialog.cy);
  const std::string caption(dialog.caption);
  const std::string className(kDialogClass);
  // Visible only once initialised, as a dialog appears to the user. A dialog that is a
  // control of another one lends its controls to the other's keyboard.
  const DWORD exStyle = (dialog.style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0;
  const HWND window = CreateWindowExA(exStyle, className.c_str(), caption.c_str(), dialog.style & ~WS_VISIBLE, 0, 0,
                                      place.right, place.bottom, parent, nullptr, nullptr, nullptr);
  if (!window) return nullptr;
  detail::WindowRecord* record = detail::Find(window);
  record->templateId = dialog.id;
  // The focus is captured before any control exists or takes it.
  record->focusBefore = GetFocus();
  if (onCreated) onCreated(window);
  const HFONT font = CreateDialogFont(dialog);
  if (font) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (detail::WindowRecord* created = detail::Find(window)) created->dialogFont = font;
  for (const DialogControl& control : dialog.controls) {
    // The callback or a control's creation can destroy the dialog, so each step checks the handle
    // again before using it.
    if (!IsWindow(window)) return nullptr;
    CreateControl(window, dialog, control, font);
  }
  if (!IsWindow(window)) return nullptr;
  NoteDefaultButton(window, dialog);
  // TRUE asks for the focus on the first tab stop.
  const LRESULT focus = SendMessageA(window, WM_INITDIALOG, 0, initParam);
  if (!IsWindow(window)) return nullptr;
  // Any nonzero answer counts. A null control makes GetNextDlgTabItem return the first tab stop.
  if (focus)
    if (const HWND first = GetNextDlgTabItem(window, nullptr, FALSE)) SetFocus(first);
  if (dialog.style & WS_VISIBLE) ShowWindow(window, SW_SHOW);
  return window;
}

void FillInitialEntries(HWND dialog, const DialogTemplate& dialogTemplate) {
  for (const DialogControl& control : dialogTemplate.controls) {
    if (control.initEntries.empty()) continue;
    // The control is found by its template id. Each entry is copied into a std::string so
    // CB_ADDSTRING gets a null-terminated text.
    const HWND combo = GetDlgItem(dialog, control.id);
    for (std::string_view entry : control.initEntries) {
      const std::string text(entry);
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
}

UINT DialogTemplateId(HWND dialog) {
  const detail::WindowRecord* record = detail::Find(dialog);
  // Returns 0 for a window without a record.
  return record ? record->templateId : 0;
}

INT_PTR RunModalDialog(HWND dialog) {
  if (!IsWindow(dialog)) return -1;
  const UINT templateId = DialogTemplateId(dialog);
  const HWND owner = GetWindow(dialog, GW_OWNER);
  // Only an owner that was enabled is disabled and enabled again, so an owner disabled elsewhere
  // stays disabled.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  // The focus goes back to the control that opened the dialog when it closes.
  const HWND opener = detail::Find(dialog)->focusBefore;
  ShowWindow(dialog, SW_SHOW);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  detail::NotifyModalBegin(dialog, templateId);
  const INT_PTR result = RunModalLoop(dialog);
  detail::NotifyModalEnd(dialog, templateId, result);
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  // Checked because the window that had the focus may be gone, or may have been null.
  if (IsWindow(opener)) SetFocus(opener);
  return result;
}

}  // namespace platform::window
