#pragma once

// The desktop front end of the window layer for the life of a QApplication: every window as
// a widget, the person's actions back through the input entry point, the layer's timers on
// the real clock, modal runs as modal windows waiting in nested event loops, the message
// boxes as real ones, and help for the framework dialogs' help message. It is attached to the
// layer (front_end.h) from its making until it goes.

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "host/desktop/help_topic_sink.h"
#include "host/desktop/input_bridge.h"
#include "host/desktop/layer_dispatch.h"
#include "host/desktop/message_box_presenter.h"
#include "host/desktop/real_clock_pump.h"
#include "host/desktop/widget_mirror.h"
#include "platform/front_end/front_end.h"

namespace tessaly::desktop {

// A settings file that the layer could not write, and why.
struct StoreFailure {
  std::string file;
  std::error_code error;
};

class DesktopSession final : public platform::FrontEnd {
 public:
  // Needs the QApplication; attaches to the layer until destroyed.
  DesktopSession();
  ~DesktopSession() override;
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  WidgetMirror& Mirror() { return *m_pMirror; }
  InputBridge& Input() { return *m_pInput; }
  LayerDispatch& Dispatch() { return *m_pDispatch; }
  // What the host's top-level window hears.
  HelpTopicSink& HelpSink() { return m_helpSink; }

  QWidget* WidgetOf(HWND window) const { return m_pMirror->WidgetOf(window); }
  // A call into the layer made for the person (a sheet's button, say), delivered as their
  // actions are.
  void Deliver(HWND target, const std::function<void()>& action) { m_pDispatch->Deliver(target, action); }

  // The settings files that could not be stored since the last call, oldest first.
  std::vector<StoreFailure> TakeStoreFailures() { return std::exchange(m_storeFailures, {}); }

  // The close box of a top-level window that is not a dialog (a dialog's is its Escape key).
  void SetCloseRequest(std::function<void(HWND)> request) { m_pfnCloseRequest = std::move(request); }

  // Ends the application's event loop; modal runs waiting for the person cancel their dialogs.
  void Quit(int exitCode);

  // Stops and starts hearing the layer (a test makes windows the front end never saw made).
  void Detach() { m_attachment.Reset(); }
  void Attach() { m_attachment = platform::Attach(*this); }

  void OnWindowCreated(HWND window) override { m_pMirror->OnCreated(window); }
  void OnWindowDestroyed(HWND window) override { m_pMirror->OnDestroyed(window); }
  void OnWindowChanged(HWND window, platform::window::Change change) override { m_pMirror->OnChanged(window, change); }
  void OnModalBegin(HWND dialog, UINT) override { m_pMirror->OnModalBegin(dialog); }
  std::optional<LRESULT> OnFrameMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) override {
    return m_helpSink.OnMessage(frame, message, wParam, lParam);
  }
  std::optional<bool> WaitForInput() override { return m_pDispatch->WaitForInput(); }
  std::optional<int> OnMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type,
                                  UINT helpId) override {
    return m_pMessageBoxes->Present(owner, text, caption, type, helpId);
  }
  const platform::window::Clock* TimerClock() override { return &m_pClock->TimerClock(); }
  void OnHtmlHelp(const platform::help::HtmlHelpRecord& request) override;
  void OnStoreFailed(std::string_view file, std::error_code error) override {
    m_storeFailures.push_back({std::string(file), error});
  }

 private:
  void AfterDelivery(HWND target);
  void RequestClose(HWND window);
  void FollowLayerFocus();

  std::unique_ptr<LayerDispatch> m_pDispatch;
  std::unique_ptr<RealClockPump> m_pClock;
  std::unique_ptr<WidgetMirror> m_pMirror;
  std::unique_ptr<InputBridge> m_pInput;
  std::unique_ptr<QtMessageBoxPresenter> m_pMessageBoxes;
  HelpTopicSink m_helpSink;
  std::function<void(HWND)> m_pfnCloseRequest;
  // Without a compiled-help viewer named, context requests show their topic in the viewer.
  bool m_bShowsCompiledHelp = false;
  std::vector<StoreFailure> m_storeFailures;
  platform::Attachment m_attachment;
};

}  // namespace tessaly::desktop
