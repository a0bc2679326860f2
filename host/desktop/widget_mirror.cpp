/*
 * Keeps a map from each layer window to the Qt widget that stands for it, and a map back from
 * widget to window. Ensure makes entries on first sight, and it makes the parent or owner first,
 * so a child's widget always has a widget to lie in. Make then writes the window's state, its
 * place, its label buddy, the made hook and its visibility, in that order. Layer events come in
 * through the On methods: a style change that alters the kind remakes the widget, and any other
 * change goes to placement, visibility, focus or the kind's adapter.
 */
#include "host/desktop/widget_mirror.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include <string>
#include <vector>

#include "host/desktop/adapters/adapter_table.h"
#include "host/desktop/top_level_widget.h"
#include "host/desktop/widget_factory.h"
#include "host/desktop/widget_sync.h"
#include "platform/win32/messages.h"
#include "platform/window/window.h"

namespace tessaly::desktop {

namespace {

using platform::window::Change;
using platform::window::Snapshot;
using platform::window::WindowSnapshot;

bool IsChildWindow(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0; }

// A child's snapshot is taken against its parent and a top-level window's against itself, so the
// rect is in the coordinates its widget's geometry uses.
WindowSnapshot ShotOf(HWND window) { return Snapshot(window, IsChildWindow(window) ? GetParent(window) : window); }

// The parent's class takes part in choosing the kind; a top-level window passes an empty class, as
// KindOf expects.
WidgetKind KindNow(HWND window) {
  const bool child = IsChildWindow(window);
  return tessaly::desktop::KindOf(platform::window::ClassNameOf(window),
                                  static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)),
                                  child ? platform::window::ClassNameOf(GetParent(window)) : std::string_view());
}

// The offscreen platform has no stacking of windows to change.
void BringToFront(QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
  window->activateWindow();
}

}  // namespace

WidgetMirror::WidgetMirror(Hooks hooks) : m_hooks(std::move(hooks)) {}

WidgetMirror::~WidgetMirror() {
  // Top-level widgets take their children with them.
  std::vector<QPointer<QWidget>> tops;
  // The entries are cleared before any widget is deleted, so the destroyed handlers find nothing
  // to erase; deleting a top-level widget also deletes its children's widgets.
  for (auto& [window, entry] : m_entries)
    if (entry.kind == WidgetKind::TopLevel) tops.push_back(entry.widget);
  m_entries.clear();
  m_windows.clear();
  // QPointer returns null for a top-level widget already deleted with its owner's widget, and
  // deleting null does nothing.
  for (QPointer<QWidget>& top : tops) delete top.data();
}

QWidget* WidgetMirror::WidgetOf(HWND window) const {
  auto it = m_entries.find(window);
  return it == m_entries.end() ? nullptr : it->second.widget.data();
}

std::optional<WidgetKind> WidgetMirror::KindOf(HWND window) const {
  auto it = m_entries.find(window);
  if (it == m_entries.end()) return std::nullopt;
  return it->second.kind;
}

HWND WidgetMirror::WindowAround(const QWidget* widget) const {
  // Walks up until it meets a mirrored widget, and stops at the first window boundary, so a
  // top-level widget that has its owner's widget as parent never resolves to the owner's window.
  for (const QWidget* up = widget; up; up = up->parentWidget()) {
    if (auto it = m_windows.find(up); it != m_windows.end()) return it->second;
    if (up->isWindow()) break;
  }
  return nullptr;
}

void WidgetMirror::Mirror(HWND root) {
  Ensure(root);
  // The root comes first; Ensure also makes any missing parent before its child, whatever order
  // Descendants gives.
  for (HWND window : platform::window::Descendants(root)) Ensure(window);
}

void WidgetMirror::Embed(HWND topLevel, QWidget* holder) {
  Entry* entry = Ensure(topLevel);
  // Only a top-level window's own widget is embedded; a null holder or a window that cannot be
  // mirrored leaves everything as it was.
  if (!entry || !entry->widget || entry->kind != WidgetKind::TopLevel || !holder) return;
  entry->embedded = true;
  // Passing Qt::Widget drops the window flag, so the widget becomes a plain child of the holder.
  entry->widget->setParent(holder, Qt::Widget);
  // Its holder sizes it now.
  entry->widget->setMinimumSize(0, 0);
  entry->widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  entry->widget->move(0, 0);
  // With embedded set, ApplyVisible shows or hides the widget at once instead of deferring the
  // show.
  ApplyVisible(*entry, ShotOf(topLevel));
}

void WidgetMirror::Refresh(HWND window) {
  auto it = m_entries.find(window);
  // Skips unknown windows, widgets already gone and handles that are no longer windows.
  if (it == m_entries.end() || !it->second.widget || !IsWindow(window)) return;
  const WindowSnapshot shot = ShotOf(window);
  ApplyState(it->second.widget, it->second.kind, shot);
}

