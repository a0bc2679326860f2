/*
 * Ties window handles to CWnd objects and routes the messages of windows taken over through their
 * objects. Subclassing records the object in a process-wide map and swaps in AfxWndProc, which
 * looks the object up, keeps the message on a stack for Default(), runs WindowProc (message maps,
 * then the window's saved procedure) and detaches the object after WM_NCDESTROY. FromHandle gives
 * the permanent object or a temporary one that the map owns until the window goes. The remaining
 * members wrap user32 calls on m_hWnd.
 */
#include "platform/afx/wnd.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/afx/afx_backend.h"
#include "platform/afx/data_exchange.h"
#include "platform/afx/dc.h"
#include "platform/afx/exception.h"
#include "platform/afx/font.h"
#include "win32/gdi32.h"
#include "win32/user32.h"

namespace {

// Windows taken over, and the temporary objects of the others, which go with their window.
struct HandleMaps {
  // Windows subclassed by an object, not owned by the map; an entry lasts from SubclassWindow to
  // UnsubclassWindow or WM_NCDESTROY.
  std::map<HWND, CWnd*> permanent;
  // Objects made by FromHandle for other windows; the map owns them and erases one when the
  // backend reports its window gone.
  std::map<HWND, std::unique_ptr<CWnd>> temporary;
  // Messages being handled, innermost last, since a handler that sends a message nests another.
  std::vector<AFX_MSG> current;
};

void ForgetTemporary(HWND window);

// Lives for the whole process: windows may outlive any static destruction order.
HandleMaps& Maps() {
  // The hook is set once, on the first use of the maps, before any temporary object can exist.
  static HandleMaps* maps = [] {
    afx::backend::SetWindowGoneHook(ForgetTemporary);
    return new HandleMaps;
  }();
  return *maps;
}

void ForgetTemporary(HWND window) { Maps().temporary.erase(window); }

struct CurrentMessageScope {
  explicit CurrentMessageScope(const AFX_MSG& message) { Maps().current.push_back(message); }
  ~CurrentMessageScope() { Maps().current.pop_back(); }
  CurrentMessageScope(const CurrentMessageScope&) = delete;
  CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;
};

}  // namespace

const AFX_MSG* AfxCurrentMessage() { return Maps().current.empty() ? nullptr : &Maps().current.back(); }

namespace afx {
CWnd* WindowFromHandle(HWND window) { return CWnd::FromHandle(window); }
}  // namespace afx

LRESULT AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = CWnd::FromHandlePermanent(window);
  // Messages for a window that no object holds get the default window procedure.
  if (!object) return DefWindowProcA(window, message, wParam, lParam);
  CurrentMessageScope scope({window, message, wParam, lParam});
  LRESULT result = 0;
  try {
    result = object->WindowProc(message, wParam, lParam);
  } catch (const CException& failure) {
    // A handler's failure ends that message only, and the user hears of it.
    afx::backend::ShowMessageBox(window, failure.Describe().GetString(), "", MB_OK | MB_ICONEXCLAMATION, 0);
  }
  // WM_NCDESTROY is the window's last message, so the object is let go only after its own handlers
  // have seen it; nothing here touches the object afterwards.
  if (message == WM_NCDESTROY) object->DetachAtEnd();
  return result;
}

