#pragma once

// The scripted front end: what the application shows or starts while a script runs, printed
// as events (modal runs, message boxes, each answered OK at once, programs started, debugger
// output, compiled-help calls, settings files that could not be stored and the messages that
// windows send to the top-level frame), and the script's next line as the user's input while a
// modal dialog waits.

#include <optional>
#include <string_view>

#include "platform/front_end/front_end.h"

namespace tessaly::host {

class DriveOutput;
class Driver;

class DriveFrontEnd final : public platform::FrontEnd {
 public:
  explicit DriveFrontEnd(DriveOutput& output) : m_output(output) {}

  // The script whose lines are the user's input; null while none runs.
  void SetDriver(Driver* driver) { m_pDriver = driver; }

  void OnModalBegin(HWND dialog, UINT templateId) override;
  void OnModalEnd(HWND dialog, UINT templateId, INT_PTR result) override;
  // The frame answers the framework dialogs' help message as handled; any other message
  // gets the frame's default processing.
  std::optional<LRESULT> OnFrameMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) override;
  std::optional<bool> WaitForInput() override;
  std::optional<int> OnMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type,
                                  UINT helpId) override;
  void OnSpawn(const platform::process::SpawnRecord& spawn) override;
  void OnDebugOutput(std::string_view text) override;
  void OnHtmlHelp(const platform::help::HtmlHelpRecord& call) override;
  void OnStoreFailed(std::string_view file, std::error_code error) override;

 private:
  DriveOutput& m_output;
  Driver* m_pDriver = nullptr;
};

}  // namespace tessaly::host
