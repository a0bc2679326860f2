/*
 * Holds every live window in one table keyed by handle and carries out the Win32-shaped window
 * calls on those records. Each message is a direct, synchronous call of the window's current
 * procedure through SendMessageA, so a procedure may re-enter the table at any step; records are
 * therefore looked up again after sending instead of being held. Creation inserts the record
 * before WM_CREATE. Destruction tears down owned pop-ups, then children, then the record itself,
 * and tells the framework hook and the front ends last. Focus is a single table field that
 * SetFocus moves and DestroyWindow clears.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "platform/crt/text.h"
#include "platform/front_end/front_ends.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"
#include "platform/window/window_record.h"

namespace platform::window {

namespace {

struct WindowTable {
  std::map<HWND, std::unique_ptr<detail::WindowRecord>> records;
  // Handles start at this value and advance by 2 for each window, so a destroyed window's handle
  // is not given to a later window.
  UINT_PTR nextHandle = 0x00010010;
  HWND focus = nullptr;
  // The framework's single hook; it is called after a window's record is gone and before the front
  // ends hear of it.
  detail::WindowGoneHook windowGone = nullptr;
};

WindowTable& Table() {
  static WindowTable table;
  return table;
}

}  // namespace

namespace detail {

WindowRecord* Find(HWND window) {
  auto& records = Table().records;
  auto it = records.find(window);
  return it == records.end() ? nullptr : it->second.get();
}

void NotifyChanged(HWND window, Change change) {
  front_end::Tell([&](FrontEnd& frontEnd) { frontEnd.OnWindowChanged(window, change); });
}

void NotifyModalBegin(HWND dialog, UINT templateId) {
  front_end::Tell([&](FrontEnd& frontEnd) { frontEnd.OnModalBegin(dialog, templateId); });
}

void NotifyModalEnd(HWND dialog, UINT templateId, INT_PTR result) {
  front_end::Tell([&](FrontEnd& frontEnd) { frontEnd.OnModalEnd(dialog, templateId, result); });
}

void SetFocusWindow(HWND window) { Table().focus = window; }

void SetWindowGoneHook(WindowGoneHook hook) { Table().windowGone = hook; }

}  // namespace detail

// Each child is checked before its own subtree, and that subtree before the next sibling; the root
// itself is never matched.
HWND FindDescendant(HWND root, int id) {
  const detail::WindowRecord* record = detail::Find(root);
  if (!record) return nullptr;
  for (HWND child : record->children) {
    const detail::WindowRecord* childRecord = detail::Find(child);
    if (childRecord && childRecord->id == id) return child;
    if (HWND found = FindDescendant(child, id)) return found;
  }
  return nullptr;
}

std::string_view ClassNameOf(HWND window) {
  const detail::WindowRecord* record = detail::Find(window);
  // The view points into the record, so it lasts only as long as the window does.
  return record ? std::string_view(record->className) : std::string_view();
}

int LiveWindowCount() { return static_cast<int>(Table().records.size()); }

const WindowClass* ClassOf(HWND window) {
  const detail::WindowRecord* record = detail::Find(window);
  return record ? record->windowClass : nullptr;
}

}  // namespace platform::window

using platform::window::Change;
using platform::window::detail::Find;
using platform::window::detail::NotifyChanged;
using platform::window::detail::WindowRecord;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR text, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID createParam) {
  const WNDPROC classProc = GetClassProc(className);
  if (!classProc) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  // A child needs a live parent. A pop-up's parent may be anything, and it becomes the owner only
  // if it is a live window.
  if (child && !Find(parent)) return nullptr;
  auto& table = platform::window::Table();
  auto record = std::make_unique<WindowRecord>();
  record->handle = reinterpret_cast<HWND>(table.nextHandle);
  table.nextHandle += 2;
  record->className = platform::window::RegisteredClassName(className);
  record->windowClass = platform::window::DescriptorOf(className);
  // Class state is made only for classes whose descriptor provides makeState; a program's own
  // class gets none.
  if (record->windowClass && record->windowClass->makeState) record->classState = record->windowClass->makeState();
  record->classProc = classProc;
  record->proc = classProc;
  record->style = style;
  record->exStyle = exStyle;
  record->text = text ? text : "";
  record->rect = {x, y, x + width, y + height};
  if (child) {
    record->parent = parent;
    record->id = static_cast<int>(reinterpret_cast<INT_PTR>(menu));
  } else {
    record->owner = Find(parent) ? parent : nullptr;
  }
  const HWND handle = record->handle;
  // The record is in the table, and in its parent's child list, before WM_CREATE is sent, so the
  // procedure can already use the window. Appending puts the child at the bottom of the Z-order,
  // because children are kept top first.
  table.records.emplace(handle, std::move(record));
  if (child) Find(parent)->children.push_back(handle);

  // The fields follow CREATESTRUCTA's order, with height before width and y before x; a pop-up
  // gets no menu.
  CREATESTRUCTA create{createParam, instance, child ? menu : nullptr,   parent, height,    width,
                       x,           y,        static_cast<LONG>(style), text,   className, exStyle};
  // A refused creation is destroyed at once. The window then gets WM_DESTROY and WM_NCDESTROY, and
  // the front ends hear OnWindowDestroyed without ever having heard OnWindowCreated.
  if (SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  platform::front_end::Tell([&](platform::FrontEnd& frontEnd) { frontEnd.OnWindowCreated(handle); });
  return handle;
}

BOOL DestroyWindow(HWND window) {
  WindowRecord* record = Find(window);
  // The destroying flag turns any nested DestroyWindow of the same window, such as one from its
  // own WM_DESTROY handler, into a FALSE return.
  if (!record || record->destroying) return FALSE;
  record->destroying = true;

  // Owned windows are gathered first and destroyed afterwards, because each destroy erases an
  // entry from the table being walked.
  std::vector<HWND> owned;
  for (const auto& [handle, other] : platform::window::Table().records)
    if (other->owner == window) owned.push_back(handle);
  for (HWND popup : owned) DestroyWindow(popup);

  SendMessageA(window, WM_DESTROY, 0, 0);
  if (WindowRecord* still = Find(window)) {
    // The children list is copied because each child's destroy erases that child from it.
    const std::vector<HWND> children = still->children;
    for (HWND child : children) DestroyWindow(child);
  }
  platform::window::detail::DropQueueOf(window);
  SendMessageA(window, WM_NCDESTROY, 0, 0);

  auto& table = platform::window::Table();
  if (WindowRecord* gone = Find(window)) {
    if (WindowRecord* parent = Find(gone->parent)) std::erase(parent->children, window);
    table.records.erase(window);
  }
  // Focus held by the window is cleared without WM_KILLFOCUS, because the window is already gone.
  if (table.focus == window) table.focus = nullptr;
  if (table.windowGone) table.windowGone(window);
  platform::front_end::Tell([&](platform::FrontEnd& frontEnd) { frontEnd.OnWindowDestroyed(window); });
  return TRUE;
}

BOOL IsWindow(HWND window) { return Find(window) ? TRUE : FALSE; }

HWND GetParent(HWND window) {
  const WindowRecord* record = Find(window);
  if (!record) return nullptr;
  // An overlapped window with neither WS_CHILD nor WS_POPUP returns null, even when it has an
  // owner.
  if (record->style & WS_CHILD) return record->parent;
  if (record->style & WS_POPUP) return record->owner;
  return nullptr;
}

HWND GetAncestorRoot(HWND window) {
  const WindowRecord* record = Find(window);
  while (record && (record->style & WS_CHILD) && Find(record->parent)) record = Find(record->parent);
  return record ? record->handle : nullptr;
}

HWND GetWindow(HWND window, UINT relation) {
  const WindowRecord* record = Find(window);
  if (!record) return nullptr;
  if (relation == GW_CHILD) return record->children.empty() ? nullptr : record->children.front();
  if (relation == GW_OWNER) return record->owner;
  const WindowRecord* parent = Find(record->parent);
  // A top-level window has no siblings here: it is its own first and last window, with no next or
  // previous one.
  if (!parent) return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? window : nullptr;
  const auto& siblings = parent->children;
  const auto at = std::find(siblings.begin(), siblings.end(), window);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return at + 1 < siblings.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV:
      return at > siblings.begin() ? *(at - 1) : nullptr;
    default:
      return nullptr;
  }
}

HWND GetTopWindow(HWND window) { return GetWindow(window, GW_CHILD); }

HWND GetDlgItem(HWND dialog, int id) {
  const WindowRecord* record = Find(dialog);
  if (!record) return nullptr;
  // Only direct children are searched, top of the Z-order first; windows further down the tree
  // need FindDescendant.
  for (HWND child : record->children)
    if (Find(child)->id == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND window) {
  const WindowRecord* record = Find(window);
  return record && (record->style & WS_CHILD) ? record->id : 0;
}

BOOL IsChild(HWND parent, HWND window) {
  // Follows child links only, so any descendant counts, but a pop-up is not a child of its owner.
  for (const WindowRecord* record = Find(window); record && (record->style & WS_CHILD); record = Find(record->parent))
    if (record->parent == parent) return TRUE;
  return FALSE;
}

int GetClassNameA(HWND window, LPSTR buffer, int size) {
  const WindowRecord* record = Find(window);
  if (!record || size <= 0) return 0;
  return static_cast<int>(platform::crt::CopyTerminated(record->className, buffer, static_cast<std::size_t>(size)));
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  if (!Find(window)) return FALSE;
  // Goes through WM_SETTEXT so the class procedure stores the text. A null text is set as empty,
  // and the result is whatever the procedure returns.
  return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
  if (!Find(window) || !buffer || size <= 0) return 0;
  return static_cast<int>(
      SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) {
  return Find(window) ? static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }

BOOL EnableWindow(HWND window, BOOL enable) {
  WindowRecord* record = Find(window);
  if (!record) return FALSE;
  // Returns the previous disabled state. Enabling a window that is already enabled returns FALSE,
  // with no message and no notice to the front ends.
  const BOOL wasDisabled = (record->style & WS_DISABLED) ? TRUE : FALSE;
  if ((enable != FALSE) == (wasDisabled == FALSE)) return wasDisabled;
  if (enable)
    record->style &= ~WS_DISABLED;
  else
    record->style |= WS_DISABLED;
  // Disabling the focused window clears the focus, with WM_KILLFOCUS, before WM_ENABLE is sent.
  if (!enable && GetFocus() == window) SetFocus(nullptr);
  SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  NotifyChanged(window, Change::Enabled);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  const WindowRecord* record = Find(window);
  return record && !(record->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
  WindowRecord* record = Find(window);
  if (!record) return FALSE;
  const BOOL wasVisible = (record->style & WS_VISIBLE) ? TRUE : FALSE;
  const bool show = command != SW_HIDE;
  if (show == (wasVisible != FALSE)) return wasVisible;
  if (show)
    record->style |= WS_VISIBLE;
  else
    record->style &= ~WS_VISIBLE;
  SendMessageA(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  NotifyChanged(window, Change::Visible);
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  const WindowRecord* record = Find(window);
  if (!record) return FALSE;
  // Visibility climbs through child links only: a pop-up's visibility depends on its own style,
  // whatever its owner's.
  for (; record; record = (record->style & WS_CHILD) ? Find(record->parent) : nullptr)
    if (!(record->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

LONG GetWindowLongA(HWND window, int index) {
  const WindowRecord* record = Find(window);
  if (!record) return 0;
  // Only these three indexes are kept; any other index reads 0.
  switch (index) {
    case GWL_STYLE:
      return static_cast<LONG>(record->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(record->exStyle);
    case GWL_ID:
      return record->id;
    default:
      return 0;
  }
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
  WindowRecord* record = Find(window);
  if (!record) return 0;
  // The previous value is read before writing. Only a style change reaches the front ends, and no
  // message is sent for any index.
  const LONG previous = GetWindowLongA(window, index);
  if (index == GWL_STYLE) {
    record->style = static_cast<DWORD>(value);
    NotifyChanged(window, Change::Style);
  } else if (index == GWL_EXSTYLE) {
    record->exStyle = static_cast<DWORD>(value);
  } else if (index == GWL_ID) {
    record->id = value;
  }
  return previous;
}

WNDPROC SetWindowProc(HWND window, WNDPROC proc) {
  WindowRecord* record = Find(window);
  // A null procedure is refused. The old procedure that is returned lets a subclass pass messages
  // on through CallWindowProcA.
  if (!record || !proc) return nullptr;
  return std::exchange(record->proc, proc);
}

WNDPROC GetWindowProc(HWND window) {
  const WindowRecord* record = Find(window);
  return record ? record->proc : nullptr;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  const WindowRecord* record = Find(window);
  if (!record || !rect) return FALSE;
  *rect = {0, 0, record->rect.right - record->rect.left, record->rect.bottom - record->rect.top};
  return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  const WindowRecord* record = Find(window);
  if (!record || !rect) return FALSE;
  *rect = record->rect;
  // Adds the origin of each child ancestor and stops at the first ancestor that is not a child,
  // whose rectangle is on the screen. A button at (10,20)-(60,40) inside a child at (5,5) of a
  // dialog gives (15,25)-(65,45).
  for (const WindowRecord* up = (record->style & WS_CHILD) ? Find(record->parent) : nullptr; up;
       up = (up->style & WS_CHILD) ? Find(up->parent) : nullptr) {
    if (!(up->style & WS_CHILD)) break;
    rect->left += up->rect.left;
    rect->right += up->rect.left;
    rect->top += up->rect.top;
    rect->bottom += up->rect.top;
  }
  return TRUE;
}

// The repaint flag is ignored, and the front ends are told of every move, even a move to the same
// place.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
  WindowRecord* record = Find(window);
  if (!record) return FALSE;
  record->rect = {x, y, x + width, y + height};
  NotifyChanged(window, Change::Rect);
  return TRUE;
}

namespace {

// Puts a child among its siblings below `insertAfter` (or on top, or at the bottom).
void Restack(WindowRecord& record, HWND insertAfter) {
  WindowRecord* parent = Find(record.parent);
  if (!parent || insertAfter == record.handle) return;
  auto& siblings = parent->children;
  std::erase(siblings, record.handle);
  auto at = siblings.begin();
  if (insertAfter == HWND_BOTTOM) {
    at = siblings.end();
  } else if (insertAfter != HWND_TOP) {
    at = std::find(siblings.begin(), siblings.end(), insertAfter);
    // A handle that is not a sibling leaves `at` at the end, so the window goes to the bottom.
    if (at != siblings.end()) ++at;
  }
  siblings.insert(at, record.handle);
  // The front ends are notified even when the order ends up as it was.
  NotifyChanged(record.handle, Change::Order);
}

}  // namespace

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  WindowRecord* record = Find(window);
  if (!record) return FALSE;
  if (!(flags & SWP_NOZORDER)) Restack(*record, insertAfter);
  // With both SWP_NOMOVE and SWP_NOSIZE, only the Z-order can change, and no move notice is sent.
  if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE)) return TRUE;
  const RECT now = record->rect;
  const int left = (flags & SWP_NOMOVE) ? now.left : x;
  const int top = (flags & SWP_NOMOVE) ? now.top : y;
  // Kept values come from the current rectangle: SWP_NOSIZE with a rect of (0,0)-(100,50) and x
  // 10, y 20 moves the window to (10,20)-(110,70).
  const int right = left + ((flags & SWP_NOSIZE) ? now.right - now.left : width);
  const int bottom = top + ((flags & SWP_NOSIZE) ? now.bottom - now.top : height);
  return MoveWindow(window, left, top, right - left, bottom - top, TRUE);
}

// The rectangle and the erase flag are ignored: the whole window is marked.
BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  WindowRecord* record = Find(window);
  if (!record) return FALSE;
  record->needsPaint = true;
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  WindowRecord* record = Find(window);
  if (!record) return FALSE;
  // WM_PAINT is sent only for a window that InvalidateRect has marked; the flag is not reset here.
  if (record->needsPaint) SendMessageA(window, WM_PAINT, 0, 0);
  return TRUE;
}

HWND SetFocus(HWND window) {
  auto& table = platform::window::Table();
  const HWND previous = table.focus;
  // A stale handle changes nothing and returns null; a null window clears the focus.
  if (window && !Find(window)) return nullptr;
  if (window == previous) return previous;
  // The table changes before any message is sent. The checks of table.focus after WM_KILLFOCUS and
  // after WM_SETFOCUS skip the later steps when a handler has moved the focus in the meantime.
  table.focus = window;
  // A previous window that is already destroyed gets no WM_KILLFOCUS.
  if (previous && Find(previous)) SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window && table.focus == window) SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  if (window && table.focus == window) NotifyChanged(window, Change::Focus);
  return previous;
}

HWND GetFocus() { return platform::window::Table().focus; }

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowRecord* record = Find(window);
  if (!record) return 0;
  // Calls the window's current procedure at once, subclass included; a dead handle gives 0 and no
  // call.
  return record->proc(window, message, wParam, lParam);
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  const HWND button = GetDlgItem(dialog, id);
  // TRUE only says that the button exists; the value BM_SETCHECK returns is ignored.
  if (!button) return FALSE;
  SendMessageA(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}