void WidgetMirror::OnCreated(HWND window) { Ensure(window); }

void WidgetMirror::OnDestroyed(HWND window) { Forget(window, true); }

void WidgetMirror::OnChanged(HWND window, Change change) {
  // For a window not seen before, Ensure makes the widget here with its whole state written, and
  // the change is then applied once more.
  Entry* entry = Ensure(window);
  if (!entry || !entry->widget) return;
  // A style change can turn one kind into another, which needs a new widget; Remake reads
  // everything anew, so nothing else is applied.
  if (change == Change::Style && KindNow(window) != entry->kind) {
    Remake(window);
    return;
  }
  const WindowSnapshot shot = ShotOf(window);
  // Focus, place and visibility are handled by the mirror; every other change goes to the adapter
  // with the widget's signals blocked.
  if (change == Change::Focus)
    ShowFocus(*entry);
  else if (change == Change::Rect)
    Place(window, *entry, shot);
  else if (change == Change::Visible)
    ApplyVisible(*entry, shot);
  else
    ApplyChange(entry->widget, entry->kind, shot, change);
}

void WidgetMirror::OnModalBegin(HWND dialog) {
  Entry* entry = Ensure(dialog);
  if (!entry || !entry->widget || entry->kind != WidgetKind::TopLevel) return;
  // Qt takes a window's modality when it is shown.
  QWidget* widget = entry->widget;
  widget->hide();
  widget->setWindowModality(Qt::ApplicationModal);
  // The widget is hidden at this point, so ShowTopLevel shows it again, but only while the layer
  // still marks the dialog WS_VISIBLE.
  ShowTopLevel(dialog);
}

WidgetMirror::Entry* WidgetMirror::Ensure(HWND window) {
  if (auto it = m_entries.find(window); it != m_entries.end()) return &it->second;
  // A handle that is no longer a window gives null, and no entry is made for it.
  if (!IsWindow(window)) return nullptr;
  return Make(window);
}

WidgetMirror::Entry* WidgetMirror::Make(HWND window) {
  const bool child = IsChildWindow(window);
  const HWND above = child ? GetParent(window) : GetWindow(window, GW_OWNER);
  // For a child this is its parent, for a top-level window its owner; Ensure makes it first, so
  // its widget exists to hold this one.
  Entry* aboveEntry = above ? Ensure(above) : nullptr;
  QWidget* aboveWidget = aboveEntry ? aboveEntry->widget.data() : nullptr;
  // A child whose parent cannot be mirrored gets no entry; a top-level window without an owner is
  // made with no parent.
  if (child && !aboveWidget) return nullptr;
  const WidgetKind kind = KindNow(window);

  const WidgetAdapter& adapter = AdapterFor(kind);
  // A part gets an entry and a back link only: Place and ApplyVisible skip it, it has no destroyed
  // handler, and Forget never deletes it.
  if (adapter.IsPartOfParent()) {
    QWidget* part = adapter.Make(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), aboveWidget);
    Entry& entry = m_entries[window] = Entry{part, kind, false, true};
    m_windows[part] = window;
    return &entry;
  }

  const WindowSnapshot shot = ShotOf(window);
  // A top-level window's widget hangs off the owner's top-level widget, not off the owner's own
  // control.
  QWidget* widget = MakeWidget(kind, shot.style, child ? aboveWidget : (aboveWidget ? aboveWidget->window() : nullptr));
  // Lowered, so a child made later lies beneath the siblings made before it; after a remake,
  // Restack sets the siblings in the layer's order again.
  if (child) widget->lower();
  Entry& entry = m_entries[window] = Entry{widget, kind};
  m_windows[widget] = window;
  QObject::connect(widget, &QObject::destroyed, &m_context, [this, window, widget] {
    // The entry is erased only while it no longer holds a widget, so an entry remade for the same
    // window, which holds the new widget, survives the old widget's delayed deletion.
    if (auto it = m_entries.find(window); it != m_entries.end() && it->second.widget == nullptr) m_entries.erase(it);
    m_windows.erase(widget);
  });
  if (kind == WidgetKind::TopLevel && m_hooks.closeRequested)
    static_cast<TopLevelWidget*>(widget)->SetCloseRequest([this, window] { m_hooks.closeRequested(window); });

  // State is written before place, because ShownHeight is given the widget as it then stands. The
  // made hook runs before the widget is shown.
  ApplyState(widget, kind, shot);
  Place(window, entry, shot);
  // A child can become the buddy of the label made just before it.
  if (child) LinkBuddy(window, widget);
  if (m_hooks.made) m_hooks.made(window, widget, kind);
  ApplyVisible(entry, shot);
  return &m_entries[window];
}