// The ownership flag is read first because UnsubclassWindow clears it; putting the saved procedure
// back before DestroyWindow keeps the destruction messages away from this object.
CWnd::~CWnd() {
  if (!m_hWnd) return;
  const HWND window = m_hWnd;
  const bool owns = m_bOwnsWindow;
  UnsubclassWindow();
  if (owns) ::DestroyWindow(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
  auto& permanent = Maps().permanent;
  auto it = permanent.find(window);
  return it == permanent.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND window) {
  if (!window || !IsWindow(window)) return nullptr;
  if (CWnd* object = FromHandlePermanent(window)) return object;
  // Created once per handle and reused by later calls; it has no saved procedure and is not in the
  // permanent map, so its window's messages never pass through it.
  auto& temporary = Maps().temporary[window];
  if (!temporary) {
    temporary = std::make_unique<CWnd>();
    temporary->m_hWnd = window;
  }
  return temporary.get();
}

BOOL CWnd::SubclassWindow(HWND window) {
  // Refused when this object already has a window, the handle is invalid or another object holds
  // the window.
  if (m_hWnd || !IsWindow(window) || FromHandlePermanent(window)) return FALSE;
  m_hWnd = window;
  // Written before the procedure is swapped, so AfxWndProc finds the object from the first message
  // routed to it.
  Maps().permanent[window] = this;
  m_pfnSuper = afx::backend::SetProcedure(window, AfxWndProc);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  const HWND window = m_hWnd;
  if (!window) return nullptr;
  // Only the registered object restores the saved procedure, and only while the window still
  // exists; any other handle is just cleared.
  if (FromHandlePermanent(window) == this) {
    if (IsWindow(window) && m_pfnSuper) afx::backend::SetProcedure(window, m_pfnSuper);
    Maps().permanent.erase(window);
  }
  m_hWnd = nullptr;
  m_pfnSuper = nullptr;
  // Cleared so that the destructor does not destroy a window that has been released.
  m_bOwnsWindow = false;
  return window;
}

void CWnd::AttachCreated(HWND window) {
  if (SubclassWindow(window)) m_bOwnsWindow = true;
}

void CWnd::DetachAtEnd() {
  Maps().permanent.erase(m_hWnd);
  m_hWnd = nullptr;
  m_pfnSuper = nullptr;
  m_bOwnsWindow = false;
  PostNcDestroy();
}

// These may return temporary objects, freed when their window goes; keep the handle, not the
// pointer.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
CWnd* CWnd::GetNextWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

void CWnd::GetWindowText(CString& text) const {
  const int length = ::GetWindowTextLengthA(m_hWnd);
  // One more character than the text length, for the NUL that GetWindowTextA writes.
  char* buffer = text.GetBufferSetLength(length + 1);
  ::GetWindowTextA(m_hWnd, buffer, length + 1);
  text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
void CWnd::SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
  const DWORD style = GetStyle();
  const DWORD changed = (style & ~remove) | add;
  // Nothing is written when the bits already match: removing WS_DISABLED from an enabled window
  // while adding nothing returns FALSE.
  if (changed == style) return FALSE;
  ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
  return TRUE;
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }

void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : nullptr), redraw);
}

void CWnd::GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

// The CDC is allocated here; ReleaseDC detaches its handle, gives it back to the window and
// deletes the object.
CDC* CWnd::GetDC() {
  const HDC dc = ::GetDC(m_hWnd);
  if (!dc) return nullptr;
  auto* object = new CDC;
  object->Attach(dc);
  return object;
}

int CWnd::ReleaseDC(CDC* dc) {
  if (!dc) return 0;
  const int released = ::ReleaseDC(m_hWnd, dc->Detach());
  delete dc;
  return released;
}

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC callback) {
  return ::SetTimer(m_hWnd, id, elapseMs, callback);
}

BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return exchange.m_bFailed ? FALSE : TRUE;
}

const MessageMap* CWnd::GetThisMessageMap() {
  // An empty map with no base ends every chain that OnWndMsg follows.
  static constexpr MessageMap kMap{nullptr, {}};
  return &kMap;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CWnd::OnHelpInfo(HELPINFO* info) {
  // The platform hands the request up, to the parent or owner, when there is one.
  return info ? static_cast<BOOL>(DefWindowProc(WM_HELP, 0, reinterpret_cast<LPARAM>(info))) : FALSE;
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }

void CWnd::OnTimer(UINT_PTR) { Default(); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Walks the most derived map first, then each base in turn, and runs only the first matching
  // entry, so a derived class's entry hides a base's for the same message.
  for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
    for (const MessageEntry& entry : map->entries) {
      if (entry.message != message) continue;
      // A WM_COMMAND entry matches on the notification code in the high word and an id within its
      // range in the low word, so a BN_CLICKED from id 1001 runs Command<...>(1001); other
      // messages match on the message alone.
      if (message == WM_COMMAND &&
          (HIWORD(wParam) != entry.code || LOWORD(wParam) < entry.idFirst || LOWORD(wParam) > entry.idLast))
        continue;
      *result = entry.handler(*this, wParam, lParam);
      return TRUE;
    }
  }
  return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  const AFX_MSG* current = AfxCurrentMessage();
  // Only the innermost message is replayed, and only when it is for this window; otherwise 0 comes
  // back. The stored parameters are used, so handlers need not forward their own.
  if (!current || current->hwnd != m_hWnd) return 0;
  return DefWindowProc(current->message, current->wParam, current->lParam);
}
