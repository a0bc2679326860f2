/*
 * Implements HtmlHelpA without a viewer of its own. Each call tells every attached front end of
 * the request. Then, when TESSALY_HTMLHELP_VIEWER is set, it starts that program with the command
 * line ViewerCommandLine builds. It always returns null.
 */
#include "platform/help/html_help.h"

#include <cstdlib>

#include "platform/front_end/front_ends.h"
#include "platform/process/command_line.h"
#include "platform/process/process.h"

namespace platform::help {

namespace {

void StartViewer(const HtmlHelpRecord& request) {
  const char* viewer = std::getenv("TESSALY_HTMLHELP_VIEWER");
  // An unset or empty variable means no viewer.
  if (!viewer || !*viewer) return;
  std::string commandLine = ViewerCommandLine(request);
  if (commandLine.empty()) return;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // Both handles are closed at once; the viewer is not waited for, and a failed start is ignored.
  if (CreateProcessA(viewer, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
  }
}

}  // namespace

std::string ViewerCommandLine(const HtmlHelpRecord& request) {
  if (request.file.empty()) return {};
  // A leading blank leaves the program name to the program path.
  std::string line = " " + process::QuoteArgument(request.file);
  // For context 42 this gives a blank, the quoted file, a blank and "42".
  if (request.command == HH_HELP_CONTEXT) return line + " " + std::to_string(request.data);
  if (request.command == HH_DISPLAY_TOPIC) return line;
  return {};
}

}  // namespace platform::help

HWND HtmlHelpA(HWND, LPCSTR file, UINT command, DWORD_PTR data) {
  using namespace platform::help;
  // A null file becomes empty, so ViewerCommandLine returns empty and no viewer starts.
  const HtmlHelpRecord request{file ? file : "", command, data};
  platform::front_end::Tell([&](platform::FrontEnd& frontEnd) { frontEnd.OnHtmlHelp(request); });
  StartViewer(request);
  return nullptr;
}
