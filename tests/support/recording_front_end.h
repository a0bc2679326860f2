#pragma once

// The tests' front end: it hears and records what the layer tells a front end (window events,
// modal runs, messages to the host's frame, message boxes, programs started, debugger output,
// compiled-help calls, what is painted, settings files not stored), answers message boxes when told how, and gives the
// user's input while a modal dialog waits: one scripted step each time the dialog asks. When
// the steps run out, the dialog is cancelled as a user leaving it would. It is attached from
// its making until it goes (or Detach).

#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/front_end/front_end.h"

namespace tessaly::test {

class RecordingFrontEnd : public platform::FrontEnd {
 public:
  struct MessageBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
    UINT helpId;
  };
  struct StoreFailure {
    std::string file;
    std::error_code error;
  };
  struct FrameMessage {
    HWND frame;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  RecordingFrontEnd() : m_attachment(platform::Attach(*this)) {}
  ~RecordingFrontEnd() override = default;
  RecordingFrontEnd(const RecordingFrontEnd&) = delete;
  RecordingFrontEnd& operator=(const RecordingFrontEnd&) = delete;

  void Detach() { m_attachment.Reset(); }

  // The next step of the user's input; it gets the innermost modal dialog (or nothing).
  void Then(std::function<void(HWND dialog)> step);
  void Then(std::function<void()> step);
  bool StepsDone() const { return m_steps.empty(); }

  // Message boxes are answered with this; without it they are recorded and left to the layer.
  std::optional<int> messageBoxAnswer;
  // The frame's messages are answered with this where it gives a value.
  std::function<std::optional<LRESULT>(UINT message)> frameAnswer;

  std::vector<HWND> created;
  std::vector<HWND> destroyed;
  std::vector<std::pair<HWND, platform::window::Change>> changes;
  std::vector<std::string> modalRuns;  // "begin TEMPLATE", "end TEMPLATE RESULT"
  std::vector<FrameMessage> frameMessages;
  std::vector<MessageBox> messageBoxes;
  std::vector<platform::process::SpawnRecord> spawns;
  std::vector<std::string> debugOutput;
  std::vector<platform::help::HtmlHelpRecord> htmlHelp;
  std::vector<platform::gdi::DrawEvent> draws;
  std::vector<StoreFailure> storeFailures;

  void OnWindowCreated(HWND window) override { created.push_back(window); }
  void OnWindowDestroyed(HWND window) override { destroyed.push_back(window); }
  void OnWindowChanged(HWND window, platform::window::Change change) override { changes.emplace_back(window, change); }
  void OnModalBegin(HWND dialog, UINT templateId) override;
  void OnModalEnd(HWND dialog, UINT templateId, INT_PTR result) override;
  std::optional<LRESULT> OnFrameMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) override;
  std::optional<bool> WaitForInput() override;
  std::optional<int> OnMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type,
                                  UINT helpId) override;
  void OnSpawn(const platform::process::SpawnRecord& spawn) override { spawns.push_back(spawn); }
  void OnDebugOutput(std::string_view text) override { debugOutput.emplace_back(text); }
  void OnHtmlHelp(const platform::help::HtmlHelpRecord& call) override { htmlHelp.push_back(call); }
  void OnDraw(const platform::gdi::DrawEvent& event) override { draws.push_back(event); }
  void OnStoreFailed(std::string_view file, std::error_code error) override {
    storeFailures.push_back({std::string(file), error});
  }

 private:
  std::queue<std::function<void(HWND)>> m_steps;
  bool m_bScripted = false;  // gives input once it has steps
  platform::Attachment m_attachment;
};

}  // namespace tessaly::test
