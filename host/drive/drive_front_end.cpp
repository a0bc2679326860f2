/*
 * Implements the FrontEnd interface for scripted runs: each call becomes one JSON event line on
 * the shared DriveOutput, with the same members and text conversions that DriveEvents writes.
 * Message boxes get IDOK with nothing shown, and WaitForInput passes the wait to the driver given
 * through SetDriver.
 */
#include "host/drive/drive_front_end.h"

#include "host/drive/drive_output.h"
#include "host/drive/driver.h"
#include "platform/win32/messages.h"

namespace tessaly::host {

void DriveFrontEnd::OnModalBegin(HWND, UINT templateId) {
  m_output.Write({{"event", "modal-begin"}, {"template", templateId}});
}

void DriveFrontEnd::OnModalEnd(HWND, UINT templateId, INT_PTR result) {
  m_output.Write({{"event", "modal-end"}, {"template", templateId}, {"result", result}});
}

// Each message is logged with wParam unsigned and lParam signed before the frame decides whether
// to answer it.
std::optional<LRESULT> DriveFrontEnd::OnFrameMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  m_output.Write({{"event", "message"},
                  {"to", "top-level"},
                  {"msg", message},
                  {"wparam", static_cast<std::uint64_t>(wParam)},
                  {"lparam", static_cast<std::int64_t>(lParam)}});
  if (message == WM_COMMANDHELP) return TRUE;
  return std::nullopt;
}

std::optional<bool> DriveFrontEnd::WaitForInput() {
  // With no driver set, it answers with an empty optional and does not wait.
  if (!m_pDriver) return std::nullopt;
  return m_pDriver->WaitForInput();
}

std::optional<int> DriveFrontEnd::OnMessageBox(HWND, std::string_view text, std::string_view, UINT, UINT helpId) {
  // The box's type is ignored, so IDOK comes back even for a box without an OK button.
  m_output.Write({{"event", "messagebox"}, {"text", WindowTextUtf8(text)}, {"help", helpId}});
  return IDOK;
}

void DriveFrontEnd::OnSpawn(const platform::process::SpawnRecord& spawn) {
  // These paths may already be UTF-8, so they go through PathTextUtf8 and are not always
  // converted.
  m_output.Write({{"event", "spawn"},
                  {"program", PathTextUtf8(spawn.program)},
                  {"cmdline", PathTextUtf8(spawn.commandLine)},
                  {"cwd", PathTextUtf8(spawn.workingFolder)},
                  {"started", spawn.started}});
}

void DriveFrontEnd::OnDebugOutput(std::string_view text) {
  m_output.Write({{"event", "debug"}, {"text", PathTextUtf8(text)}});
}

void DriveFrontEnd::OnHtmlHelp(const platform::help::HtmlHelpRecord& call) {
  m_output.Write({{"event", "htmlhelp"},
                  {"file", PathTextUtf8(call.file)},
                  {"command", call.command},
                  {"data", static_cast<std::uint64_t>(call.data)}});
}

void DriveFrontEnd::OnStoreFailed(std::string_view file, std::error_code error) {
  // error.message() gives the system's text for the code, not the number.
  m_output.Write({{"event", "store-failed"}, {"file", PathTextUtf8(file)}, {"error", error.message()}});
}

}  // namespace tessaly::host
