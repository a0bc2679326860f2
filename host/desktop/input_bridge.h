#pragma once

// What the person does on the widgets, handed to the layer's input entry point: the pointer
// coming onto a window, clicks, typing, choosing, the check list's edits, and the keys of the
// dialog manager (F1 with its modifiers, Tab, the arrow keys, Space, Return, Escape and
// mnemonics), which the layer answers unless the control with the focus keeps the key itself
// (its WM_GETDLGCODE): Qt's own focus chain and shortcuts play no part. The keyboard focus
// follows into the layer and back, and the window the person works in is named as the
// foreground window.

#include <QKeyEvent>
#include <QObject>
#include <QPointer>

#include <functional>

#include "host/desktop/layer_dispatch.h"
#include "host/desktop/widget_kind.h"
#include "host/desktop/widget_mirror.h"
#include "platform/window/input.h"

namespace tessaly::desktop {

class InputBridge final : public QObject {
 public:
  // Escape, Return and Tab that a window around the keyboard answers itself (a property
  // sheet: its Cancel and OK, Ctrl+Tab, and Tab out of the page to its own controls); true
  // when taken. Otherwise the innermost dialog gets them.
  using OwnKeys = std::function<bool(HWND inWindow, int virtualKey, platform::window::input::Modifiers held)>;

  InputBridge(WidgetMirror& mirror, LayerDispatch& dispatch);
  ~InputBridge() override;

  // Connects a new widget's signals; the mirror calls it for every widget it makes.
  void Wire(HWND window, QWidget* widget, WidgetKind kind);
  void SetOwnKeys(OwnKeys keys) { m_pfnOwnKeys = std::move(keys); }
  // After any action the windows may have changed: the next pointer move is told again.
  void ForgetPointer() { m_hLastPointed = nullptr; }

  static HWND InnermostDialog(HWND window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnPointerMove(QObject* watched, QEvent* event);
  bool OnKeyPress(QObject* watched, QEvent* event);
  bool OnShortcutOverride(QObject* watched, QEvent* event);
  void OnFocusChanged(QWidget* now);
  void PointerOnto(HWND window);

  WidgetMirror& m_mirror;
  LayerDispatch& m_dispatch;
  OwnKeys m_pfnOwnKeys;
  HWND m_hLastPointed = nullptr;
  qint64 m_nLastMoveStamp = -1;
  const QKeyEvent* m_pLastKey = nullptr;
  QPointer<QWidget> m_pLastKeyReceiver;
  QPointF m_lastMovePlace;
};

}  // namespace tessaly::desktop
