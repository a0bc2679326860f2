#include "host/desktop/desktop_session.h"

#include <QApplication>

#include <cstdlib>

#include "platform/help/html_help.h"
#include "platform/win32/messages.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "platform/window/window_classes.h"

namespace tessaly::desktop {

DesktopSession::DesktopSession()
    : m_pDispatch(std::make_unique<LayerDispatch>([this](HWND target) { AfterDelivery(target); })),
      m_pClock(std::make_unique<RealClockPump>([this] { m_pDispatch->Deliver(nullptr, {}); })),
      m_bShowsCompiledHelp(!std::getenv("TESSALY_HTMLHELP_VIEWER")) {
  WidgetMirror::Hooks hooks;
  hooks.made = [this](HWND window, QWidget* widget, WidgetKind kind) { m_pInput->Wire(window, widget, kind); };
  hooks.closeRequested = [this](HWND window) { RequestClose(window); };
  m_pMirror = std::make_unique<WidgetMirror>(std::move(hooks));
  m_pInput = std::make_unique<InputBridge>(*m_pMirror, *m_pDispatch);
  m_pMessageBoxes = std::make_unique<QtMessageBoxPresenter>([this](HWND window) { return WidgetOf(window); });
  Attach();
  m_pClock->Reschedule();
}

DesktopSession::~DesktopSession() {
  Detach();
  m_pInput.reset();
  m_pMirror.reset();
}

// There is no compiled-help viewer on the desktop: a context request (the earlier edition's
// help key on the tab) shows the same topic in the help viewer, unless a viewer was named.
void DesktopSession::OnHtmlHelp(const platform::help::HtmlHelpRecord& request) {
  if (m_bShowsCompiledHelp && request.command == HH_HELP_CONTEXT) m_helpSink.Show(static_cast<int>(request.data));
}

void DesktopSession::Quit(int exitCode) {
  m_pDispatch->Close();
  QCoreApplication::exit(exitCode);
}

void DesktopSession::AfterDelivery(HWND target) {
  if (target) m_pMirror->Refresh(target);
  m_pInput->ForgetPointer();
  FollowLayerFocus();
  m_pClock->Reschedule();
}

// The layer moves the focus itself too (a dialog's first tab stop, a click): the keyboard
// follows it, within the window the person works in.
void DesktopSession::FollowLayerFocus() {
  QWidget* focus = WidgetOf(GetFocus());
  if (!focus || !focus->isVisible() || !focus->isEnabled() || focus->focusPolicy() == Qt::NoFocus) return;
  QWidget* current = QApplication::focusWidget();
  if (current && m_pMirror->WindowAround(current) == GetFocus()) return;
  if (QWidget* active = QApplication::activeWindow(); active && active != focus->window()) return;
  focus->setFocus(Qt::OtherFocusReason);
}

void DesktopSession::RequestClose(HWND window) {
  if (platform::window::ClassNameOf(window) == platform::window::kDialogClass) {
    Deliver(window, [window] { platform::window::input::Key(window, VK_ESCAPE, {}); });
    return;
  }
  if (m_pfnCloseRequest) m_pfnCloseRequest(window);
}

}  // namespace tessaly::desktop
