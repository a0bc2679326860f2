#include "host/desktop/input_bridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "host/desktop/adapters/adapter_table.h"
#include "platform/win32/messages.h"
#include "platform/win32/structs.h"
#include "platform/window/dialog_keyboard.h"
#include "platform/window/foreground_window.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

namespace {

namespace input = platform::window::input;

bool IsChildWindow(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0; }

input::Modifiers ModifiersOf(const QKeyEvent& key) {
  return {key.modifiers().testFlag(Qt::ShiftModifier), key.modifiers().testFlag(Qt::ControlModifier),
          key.modifiers().testFlag(Qt::AltModifier)};
}

}  // namespace

InputBridge::InputBridge(WidgetMirror& mirror, LayerDispatch& dispatch) : m_mirror(mirror), m_dispatch(dispatch) {
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

InputBridge::~InputBridge() { qApp->removeEventFilter(this); }

HWND InputBridge::InnermostDialog(HWND window) {
  for (HWND up = window; up; up = IsChildWindow(up) ? GetParent(up) : nullptr)
    if (platform::window::ClassNameOf(up) == platform::window::kDialogClass) return up;
  return window ? GetAncestorRoot(window) : nullptr;
}

void InputBridge::Wire(HWND window, QWidget* widget, WidgetKind kind) {
  AdapterFor(kind).Wire(window, widget, m_dispatch, this);
}

bool InputBridge::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      return OnPointerMove(watched, event);
    case QEvent::KeyPress:
      return OnKeyPress(watched, event);
    case QEvent::ShortcutOverride:
      return OnShortcutOverride(watched, event);
    default:
      return false;
  }
}

// A move reaches the widget under the pointer first and then, unless taken, its parents:
// only its first delivery counts.
bool InputBridge::OnPointerMove(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* move = static_cast<QMouseEvent*>(event);
  const auto stamp = static_cast<qint64>(move->timestamp());
  if (stamp == m_nLastMoveStamp && move->globalPosition() == m_lastMovePlace) return false;
  m_nLastMoveStamp = stamp;
  m_lastMovePlace = move->globalPosition();
  if (const HWND window = m_mirror.WindowAround(static_cast<QWidget*>(watched)); window && window != m_hLastPointed)
    PointerOnto(window);
  return false;
}

// A window that cannot take the pointer passes it to the nearest one above that can.
void InputBridge::PointerOnto(HWND window) {
  m_dispatch.Deliver(nullptr, [window] {
    for (HWND at = window; at; at = IsChildWindow(at) ? GetParent(at) : nullptr)
      if (input::PointerOnto(at) != input::Outcome::Unreachable) break;
  });
  m_hLastPointed = window;
}

namespace {

// The key as the layer names it, with the modifiers held; 0 for a key the dialog manager
// never answers (Qt's widgets keep it).
int VirtualKeyOf(const QKeyEvent& key, input::Modifiers& held) {
  held = ModifiersOf(key);
  switch (key.key()) {
    case Qt::Key_Backtab:
      held.shift = true;
      return VK_TAB;
    case Qt::Key_Tab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Down:
      return VK_DOWN;
    default:
      break;
  }
  const int code = key.key();
  if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)) return code;
  return 0;
}

// Whether the control that got the key (`focus`) keeps it itself (its WM_GETDLGCODE answer):
// then Qt's widget handles it as typing or moving within itself.
bool FocusKeeps(HWND focus, int virtualKey, const input::Modifiers& held) {
  const bool character = virtualKey == VK_SPACE || (virtualKey >= '0' && virtualKey <= 'Z');
  // Control with a letter is the widget's own (copy, paste), never a mnemonic.
  if (character && held.ctrl) return true;
  MSG message{focus, held.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0, 0, {0, 0}};
  const LRESULT code = platform::window::DialogCodeOf(focus, &message);
  if (code & DLGC_WANTALLKEYS) return true;
  if (virtualKey == VK_TAB) return (code & DLGC_WANTTAB) != 0;
  if (virtualKey == VK_LEFT || virtualKey == VK_RIGHT || virtualKey == VK_UP || virtualKey == VK_DOWN)
    return (code & DLGC_WANTARROWS) != 0;
  if (character) return !held.alt && (code & DLGC_WANTCHARS) != 0;
  return false;
}

}  // namespace

bool InputBridge::OnShortcutOverride(QObject* watched, QEvent* event) {
  // Alt+letter is the layer's mnemonic, not a shortcut of Qt's own: the key comes as a press.
  if (!watched->isWidgetType() || !m_mirror.WindowAround(static_cast<QWidget*>(watched))) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  input::Modifiers held;
  const int virtualKey = VirtualKeyOf(*key, held);
  if (!virtualKey || !held.alt || FocusKeeps(m_mirror.WindowAround(static_cast<QWidget*>(watched)), virtualKey, held))
    return false;
  event->accept();
  return true;
}

bool InputBridge::OnKeyPress(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // A key the widget left goes on to its parents: only its first delivery counts.
  auto* receiver = static_cast<QWidget*>(watched);
  if (key == m_pLastKey && m_pLastKeyReceiver && receiver != m_pLastKeyReceiver &&
      receiver->isAncestorOf(m_pLastKeyReceiver))
    return false;
  m_pLastKey = key;
  m_pLastKeyReceiver = receiver;
  const HWND in = m_mirror.WindowAround(receiver);
  if (!in) return false;
  const HWND active = InnermostDialog(in);
  if (!active) return false;
  if (key->key() == Qt::Key_F1) {
    const input::Modifiers held = ModifiersOf(*key);
    m_dispatch.Deliver(active, [active, held] { input::Key(active, VK_F1, held); });
    return true;
  }
  input::Modifiers held;
  const int virtualKey = VirtualKeyOf(*key, held);
  if (!virtualKey) return false;
  if (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE) {
    const std::optional<WidgetKind> kind = m_mirror.KindOf(in);
    const KeyUse use =
        kind ? AdapterFor(*kind).OnDialogKey(virtualKey, static_cast<DWORD>(GetWindowLongA(in, GWL_STYLE)),
                                             m_mirror.WidgetOf(in), watched)
             : KeyUse::Dialog;
    if (use == KeyUse::Widget) return false;
    if (use == KeyUse::Click) {
      m_dispatch.Deliver(in, [in] { input::Click(in); });
      return true;
    }
    if (m_pfnOwnKeys && m_pfnOwnKeys(in, virtualKey, held)) return true;
  } else if (FocusKeeps(in, virtualKey, held)) {
    return false;
  }
  // The layer's focus is where Qt's keyboard is.
  if (in != active && GetFocus() != in) m_dispatch.Deliver(nullptr, [in] { ::SetFocus(in); });
  if (virtualKey == VK_TAB && m_pfnOwnKeys && m_pfnOwnKeys(in, virtualKey, held)) return true;
  m_dispatch.Deliver(active, [active, virtualKey, held] { input::Key(active, virtualKey, held); });
  return true;
}

void InputBridge::OnFocusChanged(QWidget* now) {
  if (!now) return;
  const HWND window = m_mirror.WindowAround(now);
  if (!window) return;
  if (GetFocus() != window) ::SetFocus(window);
  platform::window::SetForegroundWindowHandle(GetAncestorRoot(window));
}

}  // namespace tessaly::desktop
