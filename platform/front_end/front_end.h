#pragma once

// The front-end port: everything a front end (the desktop, the scripted driver, a test)
// hears from the layer and provides to it, in one interface. A front end overrides the hooks
// it cares for; every other hook keeps its empty default. Attach(frontEnd) makes the layer
// use it until the returned guard goes.
//
// Several front ends may be attached at once (a test's recorder beside a fixture's). Every
// one hears an event, in the order they were attached. A question (the user's next action, a
// message box, the clock, a message to the host's frame) goes to the latest attached front
// end first and on to the earlier ones until one answers; when none does, the layer answers
// itself as it does headless.

#include <optional>
#include <string_view>
#include <system_error>

#include "platform/front_end/front_end_events.h"
#include "platform/window/clock.h"
#include "win32/windef.h"

namespace platform {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Window events: a window made (once WM_CREATE accepted it), gone (after WM_NCDESTROY) or
  // changed, and modal runs beginning and ending.
  virtual void OnWindowCreated(HWND) {}
  virtual void OnWindowDestroyed(HWND) {}
  virtual void OnWindowChanged(HWND, window::Change) {}
  virtual void OnModalBegin(HWND /*dialog*/, UINT /*templateId*/) {}
  virtual void OnModalEnd(HWND /*dialog*/, UINT /*templateId*/, INT_PTR /*result*/) {}
  // A message that a window sends to the host's top-level frame (not the frame's own upkeep).
  // A value answers it; nothing leaves it to the frame's default processing.
  virtual std::optional<LRESULT> OnFrameMessage(HWND /*frame*/, UINT, WPARAM, LPARAM) { return std::nullopt; }

  // The input source of modal loops: delivers the user's next action while a modal dialog
  // waits (true), or says that no more input will come (false: the dialog is then cancelled).
  // Nothing: this front end gives no input.
  virtual std::optional<bool> WaitForInput() { return std::nullopt; }
  // A message box for the application: the button pressed (IDOK...). Nothing: not shown here.
  virtual std::optional<int> OnMessageBox(HWND /*owner*/, std::string_view /*text*/, std::string_view /*caption*/,
                                          UINT /*type*/, UINT /*helpId*/) {
    return std::nullopt;
  }
  // The clock that window timers run by. Null: not this front end's; the layer's virtual
  // clock runs when no front end gives one.
  virtual const window::Clock* TimerClock() { return nullptr; }

  // What the application starts, writes for a debugger, asks of compiled help and paints.
  virtual void OnSpawn(const process::SpawnRecord&) {}
  virtual void OnDebugOutput(std::string_view /*text*/) {}
  virtual void OnHtmlHelp(const help::HtmlHelpRecord&) {}
  virtual void OnDraw(const gdi::DrawEvent&) {}
  // A settings file that could not be written.
  virtual void OnStoreFailed(std::string_view /*file*/, std::error_code /*error*/) {}
};

// Keeps a front end attached; detaches it when it goes (or on Reset).
class [[nodiscard]] Attachment {
 public:
  Attachment() = default;
  ~Attachment() { Reset(); }
  Attachment(Attachment&& other) noexcept;
  Attachment& operator=(Attachment&& other) noexcept;
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  void Reset();
  bool Attached() const { return m_pFrontEnd != nullptr; }

 private:
  friend Attachment Attach(FrontEnd& frontEnd);
  explicit Attachment(FrontEnd* frontEnd) : m_pFrontEnd(frontEnd) {}

  FrontEnd* m_pFrontEnd = nullptr;
};

// Attaches the front end, after those attached already. A front end attached already stays
// where it is, and the guard returned then does nothing.
Attachment Attach(FrontEnd& frontEnd);

}  // namespace platform