void WidgetMirror::Forget(HWND window, bool deleteWidget) {
  auto it = m_entries.find(window);
  if (it == m_entries.end()) return;
  QPointer<QWidget> widget = it->second.widget;
  // A part belongs to its parent's widget, so it is never deleted here.
  const bool own = !it->second.part;
  m_entries.erase(it);
  if (!widget) return;
  m_windows.erase(widget.data());
  if (!own || !deleteWidget) return;
  // The window may go while its widget is still handling the user's action.
  widget->hide();
  // The widget is hidden at once, and deleteLater frees it when control returns to the event loop.
  widget->deleteLater();
}

void WidgetMirror::Remake(HWND window) {
  Forget(window, true);
  Make(window);
  // The new widget was lowered in Make, so the siblings are raised again in the layer's Z-order.
  if (IsChildWindow(window)) Restack(GetParent(window));
}

void WidgetMirror::Place(HWND window, Entry& entry, const WindowSnapshot& shot) {
  QWidget* widget = entry.widget;
  if (!widget || entry.part) return;
  // The rect gives the size: for example, left 10 and right 110 give a width of 100.
  const int width = shot.rect.right - shot.rect.left;
  const int height = shot.rect.bottom - shot.rect.top;
  if (entry.kind == WidgetKind::TopLevel) {
    // A dialog keeps the size of its template; the frame inside the sheet fits its pages.
    if (entry.embedded)
      widget->resize(width, height);
    else
      widget->setFixedSize(width, height);
    return;
  }
  // A child takes the rect as its geometry in the parent's widget; the kind's adapter turns the
  // window's height into the height the widget is shown at.
  widget->setGeometry(shot.rect.left, shot.rect.top, width, AdapterFor(entry.kind).ShownHeight(height, widget));
  (void)window;
}

void WidgetMirror::ApplyVisible(Entry& entry, const WindowSnapshot& shot) {
  QWidget* widget = entry.widget;
  if (!widget || entry.part) return;
  const bool visible = (shot.style & WS_VISIBLE) != 0;
  // Children and embedded top-level windows follow WS_VISIBLE at once.
  if (entry.kind != WidgetKind::TopLevel || entry.embedded) {
    widget->setVisible(visible);
    return;
  }
  if (!visible) {
    widget->hide();
    return;
  }
  // A window the layer shows while it is still being set up (a dialog about to run modally, a
  // frame about to be embedded) appears once the layer is done with it.
  QTimer::singleShot(0, widget, [this, window = m_windows[widget]] { ShowTopLevel(window); });
}

void WidgetMirror::ShowTopLevel(HWND window) {
  auto it = m_entries.find(window);
  // This runs from the deferred show and from a modal begin, so it checks again: a forgotten
  // entry, an embedded window or one already shown is left alone, and a window the layer hid in
  // the meantime stays hidden.
  if (it == m_entries.end() || !it->second.widget || it->second.embedded || it->second.widget->isVisible()) return;
  if (!(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE)) return;
  QWidget* widget = it->second.widget;
  // A top-level widget not yet moved is centred on its owner's window: for example, an owner
  // centred at (400,300) and a widget rect centred at (100,50) put the widget at (300,250).
  if (QWidget* owner = widget->parentWidget(); owner && !widget->testAttribute(Qt::WA_Moved))
    widget->move(owner->window()->geometry().center() - widget->rect().center());
  widget->show();
  BringToFront(widget);
}

// The layer moved the keyboard focus: the widget takes it (a part of a widget, the whole).
void WidgetMirror::ShowFocus(const Entry& entry) {
  QWidget* widget = entry.widget;
  // A widget with NoFocus never takes the focus, and one that already has it is left as it is.
  if (widget && widget->focusPolicy() != Qt::NoFocus && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

// A label's mnemonic moves the keyboard to the control made right after it.
void WidgetMirror::LinkBuddy(HWND window, QWidget* widget) {
  // The window just before this one in Z-order is the candidate label.
  const HWND previous = GetWindow(window, GW_HWNDPREV);
  auto it = m_entries.find(previous);
  if (it == m_entries.end() || it->second.kind != WidgetKind::Label || !it->second.widget) return;
  // A label is linked only to a control that can take the keyboard focus.
  if (widget->focusPolicy() == Qt::NoFocus) return;
  static_cast<QLabel*>(it->second.widget.data())->setBuddy(widget);
  // The label's state is written again after setBuddy.
  Refresh(previous);
}

void WidgetMirror::Restack(HWND parent) {
  std::vector<HWND> children;
  // The children are collected top to bottom and raised in reverse: for A, B and C from the top,
  // raising C, then B, then A leaves A on top.
  for (HWND child = GetTopWindow(parent); child; child = GetWindow(child, GW_HWNDNEXT)) children.push_back(child);
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (auto entry = m_entries.find(*it); entry != m_entries.end() && entry->second.widget && !entry->second.part)
      entry->second.widget->raise();
}

}  // namespace tessaly::desktop
