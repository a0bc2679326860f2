#include "host/desktop/input_bridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "host/desktop/adapters/adapter_table.h"
#include "platform/win32/messages.h"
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

bool InputBridge::OnKeyPress(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const HWND in = m_mirror.WindowAround(static_cast<QWidget*>(watched));
  if (!in) return false;
  const HWND active = InnermostDialog(in);
  if (!active) return false;
  switch (key->key()) {
    case Qt::Key_F1: {
      const input::Modifiers held = ModifiersOf(*key);
      m_dispatch.Deliver(active, [active, held] { input::Key(active, VK_F1, held); });
      return true;
    }
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const int virtualKey = key->key() == Qt::Key_Escape ? VK_ESCAPE : VK_RETURN;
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
      if (m_pfnOwnKeys && m_pfnOwnKeys(in, virtualKey)) return true;
      m_dispatch.Deliver(active, [active, virtualKey] { input::Key(active, virtualKey, {}); });
      return true;
    }
    default:
      return false;
  }
}

void InputBridge::OnFocusChanged(QWidget* now) {
  if (!now) return;
  const HWND window = m_mirror.WindowAround(now);
  if (!window) return;
  if (GetFocus() != window) ::SetFocus(window);
  platform::window::SetForegroundWindowHandle(GetAncestorRoot(window));
}

}  // namespace tessaly::desktop
