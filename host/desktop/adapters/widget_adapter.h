#pragma once

// One kind of widget standing for windows of the layer, whole in one adapter: which windows it
// stands for, how its widget is made, how a change of its window is written into the widget,
// and how what the person does with the widget goes back to the layer. Each kind has one
// adapter, one source of this folder; adapter_table.cpp lists them.

#include <QObject>
#include <QWidget>

#include <string_view>

#include "platform/win32/types.h"
#include "platform/window/snapshot.h"
#include "platform/window/window_types.h"

namespace tessaly::desktop {

class LayerDispatch;

// What Return or Escape on a widget does.
enum class KeyUse {
  Dialog,  // the window around answers it (the sheet's OK or Cancel, else the dialog's)
  Widget,  // the widget keeps it (a multi-line edit's new line, the check list's typing line)
  Click,   // it presses the widget (a push button with the keyboard)
};

class WidgetAdapter {
 public:
  virtual ~WidgetAdapter() = default;

  // Whether a child window of this class and style, under a parent of `parentClass`, is of
  // this adapter's kind. Top-level windows are never asked.
  virtual bool Claims(std::string_view className, DWORD style, std::string_view parentClass) const = 0;

  // Makes the widget inside `parent` (the parent window's widget; for a top-level window its
  // owner's, which may be null).
  virtual QWidget* Make(DWORD style, QWidget* parent) const = 0;
  // The widget is a part of the parent window's widget rather than one of its own (the check
  // list's inner list): Make gives that part, and the mirror neither fills, places, shows,
  // stacks nor deletes it.
  virtual bool IsPartOfParent() const { return false; }

  // Writes one change of the window into its widget; the caller blocks the widget's signals.
  // The base writes what every kind shows alike: enabled, font and whether the pointer goes
  // through.
  virtual void Apply(QWidget* widget, const platform::window::WindowSnapshot& shot,
                     platform::window::Change change) const;

  // Connects the person's actions on the widget to the layer, for as long as `context` lives.
  virtual void Wire(HWND /*window*/, QWidget* /*widget*/, LayerDispatch& /*dispatch*/, QObject* /*context*/) const {}

  // Whether the widget lets the pointer through to what lies beneath it.
  virtual bool LetsPointerThrough(DWORD /*style*/) const { return false; }
  // Whether it takes the keyboard: on Tab when the window is a tab stop, else on a click.
  virtual bool TakesFocus() const { return true; }
  // What Return or Escape does when `receiver` (the widget or a part of it) has the keyboard.
  virtual KeyUse OnDialogKey(int /*virtualKey*/, DWORD /*style*/, const QWidget* /*widget*/,
                             const QObject* /*receiver*/) const {
    return KeyUse::Dialog;
  }
  // The height the widget takes for its window's height.
  virtual int ShownHeight(int height, const QWidget* /*widget*/) const { return height; }
};

// The one adapter of its class, for the table.
template <typename Adapter>
const WidgetAdapter& OneOf() {
  static const Adapter adapter;
  return adapter;
}

}  // namespace tessaly::desktop
